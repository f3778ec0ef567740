/*
 * Runs effects, recorded sequences and rotated missile art in a small town, one update at a time,
 * without a real clock. Requests go in through the presenter or StartEffect, and the tests watch
 * the list of running effects and the actions of mobiles. While a sequence is being recorded,
 * effects and animations are stored instead of started, and they run in turn once it is played.
 */
#include <gtest/gtest.h>

#include "client2d/view/effects/rotated_art.h"
#include "client_support/drawn_town.h"
#include "sample_data/formats/records.h"
#include "world/objects/direction.h"

namespace {

constexpr TilePos kHere = SamplePlace::kStart;
// A tile step is 22 pixels each way on the screen: across, (5 + 5) * 22 = 220, and down, (5 - 5) *
// 22 = 0.
constexpr TilePos kThere{kHere.x + 5, kHere.y - 5, 0}; ///< 220 pixels to the right.

struct EffectsTest : testing::Test, DrawnTown {
    /// How many updates it takes until no effect is left.
    int RunOut()
    {
        int updates = 0;
        // The cap ends the loop when an effect never finishes; the count of 1000 then fails the
        // comparison.
        for (; !effects.running.empty() && updates < 1000; ++updates)
            UpdateEffects();
        return updates;
    }

    void Record(std::initializer_list<SequenceRecord> records, int repeatCount)
    {
        // False while another recording is open, so sequences cannot be nested.
        ASSERT_TRUE(presenter.BeginSequence());
        for (const SequenceRecord& record : records) {
            if (const auto* effect = std::get_if<EffectRequest>(&record))
                presenter.CreateEffect(*effect);
            else
                FindMobile(std::get<ActionRecord>(record).mobile)->PlayAnimation(std::get<ActionRecord>(record).action);
        }
        ASSERT_TRUE(presenter.PlaySequence(repeatCount));
    }

    /// The actions that a mobile starts until it has rested for a while.
    std::vector<int> WatchActions(CMobile& mobile)
    {
        std::vector<int> started;
        for (int pass = 0; pass < 100; ++pass) {
            // Frame 0 of pass 0 is seen only in the round in which an action starts, so each start
            // is noted once.
            if (mobile.action.running && mobile.action.frame == 0 && mobile.action.passes == 0)
                started.push_back(mobile.action.action);
            StepAnimations();
            UpdateEffects();
        }
        return started;
    }
};

TEST_F(EffectsTest, EachKindLastsAsLongAsItShould)
{
    const EffectEnd here{.position = kHere}, there{.position = kThere}, player{.mobile = kPlayer};
    // A missile that is already at its target ends after one update, and its explosion adds 13 at
    // a place or 9 on a mobile. Lightning needs a mobile. A fixed effect without a duration runs
    // for 256 updates. A missing mobile or a kind of 4 starts nothing.
    const struct {
        EffectRequest request;
        int updates;
    } cases[] = {
        {{.source = here, .target = there, .speed = 5}, 12},
        {{.source = here, .target = here}, 1},
        {{.source = here, .target = here, .explodes = true}, 1 + 13},
        {{.source = player, .target = player, .explodes = true}, 1 + 9},
        {{.kind = EffectKind::Lightning, .source = player}, 6},
        {{.kind = EffectKind::Lightning, .source = here}, 0},
        {{.kind = EffectKind::Fixed, .source = here, .graphic = 0xFFFF, .hue = 0xFFFFFFFF}, 256},
        {{.kind = EffectKind::Attached, .source = player, .graphic = SampleArt::kSparkle, .duration = 7}, 7},
        {{.kind = EffectKind::Attached, .source = {.mobile = 999}}, 0},
        {{.kind = EffectKind{4}, .source = player}, 0},
    };
    for (const auto& row : cases) {
        presenter.CreateEffect(row.request);
        // Draws each effect once, so that the wild graphic and hue also pass through the painting
        // code.
        ComposeFrame();
        EXPECT_EQ(RunOut(), row.updates) << "case " << &row - cases;
    }
}

TEST_F(EffectsTest, AMissileFollowsItsTargetAndGoesWithIt)
{
    CMobile& wolf = Spawn(SampleBody::kWolf, kThere, kSouth);
    const EffectRequest missile{
        .source = {kPlayer}, .target = {wolf.GetSerial()}, .graphic = SampleArt::kArrow, .speed = 5, .explodes = true};
    const WeakHandle arrow(StartEffect(missile));
    UpdateEffects();
    // The target moves in mid-flight, and the missile has to end at the new place.
    wolf.MoveTo({kHere.x, kHere.y + 6, 0});
    for (int update = 0; arrow && update < 50; ++update)
        UpdateEffects();
    // The arrow is gone and the one effect left is its explosion, one step above the wolf's
    // height.
    ASSERT_EQ(effects.running.size(), 1u);
    EXPECT_EQ(effects.running[0]->Position(), (TilePos{wolf.x, wolf.y, 1}));
    RunOut();

    StartEffect(missile);
    StartEffect({.kind = EffectKind::Attached, .source = missile.target});
    // Releasing the wolf removes both the missile that flies to it and the effect attached to it.
    wolf.Release();
    EXPECT_TRUE(effects.running.empty());
}

TEST_F(EffectsTest, ImagesWrapOrBounceThroughTheirRange)
{
    constexpr GraphicId kFirst = 100;
    // The tile's quality gives the number of images, here 100 to 102.
    Tile(kFirst).quality = 3;
    const auto run = [](bool reverse, bool bounce) {
        EffectImages images(
            {.kind = EffectKind::Fixed, .graphic = kFirst, .speed = 10, .reverse = reverse, .bounce = bounce});
        std::string shown;
        for (int i = 0; i < 7; ++i, images.Step())
            shown += static_cast<char>('0' + images.Current() - kFirst);
        return shown;
    };
    // Reversed, it still begins with the first image and then goes down from the last. Bouncing
    // shows each end once before it turns.
    EXPECT_EQ(run(false, false), "0120120");
    EXPECT_EQ(run(true, false), "0210210");
    EXPECT_EQ(run(false, true), "0121012");
}

TEST_F(EffectsTest, ASequencePlaysItsRecordsInTurnAndRepeats)
{
    CMobile& actor = SpawnPerson(kThere, kSouth);
    const ActionRecord bow{actor.GetSerial(), {.action = 32, .frameCount = 2}};
    const ActionRecord salute{actor.GetSerial(), {.action = 33, .frameCount = 2}};
    // Nothing has been recorded yet, so there is nothing to play.
    EXPECT_FALSE(presenter.PlaySequence(1));
    Record({EffectRequest{.kind = EffectKind::Fixed, .duration = 3}, bow, salute}, 2);
    EXPECT_EQ(effects.running.size(), 1u);
    // The first record, an effect of three updates, has to finish before the bow starts.
    EXPECT_FALSE(actor.action.running);
    EXPECT_EQ(WatchActions(actor), (std::vector{32, 33, 32, 33}));

    // A second sequence that takes the mobile over does not strand the first.
    Record({bow, EffectRequest{.kind = EffectKind::Fixed}}, 1);
    Record({salute}, 1);
    WatchActions(actor);
    // The fixed effect after the bow has started although the salute took the mobile over. It
    // lasts 256 updates, so it is still there after the 100 watched.
    EXPECT_EQ(effects.running.size(), 1u);
}

TEST_F(EffectsTest, ASequenceSkipsMobilesThatHaveGoneHoweverLongItIs)
{
    CMobile& actor = SpawnPerson(kThere, kSouth);
    presenter.BeginSequence();
    EXPECT_FALSE(presenter.BeginSequence());
    for (int i = 0; i < 500; ++i) {
        actor.PlayAnimation({.frameCount = 2});
        presenter.CreateEffect({.target = {actor.GetSerial()}});
    }
    // 1,000 records repeated 255 times, all for a mobile that is then released; one update has to
    // get past them all.
    presenter.PlaySequence(255);
    actor.Release();
    UpdateEffects();
    EXPECT_TRUE(effects.running.empty());
}

TEST(RotatedArt, AMissileThatPointsLeftPointsWhereItFlies)
{
    constexpr Pixel kTip = 5;
    RawPicture picture = RawPicture::Filled({21, 5}, 1);
    // Marks the three leftmost columns, so the unrotated picture points to the left.
    for (int i = 0; i < 15; ++i)
        picture.At(i % 3, i / 3) = kTip;
    const IndexedRecord record = EncodeStaticArt(picture);
    for (const Point way : {Point{9, 0}, Point{0, 9}, Point{0, -9}, Point{6, 6}, Point{-6, 6}}) {
        PixelBuffer page({40, 40});
        // Drawn at (10, 18), a picture of 21 by 5 has its middle at (20, 20). The tip lies 8 to 10
        // pixels from there, which takes in 9 along an axis and about 8.5 for (6, 6).
        DrawArtRotated(page.View(), {10, 18}, ArtImage(record.data), AngleFromVector(way.x, way.y), CopyPixelRow());
        EXPECT_EQ(page.View().Get(Point{20, 20} + way), kTip) << way.x << ',' << way.y;
    }
}

} // namespace
