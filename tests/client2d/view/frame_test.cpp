/*
 * Checks that repainting only the changed parts of the view gives the same pixels as painting all
 * of it, and that picking, land, actions and the death fade agree with what is on the screen. The
 * fixture composes a frame from the queued rectangles, copies it, invalidates the whole screen,
 * composes again and compares the two pictures. Random changes to the world and steps of the
 * player feed that comparison. The copy has to be made first, because both frames are drawn by the
 * same pipeline. A mismatch leaves two screenshots and the box of the differing pixels.
 */
#include <gtest/gtest.h>

#include "client2d/view/picking.h"
#include "client2d/view/views/drawable_view.h"
#include "client_support/drawn_town.h"
#include "platform/random.h"
#include "settings/game_window.h"
#include "settings/world_view_settings.h"
#include "support/pixels/screenshot.h"
#include "world/map/land_tile.h"
#include "world/object_actions.h"
#include "world/objects/action_animation.h"
#include "world/objects/direction.h"

namespace {

/// The box around the pixels in which two pictures differ.
Rect Difference(Surface a, Surface b)
{
    // Stays empty when the pictures are equal, which callers read as no difference.
    Rect box;
    const Rect& area = a.Clip();
    for (int y = area.top; y < area.bottom; ++y) {
        // Compares a row in one go, so that only differing rows are searched pixel by pixel. The
        // clip of the first picture is used for both, so both must cover the same area.
        if (std::equal(a.Address({area.left, y}), a.Address({area.left, y}) + area.Width(), b.Address({area.left, y})))
            continue;
        for (int x = area.left; x < area.right; ++x) {
            // The right and bottom edges are exclusive: differences at (3, 5) and (7, 6) give a
            // box from 3,5 to 8,7.
            if (a.Get({x, y}) != b.Get({x, y}))
                box = box.Union(Rect::At({x, y}, {1, 1}));
        }
    }
    return box;
}

struct Frames : testing::Test, DrawnTown {
    // Copies the frame into the fixture's own buffer, so that composing the next one cannot change
    // it. The result is a view of that buffer and holds only until the next call, which resets it.
    Surface KeepFrame()
    {
        const Surface frame = Frame();
        kept.Reset(frame.Clip().GetSize());
        kept.View().Copy({}, frame);
        return kept.View();
    }

    // Keeps the patched frame before invalidating; the other way round, two full repaints would be
    // compared and stale pixels would go unseen. It leaves a fully painted screen behind, so the
    // next comparison covers only what has changed since.
    testing::AssertionResult MatchesFullRepaint()
    {
        const Surface patched = KeepFrame();
        InvalidateWholeScreen();
        const Surface full = Frame();
        const Rect box = Difference(patched, full);
        if (box.IsEmpty())
            return testing::AssertionSuccess();
        SaveScreenshot("repaint_patched", patched);
        SaveScreenshot("repaint_full", full);
        return testing::AssertionFailure()
               << "stale pixels in " << box.left << ',' << box.top << " to " << box.right << ',' << box.bottom;
    }

    // A remainder, so the result is below count, and count must not be zero.
    int Roll(int count) { return random.Next() % count; }
    // Roll(13) is at most 12, so the tile lies up to six tiles from the player on each axis, at
    // the player's height.
    TilePos NearPlayer() { return {GetPlayer().x + Roll(13) - 6, GetPlayer().y + Roll(13) - 6, GetPlayer().z}; }

    /// One of everything that changes the picture.
    void DoSomething(int what)
    {
        constexpr GraphicId kThings[] = {SampleArt::kGold,       SampleArt::kApple,   SampleArt::kCampfire,
                                         SampleArt::kChairNorth, SampleArt::kRedLamp, SampleArt::kStoneWall};
        constexpr BodyId kBeasts[] = {SampleBody::kTroll, SampleBody::kHorse, SampleBody::kWolf};
        // Chosen anew on each call, and the player may be the one chosen.
        const auto mobiles = world.objects.mobiles.Snapshot();
        CMobile& someone = *mobiles[Roll(static_cast<int>(mobiles.size()))];
        // Dying and being nudged are kept from the player, whose movement belongs to the walk
        // under test, and from those already dying.
        const bool other = !someone.IsPlayer() && !someone.dying;
        const EffectEnd end{.mobile = someone.GetSerial()};
        // Twelve cases for fourteen values: 12 and 13 both reach the default, so 26 % 14 = 12
        // nudges someone too.
        switch (what % 14) {
        case 0:
            SpawnPerson(NearPlayer(), Roll(8));
            break;
        case 1:
            Spawn(kBeasts[Roll(3)], NearPlayer(), Roll(8));
            break;
        case 2:
            // The highlight remembers the serial of the latest thing dropped, and case 9 uses it
            // to take that thing away again.
            world.environment.highlights.itemUnderMouse = Drop(kThings[Roll(6)], NearPlayer(), 3).GetSerial();
            break;
        case 3:
            Dress(someone, {{Roll(2) ? SampleArt::kHorseMount : SampleArt::kStaff}});
            break;
        case 4:
            someone.PlayAnimation({.action = 9, .frameCount = 5});
            break;
        case 5:
            presenter.CreateEffect({.source = {.position = NearPlayer()},
                                    .target = end,
                                    .graphic = SampleArt::kFireball,
                                    .speed = 7,
                                    .explodes = true,
                                    .renderMode = 2});
            break;
        case 6:
            presenter.CreateEffect({.kind = Roll(2) ? EffectKind::Attached : EffectKind::Lightning,
                                    .source = end,
                                    .graphic = SampleArt::kSparkle,
                                    .duration = 9});
            break;
        case 7:
            world.environment.highlights.attackTarget = someone.GetSerial();
            someone.SetNotoriety(1 + Roll(6));
            break;
        case 8:
            if (other) {
                // The amount of a corpse carries the graphic of the body it shows, so the dead
                // figure and its corpse match.
                CItem& corpse = Drop(SampleArt::kCorpse, someone.Position(), someone.graphic);
                someone.BeginDeath(corpse.GetSerial(), Roll(2));
            }
            break;
        case 9:
            // The serial may outlive the thing, so the lookup can find nothing. The dice are
            // rolled only when it does find something.
            if (CItem* thing = FindObjectBySerial(world.environment.highlights.itemUnderMouse); thing && Roll(2))
                thing->Release();
            break;
        case 10:
            Drop(SampleArt::kChairWest, someone.Position());
            break;
        case 11:
            someone.SetFlags(Roll(2) ? kHiddenFlag : kWarModeFlag);
            break;
        default:
            if (other)
                Nudge(someone, Roll(8));
        }
    }

    RandomGenerator random;
    PixelBuffer kept;
};

TEST(DirtyRects, CoverWhatWasAddedOnceAndGiveUpWhenThereAreTooMany)
{
    constexpr Size kView{200, 150};
    RandomGenerator random;
    DirtyRects dirty;
    dirty.SetViewSize(kView);
    dirty.Clear();
    std::vector<Rect> added;
    // Positions from -20 and sizes from 1 to 40 give rectangles that stick out of the view, and
    // some that miss it altogether.
    for (int i = 0; i < 40; ++i) {
        added.push_back(Rect::At({random.Next() % 220 - 20, random.Next() % 170 - 20},
                                 {1 + random.Next() % 40, 1 + random.Next() % 40}));
        dirty.Add(added.back());
    }
    // A queue that had given up would hold one rectangle over the whole view and pass the loop
    // below without testing anything.
    ASSERT_GT(dirty.Rects().size(), 20u);
    for (Point p; p.y < kView.height; ++p.y) {
        for (p.x = 0; p.x < kView.width; ++p.x) {
            const auto holds = [p](const Rect& rect) { return rect.Contains(p); };
            const auto covered = std::ranges::count_if(dirty.Rects(), holds);
            // No pixel may lie in two rectangles, which would paint it twice, and a pixel in none
            // must not have been added. Covering a pixel that nobody added is allowed.
            ASSERT_TRUE(covered == 1 || (covered == 0 && std::ranges::none_of(added, holds)));
        }
    }

    // The large queue is for taking away a placement preview; afterwards the usual limit holds again.
    for (const std::size_t limit : {DirtyRects::kLimit, DirtyRects::kLargeLimit}) {
        dirty.Clear();
        dirty.AllowLarge(limit == DirtyRects::kLargeLimit);
        // Runs one past the limit: before each addition the queue holds exactly i rectangles, and
        // the last addition turns them into a single one as large as the view.
        for (std::size_t i = 0; i <= limit; ++i) {
            EXPECT_EQ(dirty.Rects().size(), i);
            // Single pixels two apart never touch and so cannot be joined: number 101 lies at (2,
            // 2). The view has room for 100 x 75 of them, so both limits must stay below 7500.
            dirty.Add(Rect::At({static_cast<int>(i % 100 * 2), static_cast<int>(i / 100 * 2)}, {1, 1}));
        }
        EXPECT_EQ(dirty.Rects().size(), 1u);
        EXPECT_EQ(dirty.Rects()[0], Rect::At({}, kView));
    }
    dirty.AllowLarge(false);
    dirty.Clear();
    for (std::size_t i = 0; i <= DirtyRects::kLimit; ++i)
        dirty.Add(Rect::At({static_cast<int>(i % 100 * 2), static_cast<int>(i / 100 * 2)}, {1, 1}));
    EXPECT_EQ(dirty.Rects().size(), 1u);
}

TEST_F(Frames, PatchedFramesEqualAFullRepaint)
{
    // Thirteen directions of twelve ticks make 156 ticks, so each of the fourteen values of
    // DoSomething comes up at least eleven times.
    const struct {
        TilePos start;
        std::vector<int> directions;
        int darkness;
    } walks[] = {
        {SamplePlace::kStart, {kWest, kNorthWest, kSouth, kSouthEast, kEast, kNorthEast}, 22},
        {SamplePlace::kStairsFoot, {kNorth, kNorth}, 0},
        {SamplePlace::kHilltop, {kSouthEast, kSouth, kSouthWest}, 9},
        {SamplePlace::kSeamIslet, {kWest, kEast}, 0},
    };
    WorldViewSettings::Get().useCircleTrans = true;
    int ticks = 0;
    for (const auto& walk : walks) {
        Teleport(walk.start);
        SetGlobalLight(walk.darkness);
        for (const int direction : walk.directions) {
            for (int tick = 0; tick < 12; ++tick, ++ticks) {
                // Asks for another step only when the last is done, so the player keeps walking
                // through the twelve ticks without piling up steps.
                if (world.walk.queue.empty())
                    StartStep(direction);
                DoSomething(ticks);
                // Always the nudge, so that figures also move on ticks whose own change is
                // something else.
                DoSomething(13);
                RunLogic();
                StepAnimations();
                UpdateEffects();
                // Leaving a frame out now and then scrolls a queue that is not empty.
                if (ticks % 5 != 0) {
                    ASSERT_TRUE(MatchesFullRepaint()) << "at tick " << ticks;
                }
            }
        }
        // A player who was blocked from the start would never have scrolled the view.
        ASSERT_NE(GetPlayer().Position(), walk.start);
        // Varies the conditions for the next walk: coloured lighting flips after each one, while
        // the update range and the small window first count for the second.
        WorldViewSettings::Get().coloredLighting = !WorldViewSettings::Get().coloredLighting;
        GetPlayer().SetUpdateRange(12);
        SetGameWindowSize(kSmallGameWindow);
    }
}

TEST_F(Frames, AFloodOfChangesIsPaintedToo)
{
    // Paints what is already waiting, so that the queue afterwards holds only what the drops add.
    Frame();
    // 19 x 19 = 361 apples are more than the queue takes, so it falls back to one rectangle.
    for (int x = -9; x <= 9; ++x)
        for (int y = -9; y <= 9; ++y)
            Drop(SampleArt::kApple, {SamplePlace::kStart.x + x, SamplePlace::kStart.y + y, 0});
    EXPECT_EQ(viewport.dirty.Rects().size(), 1u);
    EXPECT_TRUE(MatchesFullRepaint());
    // The comparison above has just painted everything and nothing has changed since, so composing
    // has to report that it did no work.
    EXPECT_FALSE(ComposeFrame()) << "a still world needs no painting";
}

TEST_F(Frames, PickingFindsAnObjectExactlyWhereItShows)
{
    Teleport(SamplePlace::kFreePlot);
    const TilePos spot{SamplePlace::kFreePlot.x + 3, SamplePlace::kFreePlot.y - 2, 0};
    // Each maker puts something on the same spot and returns the object that must be picked; the
    // loop releases that object before the next maker runs.
    const std::function<CItem&()> makers[] = {
        [&]() -> CItem& { return Drop(SampleArt::kChairEast, spot); },
        [&]() -> CItem& { return Drop(SampleArt::kApple, spot, 5); },
        [&]() -> CItem& { return Drop(SampleArt::kCorpse, spot, SampleBody::kWolf); },
        [&]() -> CItem& { return Spawn(SampleBody::kTroll, spot, kNorth); },
        [&]() -> CItem& {
            CMobile& rider = SpawnPerson(spot, kSouth);
            Dress(rider, {{SampleArt::kHorseMount}, {SampleArt::kStaff}});
            return rider;
        },
        [&]() -> CItem& {
            // Only the sitter is returned and released, so the chair stays on the spot. That is
            // why this maker comes last.
            Drop(SampleArt::kChairEast, spot);
            return SpawnPerson(spot, kEast);
        },
    };
    for (const auto& make : makers) {
        CItem& object = make();
        // The pixels that change with the object's hue are its own; shadows and what lies behind stay the same.
        const auto tint = [&](Pixel colour) {
            // This writes straight into the hue table, so the repaint has to be asked for.
            data.hues.entries[994].colours.fill(colour);
            InvalidateWholeScreen();
        };
        object.SetFlags(kHiddenFlag);
        GetPlayer().SetGraphic(987);
        tint(1);
        // The first tint needs a copy, since the second is drawn afterwards; the second can be
        // read in place.
        const Surface before = KeepFrame();
        tint(2);
        const Surface after = Frame();
        const Rect box = Difference(before, after).Grown(3);
        // The margin of three brings in points beside the object. The width rules out a run in
        // which the tint changed nothing and all points agreed trivially.
        ASSERT_GT(box.Width(), 10);
        for (Point p = box.Origin(); p.y < box.bottom; p.y += 3) {
            // Checks both ways: the object is picked where its pixels changed and not where they
            // stayed. Every second column of every third row is enough.
            for (p.x = box.left; p.x < box.right; p.x += 2)
                ASSERT_EQ(PickObjectAtPoint(p) == &object, before.Get(p) != after.Get(p))
                    << "object " << &make - makers << " at " << p.x << ',' << p.y;
        }
        object.Release();
    }
}

TEST_F(Frames, PickingFallsThroughToLandAndPassesOverWhatIsLifted)
{
    Teleport(SamplePlace::kFreePlot);
    const TilePos tile{SamplePlace::kFreePlot.x + 2, SamplePlace::kFreePlot.y, 0};
    CLandTile* land = FindLandTile({tile.x, tile.y});
    // The tile is still bare, so the general pick ends at the land, and with land ignored nothing
    // is left. This has to come before the chair is dropped.
    EXPECT_EQ(PickObjectAtPoint(ViewPointOf(tile)), land);
    EXPECT_EQ(PickLandTileAtPoint(ViewPointOf(tile)), land);
    EXPECT_EQ(PickObjectAtPoint(ViewPointOf(tile), {.ignoreLand = true}), nullptr);
    CItem& chair = Drop(SampleArt::kChairEast, tile);
    // The screen rectangle counts from the scrolled origin, so the scroll is subtracted to get a
    // point in the view. The chair has no pixel in this corner: an exact pick misses it and a pick
    // by rectangle finds it.
    const Point corner = chair.View().GetScreenRect().Origin() - GetViewScroll();
    EXPECT_EQ(PickObjectAtPoint(corner, {.ignoreLand = true, .byRectangle = true}), &chair);
    EXPECT_EQ(PickWorldObjectAt(corner, false), nullptr);
    EXPECT_EQ(PickWorldObjectAt(corner, true), &chair);

    // Looks at one tile from two places. From outside, what lies above it at 20 or higher is hit;
    // from inside the inn that is lifted away and the pick goes through to something lower.
    // Something must be under the point, as the result is used unchecked.
    const auto pickedZ = [&] { return PickObjectAtPoint(ViewPointOf(SamplePlace::kChair))->z; };
    Teleport(SamplePlace::kStart);
    EXPECT_GE(pickedZ(), 20);
    Teleport(SamplePlace::kInsideInn);
    EXPECT_LT(pickedZ(), 20);
}

TEST_F(Frames, LandFillsTheViewFromTheHill)
{
    Teleport(SamplePlace::kHilltop);
    for (const int direction : {kNorth, kWest, kSouth, kEast}) {
        StartStep(direction);
        StartStep(direction);
        for (int tick = 0; tick < 8; ++tick) {
            RunLogic();
            Frame();
            // While the view scrolls, no pixel may be left at 0, which would show as a gap in the
            // land.
            ASSERT_EQ(std::ranges::count(screen.Pixels(), 0), 0) << direction << ", " << tick;
        }
    }
}

TEST_F(Frames, AnActionLastsAsLongAsTheAnimationThatShowsIt)
{
    constexpr std::uint16_t kSlash = 9, kSlashFrames = 7;
    CMobile& fighter = SpawnPerson(NearPlayer(), kSouth);
    // Too few, too many, and none: the server's count gives way once the figure is measured.
    for (const std::uint16_t claimed : {2, 20, 0}) {
        fighter.PlayAnimation({.action = kSlash, .frameCount = claimed});
        EXPECT_EQ(fighter.action.frameCount, kSlashFrames) << claimed;
        std::vector<int> shown;
        // The limit of 100 passes ends the loop if the action never stops. A frame may stay for
        // several passes, so it is noted only when it changes.
        for (int pass = 0; pass < 100 && fighter.action.running; ++pass) {
            if (shown.empty() || shown.back() != fighter.action.frame)
                shown.push_back(fighter.action.frame);
            Frame();
            StepAnimations();
        }
        EXPECT_EQ(shown, (std::vector{0, 1, 2, 3, 4, 5, 6})) << claimed;
    }
    // A held pose counts as a single frame, whatever the length of the action it is taken from.
    fighter.SetPose(kSlash, 3);
    EXPECT_EQ(fighter.action.frameCount, 1);
}

TEST_F(Frames, DeathFadesToBlackAndThenRepaints)
{
    // No logic runs after this, so the world is the same in the first and last pictures and a
    // difference could only come from the fade.
    StartStep(kSouthEast);
    RunLogic(2);
    const Surface alive = KeepFrame();
    presenter.BeginDeathFade();
    // Of the 31 steps, the 15th reports the halfway point and the 31st the end; the others report
    // nothing.
    for (int step = 1; step <= 31; ++step) {
        EXPECT_TRUE(presenter.IsDeathFadeRunning());
        EXPECT_EQ(StepDeathFade(), step == 15   ? DeathFadeEvent::Halfway
                                   : step == 31 ? DeathFadeEvent::Finished
                                                : DeathFadeEvent::None);
    }
    EXPECT_FALSE(presenter.IsDeathFadeRunning());
    // Once the fade has ended the screen is still black. The frame composed next must bring back
    // the whole picture, not just parts that changed.
    DrawWorld(screen.View(), {});
    EXPECT_EQ(std::ranges::max(screen.Pixels()), 0);
    EXPECT_TRUE(Difference(alive, Frame()).IsEmpty());
}

} // namespace
