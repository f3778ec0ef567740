// The players whose speech is hidden (ignore.lst) and the words that are masked (krbscene.lst; see `ObsceneWords`).
#pragma once

#include <vector>

#include "base/ids.h"
#include "base/singleton.h"
#include "base/text.h"

constexpr const char* kIgnoreListFileName = "ignore.lst";
constexpr const char* kWordListFileName = "krbscene.lst";
constexpr std::size_t kMaxIgnoredPlayers = 20;
constexpr std::size_t kMaxObsceneWords = 120;
/// Of a name and of a word.
constexpr std::size_t kMaxFilterEntryLength = 29;

struct IgnoredPlayer {
    std::string name;
    Serial serial = 0;

    bool operator==(const IgnoredPlayer&) const = default;
};

struct IgnoreList : Singleton<IgnoreList> {
    std::vector<IgnoredPlayer> players;
};

bool IsIgnoredSerial(Serial serial);

// These replace a list in memory. What is too long, and what is too many, is cut; empty words are dropped.
void SetIgnoredPlayers(std::vector<IgnoredPlayer> players);
void SetObsceneWords(std::vector<CUnicodeString> words);

/// Reads both files. A missing one leaves its list empty.
void LoadIgnoreLists();

enum class FilterList { Words, Players };
void SaveIgnoreList(FilterList list);

/// Whether the text unlocks the filter options: always, unless they are protected.
bool IsFilterPassword(std::string_view typed);
/// Writes the filter's two switches and its password to the settings file.
void SaveFilterSettings();
