// The heartbeat: the game's work, in groups that each have a period of their own.
#pragma once

#include "base/ids.h"
#include "base/singleton.h"

/// When each group last ran, by the tick time.
struct TickSchedule : Singleton<TickSchedule> {
    Ticks timers = 0;
    Ticks logic = 0;
    Ticks animation = 0;
    Ticks frame = 0;
    Ticks clockSecond = 0;
};

/// Runs the groups that are due. A tick that catches up on lost time does all the work but skips the drawing.
void GameTick(bool skipDrawing);
