/*
 * Keeps the feature mask and the character-list flags in one shared record and answers questions
 * about them. The mask is set directly or read from a file, while new flags also decide the
 * server-config mode. Some answers need both, such as the six character slots.
 */
#include "data/enabled_features.h"

#include "base/byte_writer.h"
#include "base/report.h"
#include "data/file_manager.h"
#include "data/records.h"
#include "platform/files.h"

namespace {

constexpr const char* kMaskFileName = "entitled.def";

} // namespace

void SetClientFeatureMask(std::uint32_t mask)
{
    EnabledFeatures::Get().mask = mask;
}

std::uint32_t GetClientFeatureMask()
{
    return EnabledFeatures::Get().mask;
}

bool HasClientFeature(std::uint32_t bits)
{
    return (GetClientFeatureMask() & bits) != 0;
}

void LoadClientFeatureMask()
{
    Bytes file = ReadDataFile(kMaskFileName).value_or(Bytes{});
    // A missing or short file is padded with zeros and a longer one cut, so `U32` finds exactly
    // four bytes.
    file.resize(sizeof(std::uint32_t));
    SetClientFeatureMask(ByteReader(file).U32());
}

void SaveClientFeatureMask()
{
    if (!WritePlayerFile(OwnPathOf(GetDataFilePath(kMaskFileName)), ByteWriter().U16(GetClientFeatureMask()).Data()))
        ReportError("Cannot write %s.", kMaskFileName);
}

void SetClientFeatureFlags(std::uint32_t flags)
{
    EnabledFeatures::Get().characterListFlags = flags;
    // Reads back the flags just stored, so the assignment has to come first.
    SetServerConfigMode(HasCharacterListFlag(CharacterListFlag::ServerConfig));
}

bool HasCharacterListFlag(CharacterListFlag flag)
{
    return (EnabledFeatures::Get().characterListFlags & static_cast<std::uint32_t>(flag)) != 0;
}

void SetServerConfigMode(bool on)
{
    EnabledFeatures::Get().serverConfigMode = on;
    ReportMessage("Client %s use server config files!", on ? "WILL" : "WILL NOT");
}

bool IsExtraAnimFileEnabled(int set)
{
    // Sets 1 and 2 need their mask bit and both files; 3 and 4 pass without a check, and other
    // numbers give false.
    if (set == 1)
        return HasClientFeature(kFeatureAnimSet1) && IsDataFilePresent(DataFile::Anim2Index) &&
               IsDataFilePresent(DataFile::Anim2);
    if (set == 2)
        return HasClientFeature(kFeatureAnimSet2) && IsDataFilePresent(DataFile::Anim3Index) &&
               IsDataFilePresent(DataFile::Anim3);
    return set == 3 || set == 4;
}

int GetCharacterSlotCount()
{
    // Tested first, so it wins over `SixCharacters`: flags 0x50 give 1 slot. Flags 0x40 give 6
    // with mask 0x20 but 5 with mask 0x08.
    if (HasCharacterListFlag(CharacterListFlag::SingleCharacter))
        return 1;
    return HasCharacterListFlag(CharacterListFlag::SixCharacters) && HasClientFeature(kFeatureSixCharacters) ? 6 : 5;
}
