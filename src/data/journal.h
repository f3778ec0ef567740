// The last lines that the player has seen, the optional log of them, and system messages.
#pragma once

#include <deque>

#include "base/ids.h"
#include "base/text.h"
#include "data/file_manager.h"

constexpr std::size_t kMaxJournalEntries = 100;
constexpr SpeechFont kSystemFont{3}; ///< The font of the core's own messages.
constexpr SpeechFont kPlainFont{0};
constexpr SpeechFont kDesignFont{1}; ///< The house designer's messages.

enum class SpeakerKind : std::uint8_t { System = 1, Speech = 2, Label = 3, Party = 4 };

/// Who says the next overhead text; the text takes it into its journal line.
struct PendingSpeaker {
    std::string name;
    SpeakerKind kind = SpeakerKind::System;
};

struct JournalEntry {
    std::uint32_t number = 0; ///< Counts every line ever added, so that a view can remember where it starts.
    CUnicodeString text;
    HueId hue = 0;
    bool wide = false; ///< Otherwise the line came as 8-bit text and is shown in an ASCII font.
    SpeakerKind kind = SpeakerKind::System;
};

/// Filled by the settings.
struct JournalLogOptions {
    std::string fileName; ///< Empty for no log.
    bool unicode = false;
};

struct Journal : Singleton<Journal> {
    std::deque<JournalEntry> entries; ///< Oldest first.
    PendingSpeaker speaker;
    bool muted = false; ///< Set while old overhead texts are shown again, so that they are not kept twice.
    JournalLogOptions logOptions;
    FileStream log; ///< Opened for the first line.
};

/// Shows the text at the edge of the game view, without a speaker. From there it reaches the journal.
void ShowSystemMessage(HueId hue, SpeechFont font, std::string_view text);
void ShowUnicodeSystemMessage(HueId hue, SpeechFont font, std::u16string_view text,
                              SpeakerKind kind = SpeakerKind::System);

/// Keeps the line, logs it and brings the journal's views up to date, unless the journal is muted.
void AddSystemMessage(std::string_view text, HueId hue);
void AddUnicodeSystemMessage(std::u16string_view text, HueId hue);

/// Only keeps the line. Returns the new count.
int AddJournalEntry(std::string_view text, HueId hue);
int AddUnicodeJournalEntry(std::u16string_view text, HueId hue);

/// Only logs the line. A log that cannot be opened is tried again for the next one.
void LogJournalLine(std::string_view text);
void LogUnicodeJournalLine(std::u16string_view text);
