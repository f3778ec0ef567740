#include <gtest/gtest.h>

#include "client3d/shell/clock_check.h"
#include "platform/clock.h"

namespace {

/// Runs one look's worth of passes with both clocks moved on by the given amounts; the change of the last pass.
ClockCheck::Change Look(ClockCheck& check, Ticks& steady, std::int64_t& wall, Ticks steadyStep, std::int64_t wallStep,
                        bool usingWall)
{
    steady += steadyStep;
    wall += wallStep;
    for (int pass = 1; pass < ClockCheck::kPasses; ++pass)
        EXPECT_FALSE(check.Pass(steady, wall, usingWall).looked) << "only every 200th pass looks";
    return check.Pass(steady, wall, usingWall);
}

} // namespace

TEST(ClockCheck, TheWallClockTakesOverBeyond300MsOfDriftAndGivesBackOnceTheyAgree)
{
    Ticks steady = 0xFFFFFF00; // the steady clock wraps on the way
    std::int64_t wall = 1'700'000'000'000;
    ClockCheck check(steady, wall);

    ClockCheck::Change change = Look(check, steady, wall, 1000, 1300, false);
    EXPECT_TRUE(change.looked);
    EXPECT_FALSE(change.wallOffset) << "300 ms apart is still agreement";
    EXPECT_FALSE(change.steady);

    const Ticks before = steady;
    const std::int64_t wallBefore = wall;
    change = Look(check, steady, wall, 1000, 1301, false);
    ASSERT_TRUE(change.wallOffset);
    // The time goes on from the steady clock's last look, through the wall clock.
    EXPECT_EQ(static_cast<Ticks>(wall + *change.wallOffset), static_cast<Ticks>(before + (wall - wallBefore)));

    change = Look(check, steady, wall, 1000, 2000, true);
    EXPECT_FALSE(change.wallOffset) << "still apart: the wall clock stays";
    EXPECT_FALSE(change.steady);
    change = Look(check, steady, wall, 1000, 1100, true);
    EXPECT_TRUE(change.steady) << "100 ms apart is agreement again";
}

TEST(ProgramClock, TheWallClockWithItsOffsetIsReadUntilTheSteadyOneIsPutBack)
{
    const ManualClock clock(5000);
    UseWallClock(-GetWallTimeMs() + 70);
    EXPECT_TRUE(UsesWallClock());
    EXPECT_EQ(GetTimeMs(), 70U);
    EXPECT_EQ(GetSteadyTimeMs(), 5000U);
    UseSteadyClock();
    EXPECT_FALSE(UsesWallClock());
    EXPECT_EQ(GetTimeMs(), 5000U);
}
