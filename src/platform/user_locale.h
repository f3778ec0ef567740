// The language that the user has chosen for their desktop.
#pragma once

#include <string>

/// Such as "de_DE" or "zh_TW", without an encoding or a modifier; "C" when none is set.
std::string GetUserLocaleName();
