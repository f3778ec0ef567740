/*
 * Keeps one speech hue and one emote hue per character slot, and copies the chosen slot's pair
 * into the hues in use. Loading sets defaults, overlays the file and then selects the current
 * slot; saving writes the header and both arrays in the order in which loading reads them.
 */
#include "settings/character_data.h"

#include "base/byte_writer.h"
#include "base/report.h"
#include "platform/files.h"
#include "seam/file_traits.h"
#include "settings/account_settings.h"
#include "settings/player_files.h"
#include "settings/settings_in_use.h"

namespace {

constexpr std::string_view kHeader = " ver 1\n";
constexpr std::size_t kOldFormSize = 20;
constexpr int kOldFormSlots = 5;

} // namespace

void LoadCharacterData()
{
    // Defaults come first, so a missing, unrecognised or short file leaves usable hues in the
    // slots it does not fill.
    SettingsInUse::Get().slotSpeechHues.fill(static_cast<std::uint16_t>(GetFileTraits().slotSpeechHue));
    SettingsInUse::Get().slotEmoteHues.fill(SettingsInUse::kDefaultEmoteHue);
    const auto file = ReadWholeFile(GetPlayerFileToRead(kCharacterDataFileName));
    if (!file)
        return;

    ByteReader reader(*file);
    // The old form has no header: 2 arrays of 5 hues at 2 bytes each make 20 bytes.
    const bool oldForm = file->size() == kOldFormSize;
    if (oldForm || AsText(reader.Take(kHeader.size())) == kHeader) {
        for (auto* hues : {&SettingsInUse::Get().slotSpeechHues, &SettingsInUse::Get().slotEmoteHues}) {
            for (int slot = 0; slot < (oldForm ? kOldFormSlots : kCharacterSlots) && reader.Remaining() >= 2; ++slot)
                (*hues)[slot] = reader.U16();
        }
    }
    SelectCharacterSlot(AccountSettings::Get().defaultChar);
}

void SaveCharacterData()
{
    ByteWriter writer;
    writer.Append(AsBytes(kHeader));
    for (const auto& hues : {SettingsInUse::Get().slotSpeechHues, SettingsInUse::Get().slotEmoteHues}) {
        for (const std::uint16_t hue : hues)
            writer.U16(hue);
    }
    if (!WritePlayerFile(GetPlayerFileToWrite(kCharacterDataFileName), writer.Data()))
        ReportError("Cannot write %s.", kCharacterDataFileName);
}

void SelectCharacterSlot(int slot)
{
    // The slot is stored as given; `CharacterSlot` clamps it for indexing, so -1 uses slot 0.
    AccountSettings::Get().defaultChar = slot;
    SettingsInUse::Get().speechHue = SettingsInUse::Get().slotSpeechHues[AccountSettings::Get().CharacterSlot()];
    SettingsInUse::Get().emoteHue = SettingsInUse::Get().slotEmoteHues[AccountSettings::Get().CharacterSlot()];
}
