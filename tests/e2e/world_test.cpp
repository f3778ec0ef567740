/*
 * Moves the player about the test server's world and checks that the client's own state follows:
 * positions, known objects, corpses, light and weather. The tests change the server's scene or
 * send a packet, give the client time to hear of it, and then read the client's objects. Walking
 * goes through real key presses, so it also covers the queue of steps awaiting the server's
 * answer.
 */
#include <gtest/gtest.h>

#include "client_support/played_client.h"
#include "sample_data/catalog.h"
#include "world/map/map_state.h"
#include "world/objects/direction.h"
#include "world/objects/environment.h"
#include "world/objects/world_objects.h"
#include "world/walking/walk_queue.h"
#include "world/weather.h"

namespace {

constexpr TilePos kStart = SamplePlace::kStart;

struct PlayedWorld : testing::Test, PlayedClient {
    PlayedWorld() { LogIn(); }

    void StandAt(TilePos position, Direction facing)
    {
        // The facing is set before the teleport, so that the player arrives already turned.
        GetScene().Player().direction = facing;
        GetScene().Teleport(position);
        Wait(300);
    }

    void Walk(Key key, int steps)
    {
        for (int step = 0; step < steps; ++step) {
            PressKey(key);
            // Each step is settled before the next key, so steps never pile up in the queue. A
            // failed assertion leaves only this helper; the test that called it goes on to its own
            // checks.
            ASSERT_TRUE(WaitUntil([] { return WalkState::Get().queue.empty(); }));
        }
    }
};

} // namespace

TEST_F(PlayedWorld, ThePlayerClimbsTheInnsStairsAndTheTownIsLeftBehindAtTheSeam)
{
    const Serial door = Named("a door").serial;
    StandAt(SamplePlace::kStairsFoot, kNorth);
    Walk(Key::PageUp, 5);
    EXPECT_EQ(GetPlayer().Position(), SamplePlace::kStairsTop);
    // The door is still known here, so its absence after the next move is due to that move.
    EXPECT_NE(FindObjectBySerial(door), nullptr);
    Screenshot("world_upstairs");

    StandAt(SamplePlace::kSeamIslet, kWest);
    EXPECT_EQ(FindObjectBySerial(door), nullptr);
    Walk(Key::Home, 2);
    // Going west from x 0 comes in at the far edge: the first step leads to width - 1, the second
    // to width - 2.
    EXPECT_EQ(GetPlayer().x, MapState::Get().wrap.width - 2);
    EXPECT_EQ(GetViewCenter(), GetPlayer().Position());
    Screenshot("world_seam");
}

TEST_F(PlayedWorld, AStrayAcknowledgementStopsThePlayerUntilTheServerSaysWhere)
{
    StandAt(kStart, kEast);
    // Changed on the server only; the client still believes that it is at `kStart`.
    GetScene().Player().position = kStart + TilePos{0, 2, 0};
    GetScene().Send(BeginPacket(PacketId::WalkAck).U8(77).U8(1));
    Wait(300);
    EXPECT_EQ(server.Received(PacketId::WalkAck).size(), 1u);

    Walk(Key::PageDown, 1);
    // One step from the server's place gives (1, 2); a client that had kept its own would be at
    // (1, 0).
    EXPECT_EQ(GetPlayer().Position(), (kStart + TilePos{1, 2, 0}));
}

TEST_F(PlayedWorld, AMobileFallsAndLeavesItsCorpse)
{
    Scene& scene = GetScene();
    const TilePos spot = kStart + TilePos{2, -1, 0};
    const Serial wolf = scene.AddMobile({.name = "a wolf", .graphic = SampleBody::kWolf, .position = spot}).serial;
    const Serial corpse =
        scene.AddItem({.graphic = SampleArt::kCorpse, .position = spot, .amount = SampleBody::kWolf}).serial;
    scene.Send(BeginPacket(PacketId::DeathAction).U32(wolf).U32(corpse).U32(0));
    scene.Remove(*scene.Find(wolf));

    // The dying wolf lives on under its serial with `kDyingSerialBit` set, even though the server
    // has removed the wolf itself. It has to appear first, or the wait for its end would pass at
    // once.
    ASSERT_TRUE(WaitUntil([&] { return FindMobile(wolf | kDyingSerialBit) != nullptr; }));
    EXPECT_TRUE(WaitUntil([&] { return FindMobile(wolf | kDyingSerialBit) == nullptr; }));
    Wait(100);
    Screenshot("world_corpse");
    DoubleClick(PointOn(corpse));
    Wait(100);
    EXPECT_EQ(server.Received(PacketId::DoubleClick).size(), 1u);
}

TEST_F(PlayedWorld, NightFallsAndItSnowsUntilThePlayerIsMoved)
{
    GetScene().Send(BeginPacket(PacketId::GlobalLight).U8(24));
    GetScene().Send(BeginPacket(PacketId::Weather).U8(0).U8(40).U8(0));
    Walk(Key::PageDown, 3);
    EXPECT_NE(Environment::Get().globalLight, 0);
    // The packet gave 40 and the client keeps 80 particles, still there after three steps; only
    // the teleport below clears them.
    EXPECT_EQ(Weather::Get().particles.size(), 80u);
    Screenshot("world_snow");

    StandAt(SamplePlace::kInsideInn, kSouth);
    EXPECT_TRUE(Weather::Get().particles.empty());
}
