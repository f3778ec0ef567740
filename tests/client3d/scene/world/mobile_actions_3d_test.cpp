#include "client3d/scene/world/mobile_actions_3d.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

constexpr BodyClass kMonster = 0;
constexpr BodyClass kAnimal = 2;
constexpr BodyClass kHuman = 3;
using Pairs = std::initializer_list<std::pair<int, int>>;

TEST(MobileActions3D, RidersRideByTheirMountsTable)
{
    struct Case {
        GraphicId graphic;
        int body;
        int action;
        int expected;
    };
    const Case cases[] = {
        {16051, 144, 23, 73}, {16051, 144, 29, 79}, {16045, 132, 24, 64}, {16038, 220, 25, 45},
        {16044, 171, 23, 53}, {16058, 187, 26, 86}, {16060, 791, 28, 98}, {16019, 200, 23, 23},
        {0, 191, 23, 63},     {16051, 144, 22, 22}, {16051, 144, 30, 30},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TranslateRidingAction(c.action, c.graphic, c.body), c.expected) << c.graphic << " " << c.action;
}

TEST(MobileActions3D, AModelOfAnotherKindPlaysItsOwnActions)
{
    const HeldItems none;
    HeldItems tool;
    tool.hasTwoHanded = true;
    tool.twoHandedAnimation = 700;
    HeldItems staff = tool;
    staff.twoHandedGrasp3 = true;
    HeldItems halberd;
    halberd.oneHandedAnimation = 613;
    HeldItems mace;
    mace.oneHandedAnimation = 651;

    // An animal body on a monster model.
    for (const auto& [from, to] : Pairs{{0, 0}, {1, 19}, {5, 4}, {6, 4}, {8, 2}, {12, 2}, {9, 17}, {10, 18}, {3, 1}})
        EXPECT_EQ(TranslateForModel(from, kAnimal, kMonster, none, false), to) << from;
    // A monster body on a human model, by what it holds.
    EXPECT_EQ(TranslateForModel(0, kMonster, kHuman, none, false), 0);
    EXPECT_EQ(TranslateForModel(0, kMonster, kHuman, tool, false), 1);
    EXPECT_EQ(TranslateForModel(0, kMonster, kHuman, staff, false), 38);
    EXPECT_EQ(TranslateForModel(5, kMonster, kHuman, none, false), 11);
    EXPECT_EQ(TranslateForModel(5, kMonster, kHuman, halberd, false), 12);
    EXPECT_EQ(TranslateForModel(5, kMonster, kHuman, tool, false), 13);
    EXPECT_EQ(TranslateForModel(5, kMonster, kHuman, mace, false), 19);
    EXPECT_EQ(TranslateForModel(19, kMonster, kHuman, staff, false), 39);
    EXPECT_EQ(TranslateForModel(17, kMonster, kHuman, none, false), 5);
    EXPECT_EQ(TranslateForModel(2, kMonster, kHuman, none, false), 21);
    // At war it guards, with both hands for a listed weapon.
    EXPECT_EQ(TranslateForModel(0, kMonster, kHuman, none, true), 15);
    EXPECT_EQ(TranslateForModel(17, kMonster, kHuman, none, true), 7);
    EXPECT_EQ(TranslateForModel(30, kMonster, kHuman, halberd, true), 8);
    EXPECT_EQ(TranslateForModel(2, kMonster, kHuman, none, true), 21);
    // The same kind plays the action as it is.
    EXPECT_EQ(TranslateForModel(9, kHuman, kHuman, none, true), 9);
}

TEST(MobileActions3D, TheIdleActionFollowsTheBodyTheMountAndTheHands)
{
    IdleContext idle;
    EXPECT_EQ(SelectActionForBody(idle), 4);
    idle.held.holdsCountingItem = true;
    EXPECT_EQ(SelectActionForBody(idle), 36);
    idle.held.countingItemGrasp3 = true;
    EXPECT_EQ(SelectActionForBody(idle), 37);
    idle.warMode = true;
    EXPECT_EQ(SelectActionForBody(idle), 7);
    idle.mounted = true;
    idle.mountGraphic = 16051;
    EXPECT_EQ(SelectActionForBody(idle), 75);
    for (const auto& [modelClass, expected] : Pairs{{0, 17}, {1, 3}, {2, 9}, {-1, 5}})
        EXPECT_EQ(SelectActionForBody({.modelClass = modelClass}), expected);
}

TEST(MobileActions3D, AMountMovesWithItsRider)
{
    EXPECT_EQ(GetMountModelAction(kMonster, false, 73), 0);
    EXPECT_EQ(GetMountModelAction(kMonster, false, 74), 19);
    EXPECT_EQ(GetMountModelAction(kMonster, false, 75), 1);
    EXPECT_EQ(GetMountModelAction(kAnimal, false, 23), 0);
    EXPECT_EQ(GetMountModelAction(kAnimal, false, 24), 1);
    EXPECT_EQ(GetMountModelAction(kAnimal, false, 25), 2);
    EXPECT_EQ(GetMountModelAction(kAnimal, true, 24), 19);
    EXPECT_EQ(GetMountModelAction(kHuman, false, 23), 2);
}

/// A townsman on the model clock, walking or running by its step counter.
struct Walker {
    MobileAnimator animator;
    AnimatorInput in{.modelClass = kHuman, .wanted = 4, .idle = 4, .requested = 4};

    Walker() { animator.Begin(4); }
    AnimatorCommand At(double now)
    {
        in.now = now;
        return animator.Update(in);
    }
    void Move(int action, int step)
    {
        in.wanted = in.requested = action;
        in.stepCounter = step;
        in.stepInProgress = true;
    }
};

TEST(MobileActions3D, AMobileWhoseStepsStopFallsBackToIdle)
{
    // Running: still running at 0.4 seconds without a step, standing after more than 0.5.
    Walker runner;
    runner.Move(2, 1);
    const AnimatorCommand run = runner.At(0.0);
    EXPECT_TRUE(run.start);
    EXPECT_EQ(run.action, 2);
    EXPECT_TRUE(run.loop);
    runner.in.stepInProgress = false;
    EXPECT_FALSE(runner.At(0.4).start);
    const AnimatorCommand stop = runner.At(0.51);
    EXPECT_TRUE(stop.start);
    EXPECT_EQ(stop.action, 4);
    // The stopped run is not taken up again until it steps again.
    EXPECT_FALSE(runner.At(0.6).start);
    runner.in.stepCounter = 2;
    EXPECT_EQ(runner.At(0.7).action, 2);

    // Walking with no step in progress stands at once, and resumes its cycle in phase when it steps again.
    Walker walker;
    walker.Move(0, 1);
    walker.At(1.0);
    walker.in.animationStart = 1.0;
    walker.in.stepInProgress = false;
    EXPECT_EQ(walker.At(1.25).action, 4);
    walker.in.stepCounter = 2;
    walker.in.stepInProgress = true;
    const AnimatorCommand resumed = walker.At(3.0);
    EXPECT_EQ(resumed.action, 0);
    EXPECT_TRUE(resumed.resume);
    EXPECT_DOUBLE_EQ(resumed.startTime, 3.0 - 0.25);

    // The player stops only when the world says so.
    Walker player;
    player.in.isPlayer = true;
    player.Move(2, 1);
    player.At(0.0);
    player.in.stepInProgress = false;
    EXPECT_FALSE(player.At(2.0).start);
}

TEST(MobileActions3D, AnActionPlaysOnceAndGivesWayToIdleWhenDone)
{
    Walker fighter;
    fighter.in.wanted = fighter.in.requested = 9; // a swing: in the looping set, but not sustained
    const AnimatorCommand swing = fighter.At(0.0);
    EXPECT_TRUE(swing.start);
    EXPECT_FALSE(swing.loop);
    EXPECT_FALSE(fighter.At(0.2).start);
    // Asked to stand again while it swings, it finishes the swing first.
    fighter.in.wanted = fighter.in.requested = 4;
    EXPECT_FALSE(fighter.At(0.3).start);
    fighter.in.currentDone = true;
    const AnimatorCommand stand = fighter.At(0.6);
    EXPECT_EQ(stand.action, 4);
    EXPECT_TRUE(stand.loop);
    EXPECT_EQ(fighter.animator.Previous(), 9);
    // A move cuts in at once.
    fighter.in.currentDone = false;
    fighter.in.wanted = fighter.in.requested = 9;
    fighter.At(0.7);
    fighter.Move(0, 5);
    EXPECT_EQ(fighter.At(0.8).action, 0);
}

} // namespace
