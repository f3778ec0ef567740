/*
 * Turns the text of prof.txt into a list of professions and answers lookups in it. The constructor
 * cuts the text into pieces, starts an entry at "Begin", hands the lines that follow to
 * `ReadKeywordLine` and stores the entry at "End". Children are kept as plain names and are
 * matched with entries only when `FindParent` is asked. Skills become numbers through their
 * position in the keyword table, so the order of that table must not change.
 */
#include "session/creation/professions.h"

#include <algorithm>
#include <charconv>
#include <ranges>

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

// In lower case, because `IsCreationSkill` lowers the name before it compares. These are names
// from the skill data, not keywords of prof.txt: "remove trap" does not occur in `kSkillKeywords`.
constexpr std::string_view kBarredSkills[] = {"stealth", "remove trap", "spellweaving"};

constexpr std::size_t kLongestName = 127;
/// The file is read in pieces of this many characters, so the rest of a longer line counts as a line of its own.
constexpr std::size_t kLongestLine = 254;
// The carriage return counts as a blank, so one left at the end of a line does not stick to the
// last word.
constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kValueDelimiters = " \t\r\"";
// The full stop and the comma end a token too, so a skill value written as 12.5 is read as 12.
constexpr std::string_view kListDelimiters = " ,.\t\r\"";

/// From the leading digits; 0 without any.
int ToNumber(std::string_view token)
{
    // `std::from_chars` takes a minus sign but no plus, so a plus is removed first. It leaves
    // `number` alone when it fails, so a word without digits or a value too large for an int gives
    // 0; "+35" gives 35 and "12abc" gives 12.
    token.remove_prefix(token.starts_with('+') ? 1 : 0);
    int number = 0;
    std::from_chars(token.data(), token.data() + token.size(), number);
    return number;
}

void ReadSkill(ProfessionEntry& entry, std::string_view rest)
{
    const std::string_view name = TakeToken(rest, kListDelimiters);
    if (name.empty())
        return;
    // An unknown skill name is still stored, with the id -1, so users of `skills` must expect that
    // number. A missing value becomes 0.
    entry.skills.push_back({SkillIdFromName(name), ToNumber(TakeToken(rest, kListDelimiters))});
}

void ReadStat(ProfessionEntry& entry, std::string_view rest)
{
    const std::string name = ToLowerAscii(TakeToken(rest, kListDelimiters));
    const int value = ToNumber(TakeToken(rest, kListDelimiters));
    // The token was lowered above, so "Str" and "STR" both match; other names change nothing.
    if (name == "str")
        entry.strength = value;
    else if (name == "dex")
        entry.dexterity = value;
    else if (name == "int")
        entry.intelligence = value;
}

void ReadChildren(ProfessionEntry& entry, std::string_view rest)
{
    // Each call takes one name off the front of `rest`; an empty token means that the line is used
    // up. Names are added to those already there, so an entry may have several such lines.
    for (std::string_view name; !(name = TakeToken(rest, kListDelimiters)).empty();)
        entry.children.emplace_back(name.substr(0, kLongestName));
}

/// Only the true name may hold blanks, and the picture and the type are taken with their quotes.
std::string_view GetValueDelimiters(std::string_view keyword)
{
    // The blanks must not end a true name of two words, hence the quote alone. For the other two
    // the quotes stay in the value: a quoted number would read as 0, and a quoted "Category" would
    // not equal the bare word.
    if (keyword == "truename")
        return "\"";
    return keyword == "gump" || keyword == "type" ? kBlanks : kValueDelimiters;
}

void ReadKeywordLine(ProfessionEntry& entry, std::string_view line)
{
    // Keywords match in any case, unlike the "Begin" and "End" that the constructor looks for. An
    // unknown keyword falls through the whole chain and changes nothing.
    const std::string keyword = ToLowerAscii(TakeToken(line, kBlanks));
    if (keyword == "children")
        return ReadChildren(entry, line);
    if (keyword == "skill")
        return ReadSkill(entry, line);
    if (keyword == "stat")
        return ReadStat(entry, line);
    const std::string_view value = TakeToken(line, GetValueDelimiters(keyword));
    if (value.empty())
        return;
    if (keyword == "name")
        entry.name = value.substr(0, kLongestName);
    else if (keyword == "truename")
        entry.trueName = value.substr(0, kLongestName);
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
}

std::vector<std::string_view> SplitIntoReadLines(std::string_view text)
{
    std::vector<std::string_view> pieces;
    for (std::string_view line : SplitLines(text)) {
        // The body runs before the test, so an empty line still gives one empty piece. A line of
        // 600 characters gives pieces of 254, 254 and 92, and one of exactly 508 gives two,
        // without an empty piece after them.
        do {
            pieces.push_back(line.substr(0, kLongestLine));
            line.remove_prefix(std::min(line.size(), kLongestLine));
        } while (!line.empty());
    }
    return pieces;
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
    for (const std::string_view line : SplitIntoReadLines(fileText)) {
        // The markers are found anywhere in a line, but only in this spelling. A second "Begin"
        // without an "End" between clears `open`, so the unfinished entry is lost; one still open
        // at the end of the text is not stored either.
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

// Compares addresses, so `child` must be an element of this list; a copy of one has no parent.
// Since `FindByName` gives the first match, only the first of several entries with the same name
// can be found as a child.
const ProfessionEntry* ProfessionList::FindParent(const ProfessionEntry& child) const
{
    // Linking goes through the list in order, so of several entries that name the child the last one is its parent.
    const auto namesChild = [&](const std::string& name) { return FindByName(name) == &child; };
    const auto reversed = entries_ | std::views::reverse;
    const auto found = std::ranges::find_if(
        reversed, [&](const ProfessionEntry& entry) { return std::ranges::any_of(entry.children, namesChild); });
    return found != reversed.end() ? &*found : nullptr;
}

int SkillIdFromName(std::string_view name)
{
    for (int id = 0; id < std::ssize(kSkillKeywords); ++id) {
        if (EqualsNoCase(kSkillKeywords[id], name))
            return id;
    }
    // `ReadSkill` stores this number as it is.
    return -1;
}

bool IsCreationSkill(int skill)
{
    // Uses the name from the loaded skill data, so the answer depends on that data's wording, not
    // on the number.
    const std::string name = ToLowerAscii(GetSkillEntry(skill).name);
    return std::ranges::find(kBarredSkills, name) == std::end(kBarredSkills);
}
