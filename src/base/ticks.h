// Arithmetic on the millisecond counter, which wraps.
#pragma once

#include "base/ids.h"

/// Right across the wrap of the counter too.
constexpr Ticks GetElapsedTicks(Ticks later, Ticks earlier)
{
    return later - earlier;
}
