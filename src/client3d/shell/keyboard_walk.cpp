/*
 * Turns held keys into single walk steps. `OnKey` keeps the set of keys that are down, and `Step`
 * reads a direction from it and requests the next step once the current one is over.
 */
#include "client3d/shell/keyboard_walk.h"

#include <array>
#include <utility>

#include "world/objects/direction.h"
#include "world/walking/path_walker.h"
#include "world/walking/walk_queue.h"

std::optional<int> DirectionOfHeldKeys(const std::set<Key>& held)
{
    const auto isHeld = [&held](Key key) { return held.contains(key); };
    constexpr std::array<std::pair<Key, int>, 4> kAbove = {
        {{Key::Home, 6}, {Key::PageUp, 0}, {Key::PageDown, 2}, {Key::End, 4}}};
    for (const auto& [key, direction] : kAbove) {
        if (isHeld(key))
            return direction;
    }
    const int across = (isHeld(Key::Right) ? 1 : 0) - (isHeld(Key::Left) ? 1 : 0);
    const int down = (isHeld(Key::Down) ? 1 : 0) - (isHeld(Key::Up) ? 1 : 0);
    // By rows from the top, then from the left.
    constexpr std::array<std::array<int, 3>, 3> kDirections = {{{6, 7, 0}, {5, -1, 1}, {4, 3, 2}}};
    // Opposite arrows cancel out. Up with Right gives down -1 and across 1, so row 0, column 2:
    // direction 0. The middle cell, -1, means no direction.
    const int direction = kDirections[down + 1][across + 1];
    return direction < 0 ? std::nullopt : std::optional(direction);
}

void KeyboardWalk::OnKey(Key key, bool down)
{
    if (down)
        held_.insert(key);
    else
        held_.erase(key);
}

void KeyboardWalk::Step()
{
    if (!walking_ || WalkState::Get().CurrentStep() != nullptr)
        return;
    const std::optional<int> direction = DirectionOfHeldKeys(held_);
    if (!direction) {
        // `OnKey` does not set this again, so a key pressed later does not resume the walk by
        // itself.
        walking_ = false;
        return;
    }
    StopFollowing();
    RequestWalkStep(OctantOfDirection(*direction), Pace::Walk);
}
