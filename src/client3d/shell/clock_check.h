// Watches the steady clock against the wall clock, and takes the time from the wall clock while they disagree.
#pragma once

#include <cstdint>
#include <optional>

#include "base/ids.h"

/// Every 200 passes of the loop the two clocks are compared over the passes since the last look. When they have
/// drifted apart by more than 300 ms, every time stamp goes on from the steady clock's last reading through the wall
/// clock; once they agree again, the steady clock is read once more.
class ClockCheck {
public:
    static constexpr int kPasses = 200;
    static constexpr std::int64_t kAllowedDrift = 300;

    ClockCheck(Ticks steady, std::int64_t wall);

    /// What to do after this pass: whether the clocks were looked at, and then nothing, or the offset to add to the
    /// wall clock (`wallOffset`), or back to the steady clock (`steady`).
    struct Change {
        bool looked = false;
        bool steady = false;
        std::optional<std::int64_t> wallOffset;
    };
    /// `usingWall` tells which clock is in use now.
    Change Pass(Ticks steady, std::int64_t wall, bool usingWall);

private:
    int passesLeft_ = kPasses;
    Ticks lastSteady_;
    std::int64_t lastWall_;
};

/// One pass of the check against the program's clocks, choosing the clock that `GetTimeMs` reads; true when this
/// pass looked at them.
bool CheckClocks(ClockCheck& check);
