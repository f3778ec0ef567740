/*
 * Moves mobiles through steps, actions, deaths and idling, and checks the state that is left. The
 * fixture loads the body types and places the player; a test then adds a mobile, or reports one as
 * the server would, and lets time pass. Steps, fidgeting and the turn at war are driven with
 * RunLogic, the frames of actions and deaths with Animate. A dying mobile is found under its
 * serial with kDyingSerialBit set, which frees the plain serial for a newcomer.
 */
#include <gtest/gtest.h>

#include "support/core/test_world.h"
#include "world/objects/direction.h"
#include "world/objects/movement_action.h"
#include "world/world_update.h"

namespace {

constexpr TilePos kHome = {100, 100, 0};
constexpr Serial kWalker = 5, kCorpse = 0x40000001;

struct Mobiles : TestWorld, testing::Test {
    Mobiles()
    {
        smallFolder.Write("mobtypes.txt", "400 HUMAN 0\n1 MONSTER 8\n200 ANIMAL 0\n");
        CMobTypeTable::LoadMobTypes();
        EnterAt(kHome);
    }

    void Report(TilePos position, std::uint8_t direction)
    {
        UpdateObjectFromServer(
            {.serial = kWalker, .graphic = kHumanBody, .position = position, .direction = direction});
    }

    static void Animate(int passes)
    {
        for (int i = 0; i < passes; ++i)
            StepAnimations();
    }
};

TEST_F(Mobiles, SlideIntoTheNextTileAndThenComeToRest)
{
    CMobile& walker = AddMobile(kWalker, kHome);
    Report({101, 99, 0}, kNorthEast);
    Report({101, 99, 0}, kNorthEast);
    EXPECT_EQ(walker.queuedMoves.size(), 1U);

    // This diagonal step is 44 pixels wide on screen and takes four ticks, so 11 go per tick. The
    // position is the new tile from the first tick on, but the walker stays in the cell of {101,
    // 100} until the offset is 0.
    for (const int offset : {33, 22, 11, 0}) {
        RunLogic();
        EXPECT_EQ(walker.Position(), (TilePos{101, 99, 0}));
        EXPECT_EQ(walker.stepOffset, (Point{offset, 0}));
        EXPECT_EQ(walker.Cell(), CellOfTile({101, offset != 0 ? 100 : 99}));
    }
    RunLogic(26);
    EXPECT_FALSE(walker.standing);
    RunLogic();
    EXPECT_TRUE(walker.standing);
}

TEST_F(Mobiles, JumpOverAGapAndOnTheFifthMove)
{
    CMobile& walker = AddMobile(kWalker, kHome);
    // Two tiles at once are no step, so no frames are left to slide. The low three bits of 0x7A
    // are 2; the higher ones must not reach the direction.
    Report({102, 100, 0}, 0x7A);
    RunLogic();
    EXPECT_EQ(walker.x, 102);
    EXPECT_EQ(walker.stepFramesLeft, 0);
    EXPECT_EQ(walker.direction, kEast);

    // Without a tick the four moves just wait. The fifth finds no room, so the walker jumps to 107
    // and the queue is emptied.
    for (int x = 103; x <= 106; ++x)
        Report({x, 100, 0}, kEast);
    EXPECT_EQ(walker.x, 102);
    Report({107, 100, 0}, kEast);
    EXPECT_EQ(walker.x, 107);
    EXPECT_TRUE(walker.queuedMoves.empty());
}

TEST_F(Mobiles, StepsTakeLongerDownADropAndLessAtARun)
{
    CMobile& walker = AddMobile(kWalker, {100, 100, 22});
    Report({101, 100, 0}, kEast | kRunningBit);
    Report({102, 100, 0}, kEast | kRunningBit);
    RunLogic();
    EXPECT_EQ(walker.GetStepFrames(), 8);
    // With the tick above, these seven complete the eight frames of the drop. The count is then
    // that of the second, level step.
    RunLogic(7);
    EXPECT_EQ(walker.GetStepFrames(), 2);

    walker.SetGraphic(1200);
    // Called for its side effect: asking for the frames turns graphic 1200 into 50.
    walker.GetStepFrames();
    EXPECT_EQ(walker.graphic, 50);
}

TEST_F(Mobiles, ActionsRepeatBounceAndEnd)
{
    CMobile& actor = AddMobile(kWalker, kHome);
    const auto framesOf = [&](const ActionAnimation& animation) {
        std::vector<int> frames;
        // One frame shows for delay + 2 passes, so each is sampled once: every 4 passes at a delay
        // of 2.
        for (actor.PlayAnimation(animation); actor.action.running; Animate(animation.delay + 2))
            frames.push_back(actor.GetActionFrame());
        return frames;
    };
    EXPECT_EQ(framesOf({.frameCount = 2, .delay = 2, .repeatCount = 2}), (std::vector{0, 1, 0, 1}));
    EXPECT_EQ(framesOf({.frameCount = 3, .bounce = true}), (std::vector{0, 1, 2, 1, 0}));
    EXPECT_EQ(framesOf({.frameCount = 3, .backward = true}), (std::vector{2, 1, 0}));
    EXPECT_EQ(static_cast<FakeObjectView&>(actor.View()).actionsEnded, 3);

    // PlayAnimation now starts nothing, so the loop above ends before its first sample.
    presenter.sequencing = true;
    EXPECT_TRUE(framesOf({.frameCount = 3}).empty());
}

TEST_F(Mobiles, DieIntoTheirCorpseWhileTheSerialIsReused)
{
    Report(kHome, kSouth);
    const WeakHandle<CMobile> victim = FindMobile(kWalker);
    CItem& corpse = AddItem(kCorpse, kCorpseGraphic, kHome, kHumanBody);
    victim->BeginDeath(kCorpse, false);
    EXPECT_EQ(victim->action.action, 22);
    EXPECT_EQ(FindCorpseForMobile(kWalker | kDyingSerialBit), &corpse);

    // The dying mobile no longer holds the plain serial, so this is a new object. The death ends
    // on the tenth pass, and must neither unregister the newcomer nor tell the windows that
    // kWalker is gone.
    CMobile& successor = AddMobile(kWalker, kHome);
    Animate(9);
    EXPECT_TRUE(victim);
    Animate(1);
    EXPECT_FALSE(victim);
    EXPECT_EQ(corpse.direction, kSouth + kFellBackwardsBit);
    EXPECT_TRUE(world.objects.corpseLinks.empty());
    EXPECT_EQ(FindMobile(kWalker), &successor);
    EXPECT_EQ(windows.Count("OnObjectDestroyed", kWalker), 0);
}

TEST_F(Mobiles, TwoDeathsUnderOneSerialEachEndTheirOwn)
{
    const WeakHandle<CMobile> first = &AddMobile(kWalker, kHome);
    first->BeginDeath(0, true);
    Animate(4);
    const WeakHandle<CMobile> second = &AddMobile(kWalker, kHome);
    second->BeginDeath(0, true);
    EXPECT_EQ(FindMobile(kWalker | kDyingSerialBit), second.Get());

    // The first death has now had 4 + 6 = 10 passes and ends; the second has had 6 and must live
    // on, though both use one dying serial.
    Animate(6);
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    second->Release();
    Animate(4);
    EXPECT_EQ(FindMobile(kWalker | kDyingSerialBit), nullptr);
}

TEST_F(Mobiles, MovementActionFollowsBodyAndPace)
{
    const std::pair<MovementState, ActionFrame> cases[] = {
        {{.body = 1, .frameCounter = 10, .running = true}, {19, 1}},
        {{.body = 200, .frameCounter = 6, .running = true}, {1, 2}},
        {{.body = 400, .frameCounter = 6, .standing = true}, {7, 0}},
        {{.body = 400, .frameCounter = 6, .running = true, .holdsLight = true}, {6, 6}},
        {{.body = 400, .frameCounter = 6, .mounted = true}, {23, 2}},
    };
    for (const auto& [state, expected] : cases)
        EXPECT_EQ(ComputeMovementAction(state), expected) << state.body;

    CMobile& walker = AddMobile(kWalker, kHome);
    walker.frameCounter = 6;
    EXPECT_EQ(GetFootstepSound(walker), 300);
    walker.SetFlags(kHiddenFlag);
    EXPECT_EQ(GetFootstepSound(walker), std::nullopt);
}

TEST_F(Mobiles, FidgetAfterAWhileButNotInACrowd)
{
    CMobile& idler = AddMobile(kWalker, kHome, 200);
    // With the idler and the player these 19 make 21 mobiles, a crowd. Releasing one leaves 20,
    // which is none.
    for (Serial serial = 100; serial < 119; ++serial)
        AddMobile(serial, kHome);
    RunLogic(1500);
    EXPECT_FALSE(idler.action.running);

    FindMobile(100)->Release();
    RunLogic(1500);
    EXPECT_TRUE(idler.action.action == 9 || idler.action.action == 10);
}

TEST_F(Mobiles, NotorietyFromAHundredSwitchesTheWording)
{
    CMobile& citizen = AddMobile(kWalker, kHome);
    citizen.SetNotoriety(101);
    EXPECT_FALSE(world.objects.usesNotorietyScale);
    // This question raises the flag; SetNotoriety(101) alone leaves it down.
    EXPECT_FALSE(citizen.IsHarmlessToAttack());
    EXPECT_TRUE(world.objects.usesNotorietyScale);
}

TEST_F(Mobiles, PlayerAtWarTurnsToTheTargetOnce)
{
    AddMobile(kWalker, {105, 97, 0});
    GetPlayer().direction = kEast;
    GetPlayer().warMode = true;
    GetPlayer().warTarget = kWalker;
    RunLogic(5);
    // The target is 5 tiles east and 3 north, hence direction 01. Five ticks send the turn once.
    EXPECT_EQ(TakeSentPackets(), std::vector<Bytes>{Hex("02 01 00 00000000")});
}

} // namespace
