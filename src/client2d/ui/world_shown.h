// Whether the game view is open and whether the player fights, as the program says: the cursor, the placing of
// windows and the window system ask, and none of them owns the answer.
#pragma once

#include <functional>

#include "base/singleton.h"

struct WorldShown : Singleton<WorldShown> {
    std::function<bool()> inWorld; ///< The login is complete and the game view is open.
    std::function<bool()> atWar;   ///< The player fights: the cursors are the war ones.
};

/// Whether the game view is open, as the program says; false while nobody has said.
bool IsWorldShown();
/// Whether the world is shown and the player is at war.
bool IsAtWarInWorld();
