// What the entry may hand the shell in place of its own: the cursor system and where typed keys go. An empty hook
// does nothing; each is called in its place.
#pragma once

#include <functional>

struct KretdHooks {
    /// Its state and locks, before anything draws; its pictures once the device exists.
    std::function<void()> initCursorSystem;
    std::function<void()> initCursorImages;
    std::function<void()> shutdownCursorSystem;
    /// A typed character, or a key that an element with the keyboard focus takes as 0xE000 + the key. The
    /// interface's focus when none is given.
    std::function<void(char16_t unit)> keyInput;
};
