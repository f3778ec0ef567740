/*
 * Plays the 2D client against the test server and judges the result mostly by the pixels in its
 * window. The fixture logs in on construction, so a test begins with the player in the world. It
 * then causes something with a spoken command, a packet or the mouse, and looks at the same patch
 * of the screen before and after. Comparing pixels exactly needs a patch where nothing else
 * changes; a sum of brightness serves where only darker or lighter matters.
 */
#include <gtest/gtest.h>

#include "client2d/ui/cursor.h"
#include "client2d/view/effects/effects.h"
#include "client2d/view/frame/viewport.h"
#include "client2d/view/world_picture.h"
#include "client_support/played_client.h"
#include "sample_data/catalog.h"
#include "settings/game_window.h"
#include "settings/help_settings.h"
#include "test_server/scene/features.h"
#include "world/objects/world_objects.h"

namespace {

struct Sights : testing::Test, PlayedClient {
    Sights() { LogIn(); }

    Surface Screen() { return GetWindow().screen.View(); }

    std::vector<Pixel> PixelsIn(const Rect& area)
    {
        PixelBuffer part(area.GetSize());
        // The negated origin moves the area's corner to (0, 0) of a buffer no larger than the
        // area: for `kQuietArea` the screen is copied at (-620, -100).
        part.View().Copy(-area.Origin(), Screen());
        return {part.Pixels().begin(), part.Pixels().end()};
    }

    int BrightnessOf(const Rect& area)
    {
        // Green alone stands for brightness. The sum grows with the area, so compare only sums
        // taken over the same rectangle.
        int sum = 0;
        for (const Pixel pixel : PixelsIn(area))
            sum += GreenOf(pixel);
        return sum;
    }
};

/// The shop's roof, over which nobody walks and nothing is written.
constexpr Rect kQuietArea{620, 100, 740, 190};

} // namespace

TEST_F(Sights, SnowFallsOverTheNightAndLeavesNoTrace)
{
    const int byDay = BrightnessOf(kQuietArea);
    Say(u".ride");
    Say(u".light");
    EXPECT_LT(BrightnessOf(kQuietArea), byDay * 3 / 4);
    // Taken once it is dark, so that the snow alone can make the difference below, and the end can
    // be compared pixel for pixel.
    const std::vector<Pixel> clear = PixelsIn(kQuietArea);

    Say(u".weather");
    EXPECT_TRUE(WaitUntil([&] { return PixelsIn(kQuietArea) != clear; }));
    Screenshot("sights_snow");
    Say(u".weather 0");
    EXPECT_TRUE(PixelsIn(kQuietArea) == clear);
}

TEST_F(Sights, AScriptedShowPlaysOneThingAfterAnother)
{
    // A reference to the live list, so the conditions below see effects come and go without asking
    // for it again.
    const auto& running = Effects::Get().running;
    Say(u".magic 2");
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(WaitUntil([] { return GetPlayer().action.running; }));
        // The size is tested first, so that an empty list is never indexed.
        ASSERT_TRUE(WaitUntil([&] { return running.size() == 1 && running[0]->IsAttached(); }));
        // The effect on the caster appears only once the caster's gesture is over.
        EXPECT_FALSE(GetPlayer().action.running);
        Screenshot("sights_sparks");
        ASSERT_TRUE(WaitUntil([&] { return running.size() == 1 && !running[0]->IsAttached(); }));
        Wait(100);
        Screenshot("sights_fireball");
        // The bolt does not wait for the fireball's explosion.
        ASSERT_TRUE(WaitUntil([&] { return running.size() == 2; }));
        Screenshot("sights_lightning");
    }
    EXPECT_TRUE(WaitUntil([&] { return running.empty(); }));
    EXPECT_FALSE(GetPlayer().action.running);
}

TEST_F(Sights, WhateverTheServerSendsTheFrameEqualsAFullRepaint)
{
    const auto compose = [] {
        PixelBuffer view(GetGameWindowSize());
        ComposeFrame();
        DrawWorld(view.View(), {});
        return view;
    };
    Press({330, 420}, MouseButton::Right);
    for (const std::u16string_view command : {u".light", u".magic", u".ride", u".season 3", u".cave", u".cave"}) {
        Say(command);
        for (int frame = 0; frame < 4; ++frame) {
            Wait(250);
            // The first picture comes from the client's own partial updates, the second from a
            // full repaint. No time passes between the two, or the world could move on and they
            // would differ for that reason.
            const PixelBuffer patched = compose();
            InvalidateWholeScreen();
            ASSERT_TRUE(std::ranges::equal(patched.Pixels(), compose().Pixels())) << frame;
        }
    }
}

TEST_F(Sights, UndergroundTheLandOverheadIsLeftOut)
{
    Say(u"=tp (1030 1036 18)");
    Screenshot("sights_hilltop");
    const Rect overhead = Rect::At({380, 40}, {40, 40});
    // Shows that something is drawn here above ground; without it, the zero in the cave would
    // prove nothing.
    EXPECT_GT(BrightnessOf(overhead), 0);

    Say(u".cave");
    Screenshot("sights_cave");
    EXPECT_EQ(BrightnessOf(overhead), 0);
    EXPECT_NO_THROW(PointOn(GetPlayer().GetSerial()));

    Say(u".cave");
    EXPECT_GT(BrightnessOf(overhead), 0);
}

TEST_F(Sights, DeathFadesTheViewOutAndThenAnswers)
{
    const int alive = BrightnessOf(kQuietArea);
    GetScene().Send(BeginPacket(PacketId::DeathScreen).U8(0));
    ASSERT_TRUE(WaitUntil([&] { return BrightnessOf(kQuietArea) < alive; }));
    // The scroll is noted while the view fades. The teleport that follows must not move the
    // picture until the fade has ended and the client has answered.
    const Point scroll = GetViewScroll();
    GetScene().Teleport(SamplePlace::kStart + TilePos{1, 0, 0});
    Wait(800);
    Screenshot("sights_fade");
    EXPECT_EQ(GetViewScroll(), scroll);
    EXPECT_LT(BrightnessOf(kQuietArea), alive / 4);
    EXPECT_TRUE(server.Received(PacketId::DeathScreen).empty());

    ASSERT_TRUE(WaitUntil([&] { return !server.Received(PacketId::DeathScreen).empty(); }));
    Wait(100);
    EXPECT_NE(GetViewScroll(), scroll);
    EXPECT_GT(BrightnessOf(kQuietArea), alive / 2);
}

TEST_F(Sights, PointingShowsNotorietyOnSittersAndInWarOnAnybody)
{
    Cursor::Get().war = {};
    Cursor::Get().peace = {};
    GetScene().Teleport(SamplePlace::kShore);
    const TilePos seat = SamplePlace::kShore + TilePos{-2, 1, 0};
    GetScene().AddItem({.name = "a chair", .graphic = SampleArt::kChairEast, .position = seat});
    const Serial sitter = AddPerson(GetScene(), "Sitter", {}, seat).serial;
    const Serial stander = AddPerson(GetScene(), "Stander", {}, seat + TilePos{0, -3, 0}).serial;
    Wait(12'000);

    const auto changesUnderMouse = [&](Serial mobile) {
        MoveMouse({400, 590});
        // One pixel grown by 3 on each side is a square of 7 by 7 around the mobile's point. Its
        // pixels are read with the mouse elsewhere, then with the mouse on its centre.
        const Rect middle = Rect::At(PointOn(mobile), {1, 1}).Grown(3);
        const std::vector<Pixel> before = PixelsIn(middle);
        MoveMouse(middle.Center());
        return PixelsIn(middle) != before;
    };
    EXPECT_TRUE(changesUnderMouse(sitter));
    Screenshot("sights_sitter");
    EXPECT_FALSE(changesUnderMouse(stander));
    // Set in the client directly. The same stander that did not change a moment ago now must, so
    // war mode alone makes the difference.
    GetPlayer().warMode = true;
    EXPECT_TRUE(changesUnderMouse(stander));
}

TEST_F(Sights, RestingOnAThingAsksForHelpOnce)
{
    const TilePos at = SamplePlace::kStart + TilePos{5, 0, 0};
    const Serial apple = GetScene().AddItem({.name = "an apple", .graphic = SampleArt::kApple, .position = at}).serial;
    HelpSettings::Get().popupHelpEnabled = true;
    Wait(200);
    MoveMouse(PointOn(apple));
    // Ends 100 ms before the request is due, so none may have been sent. The long wait after it
    // shows that further resting does not ask again.
    Wait(HelpSettings::Get().popupHelpPreDelay - 100);
    EXPECT_TRUE(server.Received(PacketId::PopupHelpRequest).empty());
    Wait(5000);
    EXPECT_EQ(server.Received(PacketId::PopupHelpRequest).size(), 1u);
}
