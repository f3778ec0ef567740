// The rules for a new character's name.
#pragma once

#include <string_view>

/// True when the name is REFUSED.
[[nodiscard]] bool ValidateCharacterName(std::string_view name);

/// Space, apostrophe, hyphen and period.
bool IsNameSeparator(char c);
/// Anything but a letter or a separator.
bool IsInvalidNameChar(char c);
