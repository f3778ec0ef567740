// Decides when the game tick runs.
#pragma once

#include "base/ids.h"

class TickPacer {
public:
    static constexpr Ticks kFrameInterval = 50;

    enum class Due { Nothing, Tick, LateTick };

    explicit TickPacer(Ticks now) : base_(now) {}

    /// Lost time is not made up for: after a late tick the interval starts afresh.
    Due Advance(Ticks now)
    {
        const Ticks elapsed = now - base_;
        if (elapsed < kFrameInterval)
            return Due::Nothing;
        const bool late = elapsed >= 2 * kFrameInterval;
        base_ = late ? now : base_ + kFrameInterval;
        return late ? Due::LateTick : Due::Tick;
    }

private:
    Ticks base_;
};
