// The macro file. Each macro is a line with its key and "0" or "1" for Ctrl, Alt and Shift, a line for each action
// ('+' and UTF-16 text, or plain 8-bit text), and a line "########".
#pragma once

#include "base/byte_reader.h"
#include "session/macros/macro.h"

/// What the file was called before each program had its own. Servers still keep it under this name.
constexpr const char* kOlderMacroFileName = "macros.txt";

/// Reads the key names, and the character's macros or else the shared ones. A running macro stops.
void LoadMacros();
void SaveMacros();

/// A bad key line costs its macro; a bad action line costs the rest of its macro.
std::vector<Macro> ParseMacroFile(std::string_view file);
/// A macro's name, when it has one, is a line of 16-bit units marked '=' right after its key line; actions are
/// marked '+'.
Bytes FormatMacroFile(std::span<const Macro> macros);

/// Nothing for an unknown action.
std::optional<MacroAction> ParseMacroActionLine(std::u16string_view line);
CUnicodeString FormatMacroAction(const MacroAction& action);
