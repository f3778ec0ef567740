// What the servers have listed during the login. The account and the chosen names are in `Settings`.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "settings/setting_values.h"

struct ShardEntry {
    std::uint16_t id = 0;
    std::string name; ///< Never empty.
    int percentFull = 0;
    int timeZone = 0;         ///< Hours.
    int timeZoneDistance = 0; ///< From ours, the short way round.
    std::uint32_t address = 0;
};

struct CharacterSlot {
    std::string name; ///< Empty for a free slot.
    std::string password;
};

struct StartingCity {
    std::string label; ///< "town: building"
    int index = 0;     ///< The server's number for it.
};

struct LoginData : Singleton<LoginData> {
    std::vector<ShardEntry> shards; ///< The pinger's hosts have the same indexes.
    std::array<CharacterSlot, kCharacterSlots> characters;
    std::vector<StartingCity> cities;
};
