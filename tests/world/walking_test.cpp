/*
 * Checks walking from the key press to the server's answer: requests, acknowledgements, refusals,
 * obstacles, heights, pathfinding, following and the map's edge. A request queues a step and sends
 * a packet, RunLogic moves the player along tick by tick, and an acknowledgement lets the view
 * centre catch up. Tests that care about this order send the answers themselves, while the others
 * let Settle play a willing server. Packets pile up until TakeSentPackets removes them, so an
 * expectation on them covers what was sent since the last call.
 */
#include <gtest/gtest.h>

#include "sample_data/catalog.h"
#include "support/core/test_world.h"
#include "support/files/sample_folder.h"
#include "world/map/land_tile.h"
#include "world/objects/direction.h"
#include "world/walking/movement_rules.h"
#include "world/walking/pathfinder.h"

namespace {

constexpr TilePos kStart = SamplePlace::kStart;

struct Walking : testing::Test, TestWorld {
    Walking() : TestWorld(SampleDataFolder()) { StandAt(kStart, kEast); }

    void StandAt(TilePos position, int facing)
    {
        EnterAt(position);
        RestartWalking(position);
        // A request in the direction already faced is a step; in another direction it is a turn
        // first. Tests therefore choose the facing to fix what their first request does.
        player.direction = facing;
    }

    void Request(int direction, Pace pace = Pace::Walk) { RequestWalkStep(OctantOfDirection(direction), pace); }
    void Ack(int sequence) { ReceivePacket(BeginPacket(PacketId::WalkAck).U8(sequence).U8(1)); }

    /// Plays a server that grants every step, until the player rests. Gives the ticks that it took.
    int Settle()
    {
        // Answers go out before each tick, so the limit on unacknowledged steps does not hold up a
        // long path. Both the queue and the path must be empty, since a path may still have steps
        // to request when the queue runs dry.
        int ticks = 0;
        for (; !world.walk.queue.empty() || !world.pathWalker.path.empty(); ++ticks) {
            for (const Bytes& packet : TakeSentPackets()) {
                if (packet[0] == static_cast<int>(PacketId::WalkRequest))
                    Ack(packet[2]);
            }
            RunLogic();
            // A player that never rests makes the test fail here instead of hanging.
            if (ticks > 1000)
                throw std::runtime_error("The player never came to rest.");
        }
        return ticks;
    }

    void Walk(int direction, int steps)
    {
        for (int step = 0; step < steps; ++step) {
            Request(direction);
            Settle();
        }
    }

    CPlayerMobile& player = GetPlayer();
};

} // namespace

TEST_F(Walking, AStepIsShownAtOnceButTheCentreWaitsForTheAck)
{
    player.AddFastWalkKey(0x01020304);
    Request(kEast);
    // The packet holds the id, the direction, the sequence number and the fast walk key, which is
    // zero when none was added.
    EXPECT_EQ(TakeSentPackets(), Packets{Hex("02 02 00 01020304")});

    RunLogic(2);
    // Two of the four ticks of a walking step have passed, so the player is drawn halfway to the
    // next tile.
    EXPECT_EQ(player.stepOffset, (Point{11, 11}));
    RunLogic(2);
    EXPECT_EQ(player.Position(), StepFrom(kStart, kEast));
    EXPECT_EQ(GetViewCenter(), kStart);

    Ack(0);
    EXPECT_EQ(GetViewCenter(), player.Position());
    EXPECT_TRUE(world.walk.queue.empty());
    // The land at the far edge of the range around the new centre has to be loaded by now.
    EXPECT_NE(FindLandTile({kStart.x + 1 + kLandRange, kStart.y}), nullptr);
}

TEST_F(Walking, RunningAndRidingEachHalveAStep)
{
    const auto ticksOfSecondStep = [this](Pace pace) {
        Request(kEast, pace);
        Settle();
        Request(kEast, pace);
        return Settle();
    };
    // On foot a walking step takes 4 ticks and a running step 2, and running on a mount takes 1.
    // With stamina at 1, the mounted run is back to 2.
    EXPECT_EQ(ticksOfSecondStep(Pace::Walk), 4);
    EXPECT_EQ(ticksOfSecondStep(Pace::Run), 2);
    CreateItem(kItemSerialBit | 1, SampleArt::kHorseMount).AttachToMobile(player, kLayerMount);
    EXPECT_EQ(ticksOfSecondStep(Pace::Run), 1);

    player.stamina.current = 1;
    EXPECT_EQ(ticksOfSecondStep(Pace::Run), 2);
}

TEST_F(Walking, FifthStepWaitsForAnAck)
{
    for (int press = 0; press < 5; ++press)
        Request(kEast);
    // The fifth press is dropped, not saved for later: after the acknowledgement the one packet
    // sent is that of the new request, with sequence 4.
    EXPECT_EQ(TakeSentPackets().size(), 4u);

    RunLogic(16);
    Ack(0);
    Request(kEast);
    EXPECT_EQ(TakeSentPackets(), Packets{Hex("02 02 04 00000000")});
}

TEST_F(Walking, SequenceSkipsZeroWhenItWraps)
{
    world.walk.nextSequence = 255;
    Request(kSouth);
    Request(kSouth);
    // After 255 comes 1, because 0 is left to the first step after a restart.
    EXPECT_EQ(TakeSentPackets(), (Packets{Hex("02 04 FF 00000000"), Hex("02 04 01 00000000")}));
}

TEST_F(Walking, ARefusalPutsThePlayerBackAndEndsThePath)
{
    PathfindTo({kStart.x + 8, kStart.y, 0});
    RunLogic(6);
    EXPECT_EQ(TakeSentPackets().size(), 3u);
    // The refusal names sequence 0 while two later requests are still open, and it voids those as
    // well. The numbering starts again at 0, as the last request of this test shows.
    ReceivePacket(BeginPacket(PacketId::WalkReject).U8(0).U16(kStart.x).U16(kStart.y).U8(kSouth).U8(0));
    RunLogic(6);

    EXPECT_EQ(player.Position(), kStart);
    EXPECT_EQ(player.stepOffset, Point());
    EXPECT_TRUE(player.IsPlaced());
    Request(kSouth);
    EXPECT_EQ(TakeSentPackets(), Packets{Hex("02 04 00 00000000")});
}

TEST_F(Walking, AnAckOutOfOrderResynchronisesOnceAndBlocks)
{
    Request(kEast);
    Request(kEast);
    RunLogic(8);
    TakeSentPackets();
    // Both steps are already walked and number 0 is still awaited, so this answer asks for a
    // resync. The second wrong answer and the new request add no packet, because walking is now
    // blocked.
    Ack(1);
    Ack(77);
    Request(kEast);
    EXPECT_EQ(TakeSentPackets(), Packets{Hex("22 00 00")});

    RestartWalking();
    // Without an argument, the restart takes the player back to the view centre, which no
    // acknowledgement has moved.
    EXPECT_EQ(player.Position(), GetViewCenter());
    Request(kEast);
    EXPECT_EQ(TakeSentPackets().size(), 1u);
}

TEST_F(Walking, AnEarlyAckMarksTheStepAndFollowingWaitsForOne)
{
    Request(kEast);
    Request(kEast);
    RunLogic(4);
    ASSERT_EQ(world.walk.position, 1u);
    // Step 1 is still being walked, so its answer may come before that of step 0; it is noted in
    // the queue and does not block.
    Ack(1);
    EXPECT_FALSE(world.walk.blocked);
    EXPECT_TRUE(world.walk.queue.at(1).acknowledged);
    Settle();

    const TilePos from = player.Position();
    AddMobile(2, from + TilePos{3, 0, 0});
    ReceivePacket(BeginPacket(PacketId::Follow).U32(kPlayer).U32(2));
    Request(kEast);
    RunLogic(8);
    // While the server makes the player follow, a step is not shown ahead of its acknowledgement.
    // Eight ticks would otherwise be enough for two steps.
    EXPECT_EQ(player.Position(), from);
    Ack(TakeSentPackets().at(0)[2]);
    RunLogic(4);
    EXPECT_EQ(player.Position(), StepFrom(from, kEast));
}

TEST_F(Walking, AStepOfTheServerNeedsNoRequest)
{
    ApplyServerStep(kEast | kRunningBit);
    RunLogic(4);
    EXPECT_EQ(player.Position(), StepFrom(kStart, kEast));
    EXPECT_EQ(GetViewCenter(), player.Position());
    EXPECT_TRUE(TakeSentPackets().empty());
}

TEST_F(Walking, ObstaclesTurnThePlayerOrDeflectADiagonal)
{
    AddItem(kItemSerialBit | 1, SampleArt::kStoneWall, StepFrom(kStart, kSouth));
    // The wall to the south closes the diagonal, and the free neighbour to the east is taken
    // instead.
    EXPECT_EQ(ResolveStep(kSouthEast).direction, kEast);

    // The first press turns the player from east to south, and the second meets the wall.
    Walk(kSouth, 2);
    EXPECT_EQ(player.direction, kSouth);
    EXPECT_EQ(player.Position(), kStart);
}

TEST_F(Walking, WhatBlocksDependsOnWhoWalks)
{
    AddMobile(2, StepFrom(kStart, kEast));
    AddItem(kItemSerialBit | 1, SampleArt::kDoorSouth, StepFrom(kStart, kWest));
    // The result is an optional landing height, so a height of 0 still counts as a possible step.
    EXPECT_TRUE(CanStepFrom(kStart, kEast));
    EXPECT_FALSE(CanStepFrom(kStart, kWest));

    // One point below full stamina is enough to make the other mobile an obstacle.
    --player.stamina.current;
    EXPECT_FALSE(CanStepFrom(kStart, kEast));

    player.SetDead(true);
    EXPECT_TRUE(CanStepFrom(kStart, kEast));
    EXPECT_TRUE(CanStepFrom(kStart, kWest));

    StandAt(SamplePlace::kPierEnd, kEast);
    EXPECT_FALSE(CanStepTo(SamplePlace::kMooring, kEast));
}

TEST_F(Walking, ClimbsTheStairsSmoothlyAndComesDownAgain)
{
    StandAt(SamplePlace::kStairsFoot, kNorth);
    std::vector<int> heights;
    for (int step = 0; step < 5; ++step) {
        Request(kNorth);
        Ack(TakeSentPackets().at(0)[2]);
        for (int tick = 0; tick < 4; ++tick) {
            RunLogic();
            heights.push_back(player.drawZ);
        }
    }
    EXPECT_EQ(player.Position(), SamplePlace::kStairsTop);
    EXPECT_TRUE(std::ranges::is_sorted(heights));
    // Over the 20 recorded ticks the drawn height may rise by at most 2 per tick, so no stair
    // shows as a jump.
    EXPECT_EQ(std::ranges::adjacent_find(heights, [](int from, int to) { return to - from > 2; }), heights.end());

    // One press turns the player round, and the other five go down the five steps.
    Walk(kSouth, 6);
    EXPECT_EQ(player.Position(), SamplePlace::kStairsFoot);
}

TEST_F(Walking, LandsOnTheNearestSurfaceWithRoomAbove)
{
    constexpr GraphicId kBlock = 16000, kRamp = 16001;
    Tile(kBlock).flags = static_cast<std::uint32_t>(TileFlag::Impassable);
    Tile(kBlock).height = 20;
    Tile(kRamp).flags = static_cast<std::uint32_t>(TileFlag::Stairs);
    Tile(kRamp).height = 5;
    const TilePos east = StepFrom(kStart, kEast), west = StepFrom(kStart, kWest);
    AddItem(kItemSerialBit | 1, kBlock, east);
    AddItem(kItemSerialBit | 2, kRamp, west);

    const TilePos north = StepFrom(kStart, kNorth);
    EXPECT_EQ(CanStepTo(north + TilePos{0, 0, 10}, kNorth), 0);
    EXPECT_EQ(CanStepTo(east, kEast), std::nullopt);
    // The ramp can be stood on at half its height, 5 / 2 = 2 in whole numbers. From 0 the ground
    // is nearer, from 2 the ramp is.
    EXPECT_EQ(CanStepTo(west, kWest), 0);
    EXPECT_EQ(CanStepTo(west + TilePos{0, 0, 2}, kWest), 2);
}

TEST_F(Walking, FromAStairThePlayerReachesItsHeightFurtherUp)
{
    constexpr GraphicId kStair = 16000;
    constexpr GraphicId kLedge = 16001;
    Tile(kStair).flags = static_cast<std::uint32_t>(TileFlag::Surface) | static_cast<std::uint32_t>(TileFlag::Stairs);
    Tile(kStair).height = 6;
    Tile(kLedge).flags = static_cast<std::uint32_t>(TileFlag::Surface);
    AddItem(kItemSerialBit | 1, kStair, kStart);
    AddItem(kItemSerialBit | 2, kLedge, kStart + TilePos{1, 0, 11});
    AddItem(kItemSerialBit | 3, kLedge, kStart + TilePos{-1, 0, 12});

    // Half of the stair's height of 6 puts the player at 3. A ledge 8 above that can be reached,
    // one 9 above cannot.
    const TilePos onStair = kStart + TilePos{0, 0, 3};
    EXPECT_EQ(CanStepFrom(onStair, kEast), 11);
    EXPECT_FALSE(CanStepFrom(onStair, kWest));
}

TEST_F(Walking, ALongFallTakesLongerAndHurts)
{
    // A drop of 21 takes 6 ticks in place of the usual 4 and stays silent; one more unit takes 8
    // and brings the cry.
    for (const auto& [height, ticks, cry] : {std::tuple{21, 6, ""}, std::tuple{22, 8, "ouch!"}}) {
        StandAt({kStart.x, kStart.y, height}, kEast);
        Request(kEast);
        EXPECT_EQ(Settle(), ticks);
        EXPECT_EQ(player.z, 0);
        EXPECT_EQ(overhead.Over(player), cry);
    }
}

TEST_F(Walking, FindsAPathRoundTheInn)
{
    const TilePos behind{SamplePlace::kInn.Center().x, SamplePlace::kInn.top - 1, 0};
    StandAt({behind.x, SamplePlace::kInn.bottom + 1, 0}, kSouth);
    AddItem(kItemSerialBit | 1, SampleArt::kDoorSouth, SamplePlace::kInnDoor);
    // A search limit of 5 is too small for the way round the building, so the result is empty and
    // not a partial path.
    EXPECT_TRUE(FindPath(player.Position(), behind, 5, 0).empty());

    PathfindTo(SamplePlace::kInsideInn);
    PathfindTo(behind);
    Settle();
    EXPECT_EQ(overhead.Over(player), "Can't get there|Pathfinding!");
    EXPECT_EQ(player.Position(), behind);
}

TEST_F(Walking, APathEndsAtOnceNearTheGoalOrBesideAnOccupiedOne)
{
    EXPECT_EQ(FindPath(kStart, kStart + TilePos{1, 1, 0}, 500, 1), (std::vector<TilePos>{kStart}));

    const TilePos goal = kStart + TilePos{3, 0, 0};
    AddItem(kItemSerialBit | 1, SampleArt::kStoneWall, goal);
    EXPECT_TRUE(FindPath(kStart, goal, 500, 0).empty());
    // With an allowed distance of 1 the path may stop beside the walled goal, but it still needs a
    // large enough search limit.
    EXPECT_EQ(FindPath(kStart, goal, 500, 1).back(), (goal - TilePos{1, 0, 0}));
    EXPECT_TRUE(FindPath(kStart, goal, 2, 1).empty());
}

TEST_F(Walking, OnlyEveryNineteenthPathOfTheServerIsWalked)
{
    for (int request = 1; request <= 2 * 19; ++request) {
        // Clearing the path makes each check depend on its own request alone. Requests 19 and 38
        // are the two that leave a path.
        world.pathWalker.path.clear();
        PathfindToTile({kStart.x + 4, kStart.y, 0});
        EXPECT_EQ(world.pathWalker.path.empty(), request % 19 != 0);
    }
}

TEST_F(Walking, FollowsAMobileUntilThePlayerWalks)
{
    StartFollowing(AddMobile(2, {kStart.x + 2, kStart.y, 0}));
    // The same serial means the same mobile, now further off. The player stops one tile short of
    // it.
    AddMobile(2, {kStart.x + 6, kStart.y, 0});
    Settle();
    EXPECT_EQ(player.x, kStart.x + 5);

    WalkTowards(OctantOfDirection(kWest));
    EXPECT_EQ(overhead.Over(player), "Now following.|Stopped following.");
}

TEST_F(Walking, FollowingEndsWithTheFollowedMobile)
{
    StartFollowing(AddMobile(2, {kStart.x + 2, kStart.y, 0}));
    ReceivePacket(BeginPacket(PacketId::DeleteObject).U32(2));
    // A new mobile under the old serial must not be taken for the one that was followed.
    AddMobile(2, {kStart.x + 6, kStart.y, 0});
    Settle();
    EXPECT_EQ(player.Position(), kStart);
}

TEST_F(Walking, WrapsAtTheEdgeOfTheMapAndTakesTheWorldAlong)
{
    const TilePos seam = SamplePlace::kSeamIslet;
    StandAt(seam, kWest);
    const WeakHandle apple(&AddItem(kItemSerialBit | 1, SampleArt::kApple, {1, seam.y, 0}));

    Walk(kWest, 2);
    // The map is 5120 tiles wide, so two steps west from column 0 end at 5118. The apple moves
    // from 1 to 5121 to stay beside the player, and is shifted back on the return.
    EXPECT_EQ(player.Position(), (TilePos{5118, seam.y, 0}));
    EXPECT_EQ(GetViewCenter(), player.Position());
    ASSERT_TRUE(apple);
    EXPECT_EQ(apple->x, 5121);

    // One press turns, and three steps lead from 5118 over the seam to 1.
    Walk(kEast, 4);
    EXPECT_EQ(player.x, 1);
    ASSERT_TRUE(apple);
    EXPECT_EQ(apple->x, 1);
}
