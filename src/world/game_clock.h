// The time of day in the game world. One of its minutes passes every 20 real seconds.
#pragma once

#include "base/singleton.h"

struct GameClock : Singleton<GameClock> {
    int hour = 0;
    int minute = 0;
    int second = 0; ///< Real seconds into the game minute.
};

/// One real second has passed.
void AdvanceGameClock();
