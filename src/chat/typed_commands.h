// The commands of the input line. Each function takes the text after the line's marker.
#pragma once

#include <optional>
#include <string_view>

#include "base/ids.h"

constexpr HueId kCommandAnswerHue = 945;

/// False when the first word is no command.
bool RunClientCommand(std::u16string_view text);
/// Anything that is no command is said to the party.
void RunPartyCommand(std::u16string_view text);

/// "t3 " at the start of a text.
struct PartyTell {
    int slot = 0;           ///< From 0.
    std::size_t length = 0; ///< With the spaces after the number.
};
std::optional<PartyTell> ReadPartyTell(std::u16string_view text);

/// For a message of the party's commands and buttons.
void ShowPartyNotice(MessageId message);
