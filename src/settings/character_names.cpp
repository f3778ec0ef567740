/*
 * Decides whether a new character's name is refused. The name must first be well formed; it is
 * then compared with staff prefixes at its beginning and with three word lists anywhere in it,
 * ignoring case.
 */
#include "settings/character_names.h"

#include <algorithm>
#include <span>

#include "base/text.h"

namespace {

constexpr std::string_view kStaffPrefixes[] = {"Lord", "Lady", "GM", "Counselor", "Seer"};

constexpr std::string_view kTitles[] = {
    "Adept",    "Alchemist",  "Apprentice", "Archer",    "Assassin", "Bard",   "Beggar",    "Corvath",
    "Corvathe", "Bowyer",     "Aurelon",    "Carpenter", "Chef",     "Expert", "Fisherman", "Grandmaster",
    "Healer",   "Journeyman", "AU",         "Mage",      "Master",   "Medium", "Merchant",  "Neophyte",
    "Novice",   "Ranger",     "Rogue",      "Scholar",   "Smith",    "Tailor", "Tinker",    "Warrior"};
constexpr std::string_view kReservedNames[] = {"Halcyon", "Kestral", "Admin", "Staff", "Support", "System"};
constexpr std::string_view kOffensiveWords[] = {"Ass",  "Asshole", "Bastard", "Bitch", "Cunt",
                                                "Fuck", "Piss",    "Shit",    "Slut",  "Whore"};

bool IsLetter(char c)
{
    // Plain ASCII ranges, so accented letters and the bytes of UTF-8 sequences count as invalid
    // whatever the locale.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::size_t FindSubstringNoCase(std::string_view text, std::string_view word)
{
    return ToLowerAscii(text).find(ToLowerAscii(word));
}

/// Only a word's first occurrence is looked at.
bool HoldsWholeWord(std::string_view name, std::span<const std::string_view> words)
{
    return std::any_of(words.begin(), words.end(), [name](std::string_view word) {
        const std::size_t start = FindSubstringNoCase(name, word);
        if (start == std::string_view::npos)
            return false;
        // A match counts only between separators or the ends of the name: "Tom Smith" holds
        // "Smith", "Smithson" does not. The end tests come first and keep both index reads inside
        // the name.
        const std::size_t end = start + word.size();
        return (start == 0 || IsNameSeparator(name[start - 1])) && (end == name.size() || IsNameSeparator(name[end]));
    });
}

bool IsWellFormed(std::string_view name)
{
    const auto bothSeparators = [](char a, char b) { return IsNameSeparator(a) && IsNameSeparator(b); };
    // The empty test has to precede `name[0]`. Single separators pass, as in "O'Neil", but two in
    // a row do not: "A. Bard" fails on the period and space.
    return !name.empty() && IsLetter(name[0]) && std::none_of(name.begin(), name.end(), IsInvalidNameChar) &&
           std::adjacent_find(name.begin(), name.end(), bothSeparators) == name.end();
}

} // namespace

bool IsNameSeparator(char c)
{
    return c == ' ' || c == '\'' || c == '-' || c == '.';
}

bool IsInvalidNameChar(char c)
{
    return !IsLetter(c) && !IsNameSeparator(c);
}

bool ValidateCharacterName(std::string_view name)
{
    const auto begins = [name](std::string_view prefix) { return StartsWithNoCase(name, prefix); };
    // Prefixes need no word boundary, unlike the lists: "Ladybird" is refused for "Lady".
    return !IsWellFormed(name) || std::any_of(std::begin(kStaffPrefixes), std::end(kStaffPrefixes), begins) ||
           HoldsWholeWord(name, kTitles) || HoldsWholeWord(name, kReservedNames) ||
           HoldsWholeWord(name, kOffensiveWords);
}
