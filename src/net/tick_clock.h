// The time of the current game tick. It is sampled once at the tick's start, so that all that happens in one tick
// agrees on the time.
#pragma once

#include <cstdint>

#include "base/ids.h"
#include "base/singleton.h"
#include "base/ticks.h"

struct TickClock : Singleton<TickClock> {
    Ticks tickTimeMs = 0;
    std::int64_t tickTimeSeconds = 0; ///< Calendar time, in seconds since 1970.
};

inline Ticks GetTickTimeMs()
{
    return TickClock::Get().tickTimeMs;
}

/// Calendar time, in seconds since 1970.
inline std::int64_t GetTickTimeSeconds()
{
    return TickClock::Get().tickTimeSeconds;
}
