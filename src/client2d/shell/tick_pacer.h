// Decides when the game tick runs.
#pragma once

#include "base/ids.h"
#include "session/loop_pass.h"

class TickPacer {
public:
    static constexpr Ticks kFrameInterval = 50;

    using Due = TickDue;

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
