#include <gtest/gtest.h>

#include "client3d/shell/frame_pacer.h"

TEST(FramePacer, WaitsOutTheFrameWithoutCatchingUpAfterASlowOne)
{
    const Ticks start = 0xFFFFFFF0; // across the wrap
    FramePacer pacer(start);
    const std::pair<Ticks, Ticks> frames[] = {
        {1, 15},  // the first frame took 1 ms
        {33, 0},  // the second is due at 33; it ended on time
        {40, 10}, // the third is due at 50
        // The device waited for the display: nothing more to wait.
        {66, 0},
        // A slow frame starts the count again from its end.
        {200, 0},
        {201, 15},
    };
    for (const auto& [ended, wait] : frames)
        EXPECT_EQ(pacer.NextWait(start + ended), wait) << ended;
}

TEST(FramePacer, AClockThatGoesBackNeverMakesItWaitMoreThanAFrame)
{
    FramePacer pacer(100'000);
    EXPECT_EQ(pacer.NextWait(100'001), 15U);
    // The time stamps now come from a clock an hour behind.
    EXPECT_EQ(pacer.NextWait(100'001 - 3'600'000), 0U);
    EXPECT_EQ(pacer.NextWait(100'002 - 3'600'000), 15U);
}
