// Keeps the loop from drawing faster than the eye can see where the display does not hold it back.
#pragma once

#include "base/ids.h"

/// Every pass renders one frame. Where the driver waits for the display's refresh, the wait has already passed by
/// the time the pacer is asked, and it adds nothing; elsewhere it waits out the rest of a 1/60 s frame.
class FramePacer {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit FramePacer(Ticks start) : start_(start) {}

    /// How long to wait after a frame that ended at `now`, and counts the frame.
    Ticks NextWait(Ticks now);

private:
    Ticks start_;
    std::uint32_t frames_ = 0;
};
