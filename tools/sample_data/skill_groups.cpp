// The skill groups with which a new character starts.
#include "base/byte_writer.h"
#include "sample_data/sample_data.h"

namespace {

constexpr int kSkillCount = 55;
constexpr std::size_t kNameWidth = 17;

void AddSkillGroups(SampleData& data)
{
    const std::pair<const char*, std::vector<int>> groups[] = {
        {"Combat Ratings", {5, 17, 27, 31, 40, 41, 42, 43, 50}},
        {"Actions", {6, 9, 14, 15, 21, 22, 28, 30, 33, 35, 38, 47, 48}},
        {"Lore & Knowledge", {1, 2, 3, 4, 19, 36}},
        {"Magic", {16, 25, 26, 32, 46, 49, 51, 52, 53, 54}},
        {"Crafts", {0, 7, 8, 11, 12, 13, 23, 34, 37, 44, 45}},
    };
    // The form with 8-bit names. The first group, which takes the other skills, has no name in the file.
    ByteWriter file;
    file.U32(std::ssize(groups) + 1);
    int groupOfSkill[kSkillCount]{};
    for (int group = 0; group < std::ssize(groups); ++group) {
        file.FixedText(groups[group].first, kNameWidth);
        for (const int skill : groups[group].second)
            groupOfSkill[skill] = group + 1;
    }
    for (const int group : groupOfSkill)
        file.U32(group);
    data.AddFile("skillgrp.mul", file.Data());
}

const SampleContent kContent(AddSkillGroups);

} // namespace
