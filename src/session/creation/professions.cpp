#include "session/creation/professions.h"

#include <algorithm>
#include <charconv>

#include "base/text.h"
#include "data/skill_names.h"

namespace {

/// By skill number.
constexpr std::string_view kSkillKeywords[] = {"Alchemy",
                                               "Anatomy",
                                               "AnimalLore",
                                               "ItemID",
                                               "ArmsLore",
                                               "Parrying",
                                               "Begging",
                                               "Blacksmith",
                                               "Bowcraft",
                                               "Peacemaking",
                                               "Camping",
                                               "Carpentry",
                                               "Cartography",
                                               "Cooking",
                                               "DetectHidden",
                                               "Enticement",
                                               "EvaluateIntelligence",
                                               "Healing",
                                               "Fishing",
                                               "ForensicEvaluation",
                                               "Herding",
                                               "Hiding",
                                               "Provocation",
                                               "Inscription",
                                               "Lockpicking",
                                               "Magery",
                                               "ResistingSpells",
                                               "Tactics",
                                               "Snooping",
                                               "Musicianship",
                                               "Poisoning",
                                               "Archery",
                                               "SpiritSpeak",
                                               "Stealing",
                                               "Tailoring",
                                               "AnimalTaming",
                                               "TasteIdentification",
                                               "Tinkering",
                                               "Tracking",
                                               "Veterinary",
                                               "Swordsmanship",
                                               "MaceFighting",
                                               "Fencing",
                                               "Wrestling",
                                               "Lumberjacking",
                                               "Mining",
                                               "Meditation",
                                               "Stealth",
                                               "Disarm",
                                               "Necromancy",
                                               "Focus",
                                               "Chivalry",
                                               "Bushido",
                                               "Ninjitsu",
                                               "Spellweaving"};

constexpr std::string_view kBarredSkills[] = {"stealth", "remove trap", "spellweaving"};

constexpr std::size_t kLongestName = 127;
constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kValueDelimiters = " \t\r\"";
constexpr std::string_view kListDelimiters = " ,.\t\r\"";

/// From the leading digits; 0 without any.
int ToNumber(std::string_view token)
{
    token.remove_prefix(token.starts_with('+') ? 1 : 0);
    int number = 0;
    std::from_chars(token.data(), token.data() + token.size(), number);
    return number;
}

void ReadSkill(ProfessionEntry& entry, std::string_view rest)
{
    const std::string_view name = TakeToken(rest, kListDelimiters);
    entry.skills.push_back({SkillIdFromName(name), ToNumber(TakeToken(rest, kListDelimiters))});
}

void ReadStat(ProfessionEntry& entry, std::string_view rest)
{
    const std::string name = ToLowerAscii(TakeToken(rest, kListDelimiters));
    const int value = ToNumber(TakeToken(rest, kListDelimiters));
    if (name == "str")
        entry.strength = value;
    else if (name == "dex")
        entry.dexterity = value;
    else if (name == "int")
        entry.intelligence = value;
}

void ReadChildren(ProfessionEntry& entry, std::string_view rest)
{
    for (std::string_view name; !(name = TakeToken(rest, kListDelimiters)).empty();)
        entry.children.emplace_back(name.substr(0, kLongestName));
}

void ReadKeywordLine(ProfessionEntry& entry, std::string_view line)
{
    const std::string keyword = ToLowerAscii(TakeToken(line, kBlanks));
    std::string_view afterValue = line;
    const std::string_view value = TakeToken(afterValue, kValueDelimiters);
    if (value.empty())
        return;
    if (keyword == "name")
        entry.name = value.substr(0, kLongestName);
    else if (keyword == "truename")
        entry.trueName = TakeToken(line, "\"").substr(0, kLongestName);
    else if (keyword == "desc")
        entry.id = ToNumber(value);
    else if (keyword == "nameid")
        entry.nameMessage = ToNumber(value);
    else if (keyword == "descid")
        entry.descriptionMessage = ToNumber(value);
    else if (keyword == "toplevel")
        entry.topLevel = EqualsNoCase(value, "true");
    else if (keyword == "gump")
        entry.art = ToNumber(value);
    else if (keyword == "type")
        entry.category = EqualsNoCase(value, "Category");
    else if (keyword == "children")
        ReadChildren(entry, line);
    else if (keyword == "skill")
        ReadSkill(entry, line);
    else if (keyword == "stat")
        ReadStat(entry, line);
}

template <class Test>
const ProfessionEntry* FindFirst(const std::vector<ProfessionEntry>& entries, Test test)
{
    const auto found = std::ranges::find_if(entries, test);
    return found != entries.end() ? &*found : nullptr;
}

} // namespace

ProfessionList::ProfessionList(std::string_view fileText)
{
    ProfessionEntry open;
    ProfessionEntry* current = nullptr; // After an "End" it is the entry just ended, which still takes keywords.
    for (const std::string_view line : SplitLines(fileText)) {
        if (line.find("Begin") != std::string_view::npos)
            current = &(open = {});
        else if (line.find("End") != std::string_view::npos)
            current = current == &open ? &entries_.emplace_back(open) : current;
        else if (current != nullptr)
            ReadKeywordLine(*current, line);
    }
}

const ProfessionEntry* ProfessionList::FindByName(std::string_view name) const
{
    return FindFirst(entries_, [name](const ProfessionEntry& entry) { return EqualsNoCase(entry.name, name); });
}

const ProfessionEntry* ProfessionList::FindById(int id) const
{
    return FindFirst(entries_, [id](const ProfessionEntry& entry) { return entry.id == id; });
}

const ProfessionEntry* ProfessionList::FindParent(const ProfessionEntry& child) const
{
    const auto namesChild = [&](const std::string& name) { return FindByName(name) == &child; };
    return FindFirst(entries_,
                     [&](const ProfessionEntry& entry) { return std::ranges::any_of(entry.children, namesChild); });
}

int SkillIdFromName(std::string_view name)
{
    for (int id = 0; id < std::ssize(kSkillKeywords); ++id) {
        if (EqualsNoCase(kSkillKeywords[id], name))
            return id;
    }
    return -1;
}

bool IsCreationSkill(int skill)
{
    const std::string name = ToLowerAscii(GetSkillEntry(skill).name);
    return std::ranges::find(kBarredSkills, name) == std::end(kBarredSkills);
}
