// The skills' names, from skills.mul. A skill's number is its place in this table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/singleton.h"

constexpr int kMaxSkillNames = 55;

struct SkillName {
    std::string name;
    bool usable = false; ///< The skill has an active use.
};

struct SkillNames : Singleton<SkillNames> {
    SkillNames();

    std::vector<SkillName> skills;
    std::vector<int> alphabetical; ///< Skill numbers, ordered by name.
};

/// The table loads itself when it is made. A missing record takes no place: the later skills move up.
void LoadSkillNames();

/// An empty name, not usable, for an unknown number.
const SkillName& GetSkillEntry(int skill);
/// The server may rename a skill. A number from `kMaxSkillNames` on is ignored.
void SetSkillEntry(int skill, SkillName entry);
