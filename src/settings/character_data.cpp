#include "settings/character_data.h"

#include "base/byte_writer.h"
#include "base/report.h"
#include "platform/files.h"
#include "settings/player_files.h"
#include "settings/settings.h"

namespace {

constexpr std::string_view kHeader = " ver 1\n";
constexpr std::size_t kOldFormSize = 20;
constexpr int kOldFormSlots = 5;

} // namespace

void LoadCharacterData()
{
    Settings& settings = Settings::Get();
    settings.slotSpeechHues.fill(Settings::kDefaultSpeechHue);
    settings.slotEmoteHues.fill(Settings::kDefaultEmoteHue);
    const auto file = ReadWholeFile(GetPlayerFileToRead(kCharacterDataFileName));
    if (!file)
        return;

    ByteReader reader(*file);
    const bool oldForm = file->size() == kOldFormSize;
    if (oldForm || AsText(reader.Take(kHeader.size())) == kHeader) {
        for (auto* hues : {&settings.slotSpeechHues, &settings.slotEmoteHues}) {
            for (int slot = 0; slot < (oldForm ? kOldFormSlots : kCharacterSlots) && reader.Remaining() >= 2; ++slot)
                (*hues)[slot] = reader.U16();
        }
    }
    SelectCharacterSlot(settings.defaultChar);
}

void SaveCharacterData()
{
    ByteWriter writer;
    writer.Append(AsBytes(kHeader));
    for (const auto& hues : {Settings::Get().slotSpeechHues, Settings::Get().slotEmoteHues}) {
        for (const std::uint16_t hue : hues)
            writer.U16(hue);
    }
    if (!WritePlayerFile(GetPlayerFileToWrite(kCharacterDataFileName), writer.Data()))
        ReportError("Cannot write %s.", kCharacterDataFileName);
}

void SelectCharacterSlot(int slot)
{
    Settings& settings = Settings::Get();
    settings.defaultChar = slot;
    settings.speechHue = settings.slotSpeechHues[settings.CharacterSlot()];
    settings.emoteHue = settings.slotEmoteHues[settings.CharacterSlot()];
}
