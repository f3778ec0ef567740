// The player's skills.
#pragma once

#include <array>

#include "base/singleton.h"
#include "data/skill_names.h"

/// In tenths of a percent. A skill's group is kept by `SkillGroups`, whether it can be used by its `SkillName`.
struct SkillEntry {
    int value = 0;
    int base = 0;
    int lock = 0;
    int cap = 0;

    bool operator==(const SkillEntry&) const = default;
};

using SkillList = std::array<SkillEntry, kMaxSkillNames>;

struct Skills : Singleton<Skills> {
    SkillList player{};
    std::array<int, kMaxSkillNames> unreportedChange{};
    bool openOnUpdate = false;
};

/// Whether the skills window opens when the next list arrives.
void SetOpenSkillsOnUpdate(bool open);
/// Puts the lock in the state (below `kLockStateCount`) and tells the server. False, and nothing changes, for a skill
/// or a state out of range.
bool SetSkillLock(int skill, int state);
/// Moves the lock on to its next state, and tells the server.
void CycleSkillLock(int skill);
/// The sum of one number of every entry, such as `&SkillEntry::base`.
int SumSkills(const SkillList& skills, int SkillEntry::*number);
/// Tells the player once the changes of a skill add up to the chosen step. Call it before the value is stored.
void ReportSkillChange(int skill, int newValue);
