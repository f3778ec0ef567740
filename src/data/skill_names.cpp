/*
 * Keeps the skills by number together with a list of those numbers ordered by name. Loading and
 * renaming both end by rebuilding that list, so it stays a full permutation of the table.
 */
#include "data/skill_names.h"

#include <algorithm>
#include <numeric>

#include "data/checked_table.h"
#include "data/records.h"

namespace {

void SortSkillNames(SkillNames& table)
{
    table.alphabetical.resize(table.skills.size());
    // Names "Magery", "Alchemy" give {1, 0}. The stable sort leaves equal names in number order.
    std::iota(table.alphabetical.begin(), table.alphabetical.end(), 0);
    std::stable_sort(table.alphabetical.begin(), table.alphabetical.end(),
                     [&](int a, int b) { return table.skills[a].name < table.skills[b].name; });
}

} // namespace

SkillNames::SkillNames()
{
    LoadSkillNames();
}

void LoadSkillNames()
{
    constexpr std::size_t kMaxNameLength = 79;
    SkillNames& table = SkillNames::Get();
    table.skills.clear();
    for (int number = 0; number < kMaxSkillNames; ++number) {
        ByteReader record(GetMulRecord(DataFile::SkillsIndex, DataFile::Skills, number).data);
        // Bit 0 of the first byte is the flag and the name follows. A missing record already fails
        // on this read.
        const bool usable = (record.U8() & 1) != 0;
        if (!record.Ok())
            continue;
        table.skills.push_back({record.FixedText(std::min(record.Remaining(), kMaxNameLength)), usable});
    }
    SortSkillNames(table);
}

void SetSkillEntry(int skill, SkillName entry)
{
    if (skill < 0 || skill >= kMaxSkillNames)
        return;
    SkillNames& table = SkillNames::Get();
    // Gaps fill with empty, unusable skills: setting 54 in a table of 50 creates 50 to 53 as well.
    table.skills.resize(std::max<std::size_t>(table.skills.size(), skill + 1));
    table.skills[skill] = std::move(entry);
    SortSkillNames(table);
}

const SkillName& GetSkillEntry(int skill)
{
    return RecordOrDefault(SkillNames::Get().skills, skill);
}
