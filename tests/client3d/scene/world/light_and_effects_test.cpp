/*
 * Checks how the 3D view's light level moves in time and how it becomes darkness, an overlay
 * colour, a lightning shake and a sway table. SetLightLevel sets only the target; Update brings
 * the shown level towards it from the clock, and Apply combines the shown level with the other
 * influences. Each test advances the manual clock before Update, mostly by ticks of 76 ms.
 * Lightning reaches the zoom through a pair of callbacks, so no real view is needed for it.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "support3d/town_3d.h"

namespace {

struct Light3DTest : testing::Test {
    ManualClock clock;
    Light3D light{nullptr};
};

TEST_F(Light3DTest, LevelsAreClampedAndTheShownLevelClimbsSlowlyUnlessFarOff)
{
    light.SetLightLevel(-5);
    EXPECT_EQ(light.TargetLevel(), 0);
    light.SetLightLevel(40);
    EXPECT_EQ(light.TargetLevel(), 31);

    light.SetLightLevel(5);
    int steps = 0;
    // At 1.25 levels a second, 5 levels take 4 seconds, about 53 ticks. The limit of 100 ends the
    // loop if the level stands still.
    for (; light.CurrentLevel() < 5.0F && steps < 100; ++steps) {
        clock.Advance(76);
        light.Update({});
    }
    EXPECT_NEAR(steps * 0.076, 4.0, 0.3) << "1.25 levels a second";
    // The shown level is about 5, so the gap is about 20.
    light.SetLightLevel(25);
    clock.Advance(76);
    light.Update({});
    EXPECT_EQ(light.CurrentLevel(), 25.0F) << "more than 8 away: at once";
}

TEST_F(Light3DTest, DarknessTakesThePersonalLightTheDarkNightsAndDeathIntoAccount)
{
    CSceneView view(10);
    light.SetCurrentLevel(20);
    struct Case {
        int personal;
        bool darkNights;
        bool dead;
        float darkness;
    };
    // From level 20, dark nights add 8. With a personal light of 10 they add nothing: the result
    // is 20 - 10 = 10, not 18. A light of 30 stops at 0 and does not go negative, and the dead see
    // no darkness.
    for (const Case c : {Case{0, false, false, 20}, Case{0, true, false, 28}, Case{10, true, false, 10},
                         Case{0, false, true, 0}, Case{30, false, false, 0}})
        EXPECT_EQ(light.Apply(&view, c.personal, c.dead, {.darkNights = c.darkNights}), c.darkness);
    // Without a view the answer is full darkness, whatever the current level.
    EXPECT_EQ(light.Apply(nullptr, 0, false, {}), 31);
    EXPECT_EQ(Light3D::OverlayColor(0), 0xFFFFFFFFU);
    EXPECT_EQ(Light3D::OverlayColor(31), Light3D::kDarkColor);
}

TEST_F(Light3DTest, TheNightDarkensWithTheLevelOnItsWayAndNotInWholeSteps)
{
    CSceneView view(10);
    light.SetCurrentLevel(15.5F);
    EXPECT_FLOAT_EQ(light.Apply(&view, 0, false, {}), 15.5F);
    const auto blue = [](DeviceColor colour) { return colour & 0xFFU; };
    const auto red = [](DeviceColor colour) { return (colour >> 16) & 0xFFU; };
    EXPECT_EQ(blue(Light3D::OverlayColor(15.5F)), 0xFFU);
    // Only red is compared, since blue stays at 255 here; the half level must fall strictly
    // between its neighbours.
    EXPECT_LT(red(Light3D::OverlayColor(15.5F)), red(Light3D::OverlayColor(15.0F)));
    EXPECT_GT(red(Light3D::OverlayColor(15.5F)), red(Light3D::OverlayColor(16.0F)));
}

TEST_F(Light3DTest, LightningShakesTheZoomForLittleMoreThanASecondAndThenPutsItBack)
{
    float zoom = 10.0F;
    int changes = 0;
    const ZoomAccess access{[&] { return zoom; },
                            [&](float value) {
                                zoom = value;
                                ++changes;
                            }};
    light.StartLightning(0xFFFF, {}, access);
    EXPECT_TRUE(light.IsLightningActive());
    light.StartLightning(0xFFFF, {}, access); // ignored while it runs
    // Twenty ticks are 1520 ms, the longest the shake may last; 16 changes at one a tick take 1216
    // ms.
    for (int tick = 0; tick < 20 && light.IsLightningActive(); ++tick) {
        clock.Advance(76);
        light.Update(access);
        EXPECT_NEAR(zoom, 10.0F, 1.0F);
    }
    EXPECT_FALSE(light.IsLightningActive());
    // Compared exactly: the old zoom is restored, not approached, so repeated lightning cannot
    // make it drift.
    EXPECT_EQ(zoom, 10.0F);
    EXPECT_GE(changes, 16);

    light.StartLightning(0xFFFF, {.screenShake = false}, access);
    EXPECT_FALSE(light.IsLightningActive());
}

TEST_F(Light3DTest, TheSwayTableSettlesAndWrapsItsPhase)
{
    for (int tick = 0; tick < 20; ++tick) {
        clock.Advance(76);
        light.Update({});
    }
    EXPECT_FLOAT_EQ(light.SwayStrength(), 1.1F);
    // A quarter and three quarters of the way through the period of 1000, where the sway leans to
    // opposite sides.
    EXPECT_GT(light.GetSwayValue(250), light.GetSwayValue(750));
    EXPECT_EQ(light.GetSwayValue(1000), light.GetSwayValue(0));
}

} // namespace
