#include "data/skill_names.h"

#include <algorithm>

#include "data/records.h"

SkillNames::SkillNames()
{
    LoadSkillNames();
}

void LoadSkillNames()
{
    constexpr std::size_t kMaxNameLength = 79;
    SkillNames& table = SkillNames::Get();
    table.skills.clear();
    table.alphabetical.clear();
    for (int number = 0; number < kMaxSkillNames; ++number) {
        ByteReader record(GetMulRecord(DataFile::SkillsIndex, DataFile::Skills, number).data);
        const bool usable = (record.U8() & 1) != 0;
        if (!record.Ok())
            continue;
        table.alphabetical.push_back(static_cast<int>(table.skills.size()));
        table.skills.push_back({record.FixedText(std::min(record.Remaining(), kMaxNameLength)), usable});
    }
    std::stable_sort(table.alphabetical.begin(), table.alphabetical.end(),
                     [&](int a, int b) { return table.skills[a].name < table.skills[b].name; });
}

const SkillName& GetSkillEntry(int skill)
{
    static const SkillName kUnknown;
    const std::vector<SkillName>& skills = SkillNames::Get().skills;
    return static_cast<std::size_t>(skill) < skills.size() ? skills[skill] : kUnknown;
}

int FindSkillByName(std::string_view name)
{
    const std::vector<SkillName>& skills = SkillNames::Get().skills;
    const auto found = std::find_if(skills.begin(), skills.end(), [&](auto& skill) { return skill.name == name; });
    return found != skills.end() ? static_cast<int>(found - skills.begin()) : -1;
}
