/*
 * Keeps the player's skill groups in the SkillGroups singleton and turns them into a file and
 * back. A group is known by its index in the vector, and groupOfSkill holds such an index for each
 * skill, so removing a group means renumbering the skills. Index 0 is the catch-all: its name
 * comes from the localized messages and is not in the file. Reading builds a complete new state
 * first and replaces the old one only if the whole file was good.
 */
#include "world/status/skill_groups.h"

#include "base/byte_writer.h"
#include "base/report.h"
#include "data/cliloc.h"
#include "platform/files.h"
#include "settings/player_files.h"

namespace {

/// A file without it begins with the count and has 8-bit names.
constexpr std::int32_t kWideNamesMarker = -1;
// Both limits count the first group: adding stops at 12 in all, yet a file with 13 is still
// accepted.
constexpr int kMaxGroupsInFile = 13;
constexpr int kMaxGroupsByAdding = 12;
constexpr MessageId kFirstGroupName = 3000614;

bool IsGroup(int group)
{
    return group >= 0 && group < GetSkillGroupCount();
}

bool IsSkill(int skill)
{
    return skill >= 0 && skill < kMaxSkillNames;
}

/// The groups that the game comes with follow the player's language.
CUnicodeString Localized(CUnicodeString name)
{
    constexpr std::pair<std::u16string_view, MessageId> kStockNames[] = {
        {u"Combat Ratings", 3001030}, {u"Actions", 3001031}, {u"Lore & Knowledge", 3001032}};
    for (const auto& [english, message] : kStockNames)
        if (name == english)
            return GetClilocString(message);
    return name;
}

} // namespace

int GetSkillGroupCount()
{
    return static_cast<int>(SkillGroups::Get().groups.size());
}

CUnicodeString GetSkillGroupName(int group)
{
    if (!IsGroup(group))
        return {};
    return group == 0 ? GetClilocString(kFirstGroupName) : SkillGroups::Get().groups[group].name;
}

bool CanAddSkillGroup()
{
    return GetSkillGroupCount() < kMaxGroupsByAdding;
}

void AddSkillGroup(CUnicodeString name)
{
    if (CanAddSkillGroup())
        SkillGroups::Get().groups.push_back({std::move(name)});
}

void RenameSkillGroup(int group, CUnicodeString name)
{
    if (IsGroup(group))
        SkillGroups::Get().groups[group].name = std::move(name);
}

void DeleteSkillGroup(int group)
{
    if (group == 0 || !IsGroup(group))
        return;
    SkillGroups& state = SkillGroups::Get();
    state.groups.erase(state.groups.begin() + group);
    // Skills of the deleted group fall back to 0 and higher indexes move down by one: after
    // deleting 2, a skill in 3 is in 2 and one in 1 stays.
    for (int& each : state.groupOfSkill)
        each = each == group ? 0 : each - (each > group);
}

bool IsSkillGroupExpanded(int group)
{
    return !IsGroup(group) || SkillGroups::Get().groups[group].expanded;
}

void SetSkillGroupExpanded(int group, bool expanded)
{
    if (IsGroup(group))
        SkillGroups::Get().groups[group].expanded = expanded;
}

int GetSkillGroup(int skill)
{
    return IsSkill(skill) ? SkillGroups::Get().groupOfSkill[skill] : -1;
}

void SetSkillGroup(int skill, int group)
{
    if (IsSkill(skill) && IsGroup(group))
        SkillGroups::Get().groupOfSkill[skill] = group;
}

bool ReadSkillGroups(ByteSpan file)
{
    ByteReader reader(file);
    const std::int32_t first = reader.I32();
    const bool wide = first == kWideNamesMarker;
    const int count = wide ? reader.I32() : first;
    if (count < 1 || count > kMaxGroupsInFile)
        return false;

    std::vector<SkillGroups::Group> groups{{.expanded = count <= 1}};
    // The count includes the first group, so a count of 3 is followed by two names.
    for (int group = 1; group < count; ++group) {
        groups.push_back({Localized(wide ? reader.FixedWideText(kMaxSkillGroupNameLength, std::endian::little)
                                         : UniStrFromAscii(reader.FixedText(kMaxSkillGroupNameLength)))});
    }
    std::array<int, kMaxSkillNames> groupOfSkill{};
    // An index outside the file's own groups leaves the skill in group 0, so that none points past
    // the new vector.
    for (int& group : groupOfSkill)
        if (const int stored = reader.I32(); stored > 0 && stored < count)
            group = stored;
    // One check after the last read covers all of them, and it must come before anything is
    // stored.
    if (!reader.Ok())
        return false;

    SkillGroups::Get().groups = std::move(groups);
    SkillGroups::Get().groupOfSkill = groupOfSkill;
    return true;
}

Bytes WriteSkillGroups()
{
    ByteWriter file;
    file.U32(kWideNamesMarker).U32(GetSkillGroupCount());
    for (int group = 1; group < GetSkillGroupCount(); ++group) {
        CUnicodeString name = GetSkillGroupName(group);
        // The reader takes exactly this many units per name, so short names are padded with zeros
        // and longer ones cut.
        name.resize(kMaxSkillGroupNameLength);
        file.WideUnits(name, std::endian::little);
    }
    for (const int group : SkillGroups::Get().groupOfSkill)
        file.U32(group);
    return file.Data();
}

void LoadSkillGroups()
{
    const std::string path = GetPlayerFileToRead(kSkillGroupsFileName);
    // A file that could not be read is passed over in silence; only one that was read and rejected
    // is reported.
    if (const std::optional<Bytes> file = ReadWholeFile(path); file && !ReadSkillGroups(*file))
        ReportTrace("%s is damaged: the skill groups stay as they are\n", path.c_str());
}

void SaveSkillGroups()
{
    const WritablePath path = GetPlayerFileToWrite(kSkillGroupsFileName);
    if (!WritePlayerFile(path, WriteSkillGroups()))
        ReportTrace("Could not write %s\n", path.Text().c_str());
}
