/*
 * Translates between what a macro stores and the names used for it in the file and the editor.
 * Choices are kept as numbers, and `GetMacroChoices` gives each number its file name and its label
 * for an argument type. Keys go both ways, through the list in `Macros::keyNames` first and
 * built-in names after it. `GetMacroKeyName` tests its result with `FindKeyByName`, so a change to
 * one has to fit the other.
 */
#include "session/macros/macro.h"

#include <algorithm>
#include <cstdio>

#include "data/skill_names.h"
#include "seam/macro_ui.h"
#include "world/magic/spell_table.h"

namespace {

// A name's place is its number, so "Configuration" is 0 and "Journal" is 3. `SizableWindows`
// indexes the same places by `MacroWindow`, so the two orders must stay in step.
constexpr const char* kWindowNames[] = {"Configuration",
                                        "Paperdoll",
                                        "Status",
                                        "Journal",
                                        "Skills",
                                        "MageSpellbook",
                                        "Chat",
                                        "Backpack",
                                        "Overview",
                                        "Mail",
                                        "PartyManifest",
                                        "PartyChat",
                                        "NecroSpellbook",
                                        "PaladinSpellbook",
                                        "CombatBook",
                                        "BushidoSpellbook",
                                        "NinjitsuSpellbook",
                                        "Guild",
                                        "SpellWeavingSpellbook",
                                        "QuestLog"};

// Gives consecutive numbers from `first`: for the virtues, which start at 1, "Honor" is 1 and
// "Valor" is 3. Name and label are the same.
std::vector<MacroChoice> Numbered(int first, std::span<const char* const> names)
{
    std::vector<MacroChoice> choices;
    for (const char* name : names)
        choices.push_back({first++, name, name});
    return choices;
}

std::vector<MacroChoice> SizableWindows()
{
    using enum MacroWindow;
    std::vector<MacroChoice> choices = Numbered(0, kWindowNames);
    // Only the label is emptied. The entry keeps its place and file name, so the numbers still
    // match and a name in a file can still be recognised.
    for (const MacroWindow fixed : {Overview, Mail, PartyManifest, PartyChat, Guild, QuestLog})
        choices[static_cast<int>(fixed)].label.clear();
    return choices;
}

std::vector<MacroChoice> Skills()
{
    std::vector<MacroChoice> choices;
    // The list runs alphabetically, but each id is the skill's own number. A skill that cannot be
    // used keeps its name and has no label.
    for (const int number : SkillNames::Get().alphabetical) {
        const SkillName& skill = GetSkillEntry(number);
        choices.push_back({number, skill.name, skill.usable ? skill.name : ""});
    }
    return choices;
}

std::vector<MacroChoice> Spells()
{
    std::vector<MacroChoice> choices;
    for (int n = 0; n < GetSpellCount(); ++n) {
        const std::string name(GetSpellName(GetNthSpell(n)));
        // The id is the spell's number, not its place `n` in the list.
        choices.push_back({GetNthSpell(n), name, name});
    }
    return choices;
}

std::optional<Key> FindOwnKeyName(std::string_view name)
{
    for (int code = 0; code < kScanCodeCount; ++code) {
        if (GetScanCodeName(code) == name)
            return GetKeyOfScanCode(code);
    }
    // The keys that share a scan code with another.
    const std::string text(name);
    // Reads a single digit, so "Pad 7" gives the key seven after `Num0`, and "Pad 12" is read as
    // "Pad 1".
    if (unsigned digit = 0; std::sscanf(text.c_str(), "Pad %1u", &digit) == 1)
        return static_cast<Key>(static_cast<int>(Key::Num0) + digit);
    if (unsigned char code = 0; std::sscanf(text.c_str(), "Key %hhu", &code) == 1)
        return Key{code};
    return std::nullopt;
}

} // namespace

const MacroActionInfo* FindMacroAction(MacroActionType type)
{
    for (const MacroActionInfo& info : Macros::Get().actions) {
        if (info.type == type)
            return &info;
    }
    return nullptr;
}

MacroArgument GetMacroArgument(MacroActionType type)
{
    const MacroActionInfo* info = FindMacroAction(type);
    return info ? info->argument : MacroArgument::None;
}

std::vector<MacroChoice> GetMacroChoices(MacroArgument argument)
{
    constexpr const char* kVirtues[] = {"Honor", "Sacrifice", "Valor"};
    constexpr const char* kCategories[] = {"Hostile", "Party", "Follower", "Object", "Mobile"};
    switch (argument) {
    case MacroArgument::Direction:
        // The numbers run clockwise from northwest. The labels add where each direction points on
        // the screen, with north at the top right.
        return {{0, "NW", "NW (top)"},       {1, "N", "N (topright)"}, {2, "NE", "NE (right)"},
                {3, "E", "E (bottomright)"}, {4, "SE", "SE (bottom)"}, {5, "S", "S (bottomleft)"},
                {6, "SW", "SW (left)"},      {7, "W", "W (topleft)"}};
    case MacroArgument::Window:
        return Numbered(0, kWindowNames);
    case MacroArgument::SizableWindow:
        return SizableWindows();
    case MacroArgument::Skill:
        return Skills();
    case MacroArgument::Spell:
        return Spells();
    case MacroArgument::Hand:
        return {{1, "LeftHand", "Left Hand"}, {2, "RightHand", "Right Hand"}};
    case MacroArgument::Virtue:
        return Numbered(1, kVirtues);
    case MacroArgument::Category:
        return Numbered(1, kCategories);
    case MacroArgument::None:
    case MacroArgument::Text:
        break;
    }
    return {};
}

std::string GetMacroKeyName(Key key)
{
    const std::vector<std::string>& listed = Macros::Get().keyNames;
    const std::size_t code = GetScanCodeOfKey(key);
    const int number = static_cast<int>(key);
    // Tries the listed name, the built-in one and the "Pad" form, in that order, and takes the
    // first that leads back to this very key. A key twelve after `Num0` gives "Pad 12", which
    // would read back as `Num0` plus 1, so it is passed over. An empty name leads to `Key::None`
    // and fails for any other key.
    for (const std::string& name : {code < listed.size() ? listed[code] : "", std::string(GetScanCodeName(code)),
                                    Format("Pad %d", number - static_cast<int>(Key::Num0))}) {
        if (FindKeyByName(name) == key)
            return name;
    }
    // The last resort, for a key that none of the names fits: number 200 becomes "Key 200", which
    // `FindOwnKeyName` reads back as a number.
    return Format("Key %d", number);
}

CUnicodeString MacroDisplayName(const Macro& macro)
{
    // A given name replaces the key text altogether.
    if (!macro.name.empty())
        return macro.name;
    std::string shown;
    if (macro.modifiers.ctrl)
        shown += "Ctrl-";
    if (macro.modifiers.alt)
        shown += "Alt-";
    if (macro.modifiers.shift)
        shown += "Shift-";
    // A macro without a key shows just its modifiers, or nothing.
    if (macro.key != Key::None)
        shown += GetMacroKeyName(macro.key);
    return UniStrFromAscii(shown);
}

std::optional<Key> FindKeyByName(std::string_view name)
{
    // An empty name is a valid answer, no key, and differs from the empty optional that an unknown
    // name gives.
    if (name.empty())
        return Key::None;
    const std::vector<std::string>& listed = Macros::Get().keyNames;
    // When two scan codes share a listed name, the first one wins. `GetMacroKeyName` then finds
    // that the name does not lead back to the second key and tries another.
    const auto found = std::find(listed.begin(), listed.end(), name);
    return found != listed.end() ? GetKeyOfScanCode(static_cast<int>(found - listed.begin())) : FindOwnKeyName(name);
}
