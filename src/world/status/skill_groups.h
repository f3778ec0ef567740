// How the player has sorted the skills into groups, and the file that keeps that for each character.
#pragma once

#include <array>
#include <vector>

#include "base/byte_reader.h"
#include "base/singleton.h"
#include "base/text.h"
#include "data/skill_names.h"

constexpr const char* kSkillGroupsFileName = "skillgrp.mul";
constexpr int kMaxSkillGroupNameLength = 17;

struct SkillGroups : Singleton<SkillGroups> {
    struct Group {
        CUnicodeString name;
        bool expanded = false;
    };

    /// The first is always there, takes whatever has no other group, and can be neither renamed nor deleted.
    std::vector<Group> groups{{.expanded = true}};
    std::array<int, kMaxSkillNames> groupOfSkill{};
};

// A skill or a group that does not exist is ignored.

int GetSkillGroupCount();
CUnicodeString GetSkillGroupName(int group);
bool CanAddSkillGroup();
void AddSkillGroup(CUnicodeString name);
void RenameSkillGroup(int group, CUnicodeString name);
/// Its skills go to the first group.
void DeleteSkillGroup(int group);
bool IsSkillGroupExpanded(int group);
void SetSkillGroupExpanded(int group, bool expanded);

/// -1 for a number that is no skill.
int GetSkillGroup(int skill);
void SetSkillGroup(int skill, int group);

/// False, with the groups left as they are, for a file that is cut or has too many groups or none.
bool ReadSkillGroups(ByteSpan file);
Bytes WriteSkillGroups();
/// The character's file, or else the shared one.
void LoadSkillGroups();
void SaveSkillGroups();
