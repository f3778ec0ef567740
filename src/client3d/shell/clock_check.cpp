/*
 * Decides which clock the time stamps come from. `CheckClocks` gives the readings and the clock in
 * use to `Pass`, which only works out the change, and then makes the switch itself.
 */
#include "client3d/shell/clock_check.h"

#include <cstdlib>

#include "platform/clock.h"

ClockCheck::ClockCheck(Ticks steady, std::int64_t wall) : lastSteady_(steady), lastWall_(wall) {}

ClockCheck::Change ClockCheck::Pass(Ticks steady, std::int64_t wall, bool usingWall)
{
    if (--passesLeft_ > 0)
        return {};
    passesLeft_ = kPasses;
    // The steady clock wraps as an unsigned count; the wall clock does not.
    const std::int64_t drift = (wall - lastWall_) - static_cast<std::int64_t>(static_cast<Ticks>(steady - lastSteady_));
    Change change{.looked = true};
    // The offset comes from the previous look, before the clocks parted: 5000 steady and 90000
    // wall give -85000, so a wall time of 90200 goes on as 5200.
    if (std::llabs(drift) > kAllowedDrift && !usingWall)
        change.wallOffset = static_cast<std::int64_t>(lastSteady_) - lastWall_;
    else if (std::llabs(drift) <= kAllowedDrift && usingWall)
        change.steady = true;
    lastWall_ = wall;
    lastSteady_ = steady;
    return change;
}

bool CheckClocks(ClockCheck& check)
{
    const ClockCheck::Change change = check.Pass(GetSteadyTimeMs(), GetWallTimeMs(), UsesWallClock());
    if (change.wallOffset)
        UseWallClock(*change.wallOffset);
    else if (change.steady)
        UseSteadyClock();
    return change.looked;
}
