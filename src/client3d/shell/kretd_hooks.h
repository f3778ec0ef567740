// What the entry may hand the shell in place of its own: where typed keys go.
#pragma once

#include <functional>

struct KretdHooks {
    /// A typed character, or a key that an element with the keyboard focus takes as 0xE000 + the key. The
    /// interface's focus when none is given.
    std::function<void(char16_t unit)> keyInput;
};
