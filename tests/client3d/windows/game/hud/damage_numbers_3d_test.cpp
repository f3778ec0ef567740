/*
 * Tests the damage numbers that rise over a mobile, in the town's 3D view with the interface drawn
 * on top. Each test spawns a victim, draws a frame so that it has a place on the screen, and opens
 * numbers on its serial. Tick then moves the clock and redraws, which is when a number gets its
 * new height, opacity or end. The expected values follow from a life of 1500 milliseconds.
 */
#include <gtest/gtest.h>

#include "client3d/shell/window_families.h"
#include "client3d/windows/game/hud/damage_numbers_3d.h"
#include "client3d/windows/interface_gump.h"
#include "pixels/pixels_module.h"
#include "seam/object_view.h"
#include "support3d/interface_fixture.h"
#include "support3d/town_3d.h"
#include "world/objects/world_objects.h"

namespace {

/// The town in its 3D view, with the interface over it.
struct DamageNumbers : Town3D, testing::Test {
    DamageNumbers()
    {
        // The window families are registered and the display is set before the interface starts,
        // so both are in place when it does.
        RegisterWindowFamilies(state.registry);
        state.display = &display;
        InitInterfaceManager();
        Frame();
    }
    // The body of a destructor runs before the members are destroyed, so the interface shuts down
    // while its state and display still exist.
    ~DamageNumbers() override { ShutdownInterfaceManager(); }

    void Tick(Ticks duration)
    {
        Advance(duration);
        DrawInterface();
        // Numbers that ended during the draw are freed here, after the clock and the drawing have
        // had their turn.
        FreeClosedElements();
    }

    CMobile& Victim() { return Spawn(kHumanBody, {SamplePlace::kStart.x + 1, SamplePlace::kStart.y + 1, 0}, 0); }

    PixelsModule pixels;
    InterfaceState state;
    RecordingDisplay display;
};

} // namespace

TEST_F(DamageNumbers, ANumberRisesFromTheHeadFadesInItsSecondHalfAndGoesAfterOneAndAHalfSeconds)
{
    CMobile& victim = Victim();
    Frame();
    auto* number = OpenOnDesktop<CDamageNumber>(victim.GetSerial(), 17, 33);
    EXPECT_EQ(UniStrToUtf8(number->GetText()), "17");
    const ObjectView* picture = victim.FindView();
    ASSERT_NE(picture, nullptr);
    const Rect head = picture->GetScreenRect();
    EXPECT_EQ(number->anchor.x, (head.left + head.right) / 2);
    const int startY = number->y;

    Tick(600);
    // After 600 milliseconds the number is 20 pixels up, one pixel for each 30 milliseconds.
    EXPECT_EQ(number->y, startY - 20);
    EXPECT_FLOAT_EQ(number->motion.Opacity(), 1.0F);
    Tick(525);
    // The fade runs from 750 to 1500. At 600 + 525 = 1125 it is half done, hence an opacity of
    // 0.5.
    EXPECT_NEAR(number->motion.Opacity(), 0.5F, 0.01F);
    Tick(375);
    // At exactly 1500 the number is still there; one millisecond more removes it.
    ASSERT_EQ(GetDamageNumbers().size(), 1U);
    Tick(1);
    EXPECT_TRUE(GetDamageNumbers().empty());
}

TEST_F(DamageNumbers, ASecondNumberStartsThirtyBelowTheFirstUnlessThatTakesMoreThanAHundredPixels)
{
    CMobile& victim = Victim();
    Frame();
    auto* first = OpenOnDesktop<CDamageNumber>(victim.GetSerial(), 5, 33);
    Tick(100);
    auto* second = OpenOnDesktop<CDamageNumber>(victim.GetSerial(), 6, 33);
    // The bottom of the second number is placed 30 pixels below the top of the first, wherever
    // that has risen to by now.
    EXPECT_EQ(second->y + CDamageNumber::kHeight, first->y + 30);
    EXPECT_GT(second->motion.Offset(), 0);

    // The oldest number is the one to keep clear of; one far below the new one's start is not followed.
    first->anchor.y += 200;
    Tick(1);
    const auto* third = OpenOnDesktop<CDamageNumber>(victim.GetSerial(), 7, 33);
    EXPECT_EQ(third->motion.Offset(), 0);
}

TEST_F(DamageNumbers, TheNumbersPlaceFollowsTheViewsZoomAndItsRiseDoesNot)
{
    CMobile& victim = Victim();
    Frame();
    auto* number = OpenOnDesktop<CDamageNumber>(victim.GetSerial(), 5, 33);
    const Point centre = GetGameWindowScreenPos() + Point{view.GetViewSize().width / 2, view.GetViewSize().height / 2};
    const Point far = Point{number->x, number->y} - centre;
    view.SetZoom(view.GetMaxZoom() / 2);
    // Redraws without moving the clock, so the number does not rise and any change in its place
    // comes from the zoom.
    Tick(0);
    const Point near = Point{number->x, number->y} - centre;
    // Twice as far from the centre, give or take the number's own offsets, which are not zoomed.
    const int middle = number->width / 2 + 20;
    // Adding the offsets back gives the anchor, the only part that is scaled: one 30 pixels from
    // the centre must end up 60 away. Two pixels are allowed for rounding.
    EXPECT_NEAR(near.x + middle, 2 * (far.x + middle), 2);
    EXPECT_NEAR(near.y + number->height, 2 * (far.y + number->height), 2);
}
