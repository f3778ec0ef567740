/*
 * Reads and writes the macro list as a file that mixes 8-bit key lines with lines of 16-bit units.
 * Loading first copies files with the older name to the current one, then cuts the text into
 * blocks at the separator lines and parses each block into a key line, an optional name and
 * actions. Saving formats the whole list in memory before it writes anything. Parsing and
 * formatting must be changed together, since each relies on the other's order and marks.
 */
#include "session/macros/macro_file.h"

#include <algorithm>

#include "base/byte_writer.h"
#include "base/report.h"
#include "data/enabled_features.h"
#include "data/file_manager.h"
#include "platform/files.h"
#include "session/macros/macro_runner.h"
#include "settings/config_text.h"
#include "settings/player_files.h"

namespace {

constexpr std::string_view kSeparator = "########";
constexpr std::string_view kLineEnd = "\r\n";
/// The bytes CR LF where a unit would begin. No such character is assigned.
constexpr char16_t kWideLineEnd = 0x0A0D;
/// The first byte of a line of 16-bit units: an action, or the macro's name right after its key line.
constexpr char kWideActionMark = '+';
constexpr char kWideNameMark = '=';

// Accepted when reading only. Formatting takes the name from the action table, so an older name is
// replaced at the next save.
constexpr std::pair<std::string_view, MacroActionType> kOlderActionNames[] = {
    {"WresDisarm", MacroActionType::PrimaryAbility},
    {"WresStun", MacroActionType::SecondaryAbility},
    {"UseLastObject", MacroActionType::LastObject},
    {"ToggleReticleOn/Off", MacroActionType::ToggleTargetSystem},
};

const MacroActionInfo* FindActionByName(std::string_view name)
{
    for (const auto& [older, type] : kOlderActionNames) {
        if (name == older)
            return FindMacroAction(type);
    }
    for (const MacroActionInfo& info : Macros::Get().actions) {
        if (name == info.name)
            return &info;
    }
    return nullptr;
}

// Stands in for a name or number that is not among the choices, in both directions. For a hand it
// is 2, the same as `kRightHand`.
int FallbackChoice(MacroArgument argument)
{
    if (argument == MacroArgument::Hand)
        return 2;
    return argument == MacroArgument::Virtue || argument == MacroArgument::Category ? 1 : 0;
}

int ChoiceOfName(MacroArgument argument, std::string_view name)
{
    const bool isWindow = argument == MacroArgument::Window || argument == MacroArgument::SizableWindow;
    if (isWindow && name == "Spellbook")
        name = "MageSpellbook";
    for (const MacroChoice& choice : GetMacroChoices(argument)) {
        if (EqualsNoCase(choice.name, name))
            return choice.id;
    }
    return FallbackChoice(argument);
}

std::string NameOfChoice(MacroArgument argument, int id)
{
    std::string fallback;
    for (const MacroChoice& choice : GetMacroChoices(argument)) {
        if (choice.id == id)
            return choice.name;
        // Remembered in passing, in case no choice has the wanted number; an exact match returns
        // at once.
        if (choice.id == FallbackChoice(argument))
            fallback = choice.name;
    }
    return fallback;
}

/// The name may hold spaces and digits, so the line is read from its end.
std::optional<Macro> ParseKeyLine(std::string_view line)
{
    Macro macro;
    // The flags are written as Ctrl, Alt, Shift and so come off the end in reverse. "F1 0 1 0"
    // gives shift 0, alt 1, ctrl 0 and leaves "F1" as the key name.
    for (bool* flag : {&macro.modifiers.shift, &macro.modifiers.alt, &macro.modifiers.ctrl}) {
        const std::size_t digit = line.find_last_of("01");
        // A flag must follow a space, which keeps digits of the key name from being taken for one:
        // in "F1 0 1" the third search meets the 1 of "F1" and the line is refused.
        if (digit == std::string_view::npos || digit == 0 || line[digit - 1] != ' ')
            return std::nullopt;
        *flag = line[digit] == '1';
        line = line.substr(0, digit - 1);
    }
    const auto key = FindKeyByName(line);
    macro.key = key.value_or(Key::None);
    return key ? std::optional(macro) : std::nullopt;
}

/// Goes by units, since the bytes of a character may look like a line end.
CUnicodeString TakeWideLine(std::string_view& block)
{
    // Skips the mark byte, so the block must not be empty; both callers have checked for the mark.
    ByteReader units(AsBytes(block.substr(1)));
    CUnicodeString line;
    for (char16_t unit = units.U16(); units.Ok() && unit != kWideLineEnd; unit = units.U16())
        line += unit;
    // The offset counts from behind the mark, hence the added 1. If the units run out before a
    // line end, the rest of the block is used up, so the caller's loop still comes to an end.
    block.remove_prefix(units.Ok() ? 1 + units.Offset() : block.size());
    return line;
}

CUnicodeString TakeActionLine(std::string_view& block)
{
    if (!block.starts_with(kWideActionMark))
        return UniStrFromAscii(ReadTextLine(block).Text());
    // The first unit is enough to tell. The S of "Say" is stored as the bytes 53 00; with the zero
    // turned into a space it reads as 0x2053, whose high byte is the space.
    CUnicodeString line = TakeWideLine(block);
    // A text editor that has saved the file has turned its zero bytes into spaces.
    if (!line.empty() && line[0] >> 8 == ' ')
        return UniStrFromAscii(UniStrToAscii(line));
    return line;
}

std::optional<Macro> ParseBlock(std::string_view block)
{
    // Drops the line end left over from the separator before this block. In a block of nothing but
    // line ends the search finds nothing, and the minimum then empties it instead of running past
    // its end.
    block.remove_prefix(std::min(block.find_first_not_of(kLineEnd), block.size()));
    std::optional<Macro> macro = ParseKeyLine(ReadTextLine(block).Text());
    if (macro && block.starts_with(kWideNameMark))
        macro->name = TakeWideLine(block).substr(0, kMaxMacroNameLength);
    // Actions beyond the limit are left unread, and the macro keeps those before them.
    while (macro && !block.empty() && macro->actions.size() < kMaxMacroActions) {
        auto action = ParseMacroActionLine(TakeActionLine(block));
        if (!action)
            break;
        macro->actions.push_back(std::move(*action));
    }
    return macro;
}

void AdoptOlderFile(const WritablePath& path, const std::string& olderPath)
{
    // An existing file is never overwritten. An older file that cannot be read is passed over
    // silently; only a failed copy is reported.
    if (const auto older = FileExists(path) ? std::nullopt : ReadWholeFile(olderPath);
        older && !WritePlayerFile(path, *older))
        ReportError("Cannot copy %s.", olderPath.c_str());
}

} // namespace

void LoadMacros()
{
    Macros& macros = Macros::Get();
    StopMacro();

    const Bytes keyNames = FileManager::readWholeFile("keynames.txt").value_or(Bytes{});
    // Cleared first, since loading again would otherwise add the names a second time.
    macros.keyNames.clear();
    for (const TextLine& line : SplitTextLines(AsText(keyNames)))
        macros.keyNames.emplace_back(line.Text());

    const auto own = GetCharacterFilePath(macros.fileName);
    const auto older = GetCharacterFilePath(kOlderMacroFileName);
    // Both copies are made before the file to read is chosen, so that one just created can be the
    // one that is read.
    if (own && older)
        AdoptOlderFile(*own, older->Text());
    AdoptOlderFile(OwnPathOf(GetSharedFilePath(macros.fileName)), GetSharedFilePath(kOlderMacroFileName));
    macros.list = ParseMacroFile(ReadTextFile(GetPlayerFileToRead(macros.fileName)).value_or(""));
}

void SaveMacros()
{
    const Bytes file = FormatMacroFile(Macros::Get().list);
    bool written = WritePlayerFile(GetPlayerFileToWrite(Macros::Get().fileName), file);
    // Only the file with the older name goes to the server, and from there to the player's next computer.
    const auto older = GetCharacterFilePath(kOlderMacroFileName);
    // `&=` does not skip its right side, so the second file is written even when the first has
    // failed, and either failure is reported.
    if (EnabledFeatures::Get().serverConfigMode && older)
        written &= WritePlayerFile(*older, file);
    if (!written)
        ReportFatal("Cannot open file 'macros.txt' for writing.\n");
}

std::vector<Macro> ParseMacroFile(std::string_view file)
{
    const std::string separatorLine = "\n" + std::string(kSeparator);
    std::vector<Macro> macros;
    while (!file.empty()) {
        // The block keeps the line feed before the separator. In "F1 0 0 0\r\n########\r\n" the
        // match is at 9, so the block is 10 characters long and 18 are removed. Without a match
        // the end is the file's size; the loop condition keeps `size() - 1` from wrapping.
        const std::size_t end = std::min(file.find(separatorLine), file.size() - 1) + 1;
        if (auto macro = ParseBlock(file.substr(0, end)))
            macros.push_back(std::move(*macro));
        file.remove_prefix(std::min(end + kSeparator.size(), file.size()));
    }
    return macros;
}

Bytes FormatMacroFile(std::span<const Macro> macros)
{
    ByteWriter file;
    for (const Macro& macro : macros) {
        const KeyModifiers held = macro.modifiers;
        file.Append(
            AsBytes(Format("%s %d %d %d\r\n", GetMacroKeyName(macro.key).c_str(), held.ctrl, held.alt, held.shift)));
        const auto wideLine = [&file](char mark, CUnicodeString line) {
            // A line-end unit inside the text would end the line early when read back, and what
            // follows it would be taken for another action.
            std::erase(line, kWideLineEnd);
            // Written low byte first, the unit 0x0A0D becomes the bytes 0D 0A, an ordinary CR LF.
            file.U8(static_cast<std::uint8_t>(mark)).WideUnits(line + kWideLineEnd, std::endian::little);
        };
        // A file without names reads as before; `client` gives none.
        if (!macro.name.empty())
            wideLine(kWideNameMark, CUnicodeString(std::u16string_view(macro.name).substr(0, kMaxMacroNameLength)));
        for (const MacroAction& action : macro.actions)
            wideLine(kWideActionMark, FormatMacroAction(action));
        file.Append(AsBytes(kSeparator)).Append(AsBytes(kLineEnd));
    }
    return file.Data();
}

std::optional<MacroAction> ParseMacroActionLine(std::u16string_view line)
{
    const MacroActionInfo* info = FindActionByName(UniStrToUtf8(TakeToken(line, u" ")));
    if (!info)
        return std::nullopt;
    CUnicodeString words;
    for (std::u16string_view word; !(word = TakeToken(line, u" ")).empty();)
        words.append(words.empty() ? u"" : u" ").append(word);

    // Only one of the two values is filled: text arguments keep choice 0, and the others keep no
    // text, only the number found for their name.
    if (info->argument == MacroArgument::Text)
        return MacroAction{info->type, 0, words};
    return MacroAction{info->type, ChoiceOfName(info->argument, UniStrToAscii(words))};
}

CUnicodeString FormatMacroAction(const MacroAction& action)
{
    const MacroActionInfo* info = FindMacroAction(action.type);
    if (!info)
        return {};
    return UniStrFromAscii(info->name) + u' ' +
           (info->argument == MacroArgument::Text ? action.text
                                                  : UniStrFromAscii(NameOfChoice(info->argument, action.choice)));
}
