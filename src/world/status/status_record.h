// What the server's status packets say, and whom it names as fighting.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/ids.h"
#include "base/singleton.h"
#include "world/status/vitals.h"

/// The defaults stand for what a lower version of the packet leaves out.
struct StatusRecord {
    std::string name;
    Vital hits;
    bool canRename = false;
    int version = 0; ///< 0 carries nothing below.

    std::uint8_t flagByte = 0;
    PlayerStats stats{};
    Vital stamina;
    Vital mana;
    std::uint32_t gold = 0;
    int armour = 0;
    int weight = 0;
    int maxWeight = 0;
    int race = 0;
    int statCap = 0;
    int followers = 0;
    int maxFollowers = 5;
    std::array<int, 5> values{}; ///< Shown signed, one each.
    std::array<int, 2> range{};  ///< Shown as "%u-%u".
    std::uint32_t tithingPoints = 0;
};

/// A stat or a skill may rise (0), may fall (1) or is locked (2).
constexpr int kLockStateCount = 3;
using StatLocks = std::array<int, 3>; ///< Strength, dexterity, intelligence.

struct StatusState : Singleton<StatusState> {
    StatusRecord last; ///< Of whichever mobile was reported last.
    std::vector<Serial> combatants;
    std::vector<Serial> secondCombatants;
    std::optional<StatLocks> statLocks; ///< The player's, once the server has told them.
};

constexpr int kLockedStatCount = 3;

/// Puts the lock of strength (0), dexterity (1) or intelligence (2) in the state (below `kLockStateCount`) and tells
/// the server; the stored locks follow once the server has told them. False, and nothing is sent, for a stat or a
/// state out of range.
bool SetStatLock(int stat, int state);
/// Moves the lock of the stat on to its next state, and tells the server; nothing before the locks are known.
void CycleStatLock(int stat);
