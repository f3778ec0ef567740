// The state of the world that belongs to no object: its light.
#pragma once

#include "base/singleton.h"

class CItem;

struct Environment : Singleton<Environment> {
    int globalLight = 0;   ///< The darkness that the server set, 0 to 30.
    int personalLight = 0; ///< What the player's own light takes off it, 0 to 31.
};

/// A level above 30 is ignored.
void SetGlobalLight(int level);
/// Only the player's level counts.
void SetPersonalLight(CItem& object, int level);
/// After the player entered or left the world.
void RefreshPersonalLight();
