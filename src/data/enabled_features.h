// What the server has switched on: the account's feature mask and the flags of the character list.
#pragma once

#include <cstdint>

#include "base/singleton.h"

// Bits of the feature mask.
constexpr std::uint32_t kFeatureAnimSet1 = 0x08;
constexpr std::uint32_t kFeatureAnimSet2 = 0x10;
constexpr std::uint32_t kFeatureSixCharacters = 0x20;

enum class CharacterListFlag : std::uint32_t {
    TorsoFirstLayers = 1 << 0,
    ServerConfig = 1 << 1,
    CriminalWarningEverywhere = 1 << 2,
    SingleCharacter = 1 << 4,
    ObjectProperties = 1 << 5, ///< Property lists, weapon abilities and their equipment art.
    SixCharacters = 1 << 6,
};

struct EnabledFeatures : Singleton<EnabledFeatures> {
    std::uint32_t mask = 1;
    std::uint32_t characterListFlags = 0;
    /// The server keeps the player's files, and all characters share one folder.
    bool serverConfigMode = false;
};

void SetClientFeatureMask(std::uint32_t mask);
std::uint32_t GetClientFeatureMask();
/// True when the mask shares a bit with `bits`.
bool HasClientFeature(std::uint32_t bits);

/// entitled.def keeps the mask of the last login for the next start; without the file the mask is 0.
void LoadClientFeatureMask();
void SaveClientFeatureMask();

/// Takes the flags at the end of the character list; they also switch server-config mode.
void SetClientFeatureFlags(std::uint32_t flags);
bool HasCharacterListFlag(CharacterListFlag flag);
void SetServerConfigMode(bool on);

/// Whether extra animation set 1 to 4 (the files anim2 to anim5) may be used.
bool IsExtraAnimFileEnabled(int set);
int GetCharacterSlotCount();
