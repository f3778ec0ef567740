// Walking by the arrow keys and the four keys above them, once the interface has left such a key to the world.
#pragma once

#include <optional>
#include <set>

#include "platform/keys.h"

/// The way that the direction keys held point: Home 6, Page Up 0, Page Down 2, End 4, else by the arrows (Up 7,
/// Up and Right 0, Right 1, ... Up and Left 6). None when no direction key is held.
std::optional<int> DirectionOfHeldKeys(const std::set<Key>& held);

class KeyboardWalk {
public:
    /// Every key, as it goes down or up.
    void OnKey(Key key, bool down);
    /// A direction key that no element took.
    void Start() { walking_ = true; }
    void Stop() { walking_ = false; }
    /// Once a frame in the world: a step in the way of the keys held when none is waiting to be shown; with no
    /// direction key held the walk ends.
    void Step();

private:
    std::set<Key> held_;
    bool walking_ = false;
};
