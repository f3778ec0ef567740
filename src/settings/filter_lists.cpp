/*
 * Loads, changes and saves the list of ignored players and the list of masked words, and writes
 * the filter's options to the settings file. Loading passes what the files hold through the same
 * two setters that replace a list in memory, so one set of limits applies to both sources. Saving
 * takes the lists as they stand in memory, so a change must be set before it is saved.
 */
#include "settings/filter_lists.h"

#include <algorithm>

#include "base/byte_writer.h"
#include "base/report.h"
#include "data/file_manager.h"
#include "data/obscenities.h"
#include "platform/files.h"
#include "settings/config_file.h"
#include "settings/player_files.h"
#include "settings/speech_settings.h"

namespace {

// One byte more than the longest entry: a name takes 30 bytes in the file, and its serial follows.
constexpr std::size_t kNameFieldWidth = kMaxFilterEntryLength + 1;
/// Added to every unit, so that the words cannot be read at a glance.
constexpr int kWordShift = 0x1D;

// Each line break ends a word, so `a`, CR, LF, `b` gives `a`, an empty word and `b`. The empty
// ones stay here, because `SetObsceneWords` drops them.
std::vector<CUnicodeString> ReadWords(ByteReader file)
{
    std::vector<CUnicodeString> words(1);
    while (file.Remaining() >= sizeof(char16_t)) {
        // The letter `a`, 0x61, is stored as 0x7E. Breaks are shifted too, so the shift comes off
        // before the test for them.
        const auto unit = static_cast<char16_t>(file.U16() - kWordShift);
        if (unit == u'\n' || unit == u'\r')
            words.emplace_back();
        else
            words.back() += unit;
    }
    return words;
}

std::vector<IgnoredPlayer> ReadPlayers(ByteReader file)
{
    std::vector<IgnoredPlayer> players;
    // The braces fix the order: the name is read before the serial. A cut record at the end is
    // left out.
    while (file.Remaining() >= kNameFieldWidth + sizeof(Serial))
        players.push_back({file.FixedText(kNameFieldWidth), file.U32()});
    return players;
}

} // namespace

bool IsIgnoredSerial(Serial serial)
{
    const std::vector<IgnoredPlayer>& players = IgnoreList::Get().players;
    return std::any_of(players.begin(), players.end(), [serial](auto& player) { return player.serial == serial; });
}

void SetIgnoredPlayers(std::vector<IgnoredPlayer> players)
{
    players.resize(std::min(players.size(), kMaxIgnoredPlayers));
    for (IgnoredPlayer& player : players)
        player.name = player.name.substr(0, kMaxFilterEntryLength);
    IgnoreList::Get().players = std::move(players);
}

void SetObsceneWords(std::vector<CUnicodeString> words)
{
    // Done before the cut to 120, so that empty words use up no places.
    std::erase(words, u"");
    words.resize(std::min(words.size(), kMaxObsceneWords));
    for (CUnicodeString& word : words)
        word = word.substr(0, kMaxFilterEntryLength);
    ObsceneWords::Get().words = std::move(words);
}

void LoadIgnoreLists()
{
    SetObsceneWords(ReadWords(ByteReader(FileManager::readWholeFile(kWordListFileName).value_or(Bytes{}))));
    SetIgnoredPlayers(ReadPlayers(ByteReader(FileManager::readWholeFile(kIgnoreListFileName).value_or(Bytes{}))));
}

void SaveIgnoreList(FilterList list)
{
    ByteWriter file;
    if (list == FilterList::Players) {
        for (const IgnoredPlayer& player : IgnoreList::Get().players)
            file.FixedText(player.name, kNameFieldWidth).U32(player.serial);
    } else {
        for (const CUnicodeString& word : ObsceneWords::Get().words) {
            for (const char16_t unit : word + u'\n')
                file.U16(unit + kWordShift);
        }
    }
    const char* name = list == FilterList::Players ? kIgnoreListFileName : kWordListFileName;
    if (!WritePlayerFile(OwnPathOf(GetSharedFilePath(name)), file.Data()))
        ReportError("Cannot write %s.", name);
}

bool IsFilterPassword(std::string_view typed)
{
    return !SpeechSettings::Get().filterPwOn || typed == SpeechSettings::Get().filterPassword;
}

void SaveFilterSettings()
{
    const SpeechSettings& settings = SpeechSettings::Get();
    WriteConfigValue(ConfigKey::FilterPWOn, settings.filterPwOn ? "yes" : "no");
    WriteConfigValue(ConfigKey::ObscenityFilter, settings.obscenityFilter ? "yes" : "no");
    WriteConfigValue(ConfigKey::FilterPassword, EncodeStoredPassword(settings.filterPassword));
}
