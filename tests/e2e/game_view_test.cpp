/*
 * Tests how mouse input on the game view turns into clicks, item drags, walking and moving the
 * view itself. Input goes in at screen points computed from objects or tiles, and results are read
 * from the packets received, the client's own objects and the server's scene. Timing matters
 * throughout, because a single click is held back until it can no longer become a double click.
 */
#include <gtest/gtest.h>

#include "client_support/played_client.h"
#include "sample_data/catalog.h"
#include "settings/game_window.h"
#include "world/objects/world_objects.h"

namespace {

constexpr TilePos kStart = SamplePlace::kStart;

struct GameView : testing::Test, PlayedClient {
    GameView()
    {
        server.characterListFlags = 0; // Without property lists, a click asks for the name.
        LogIn();
    }

    std::size_t Count(PacketId id) const { return server.Received(id).size(); }
};

} // namespace

TEST_F(GameView, TellsClicksDoubleClicksAndDragsApart)
{
    const Serial apple =
        GetScene()
            .AddItem({.name = "an apple", .graphic = SampleArt::kApple, .position = kStart + TilePos{2, 0, 0}})
            .serial;
    Wait(200);
    const Point at = PointOn(apple);
    server.received.clear();

    Click(at);
    // Nothing may be sent yet, since a second click could still follow.
    EXPECT_EQ(Count(PacketId::SingleClick), 0u);
    Wait(2 * kDoubleClickTime);
    EXPECT_EQ(Count(PacketId::SingleClick), 1u);

    DoubleClick(at);
    Wait(2 * kDoubleClickTime);
    EXPECT_EQ(Count(PacketId::DoubleClick), 1u);
    // Still 1: the two clicks of a double click must not also be sent as single ones.
    EXPECT_EQ(Count(PacketId::SingleClick), 1u);

    // Two quick clicks on two things are two clicks.
    Click(PointOn(GetPlayer().GetSerial()));
    Click(at);
    Wait(2 * kDoubleClickTime);
    EXPECT_EQ(Count(PacketId::DoubleClick), 1u);
    // One from before plus one for each of the two things clicked.
    EXPECT_EQ(Count(PacketId::SingleClick), 3u);

    Press(at);
    // Four pixels on both axes are still a shaky click; six on one axis are a drag, which lifts
    // the apple out of the client's world.
    MoveMouse(at + Point{4, 4});
    EXPECT_NE(FindObjectBySerial(apple), nullptr);
    MoveMouse(at + Point{0, 6});
    EXPECT_EQ(FindObjectBySerial(apple), nullptr);
}

TEST_F(GameView, TheRightButtonWalksAndItsDoubleClickFindsAPath)
{
    const Point east = PointOn(kStart + TilePos{3, 0, 0});
    Press(east, MouseButton::Right);
    Wait(1000);
    Release(east, MouseButton::Right);
    // Lets steps already under way finish, so the position is settled when it is read and when the
    // path's goal is aimed at.
    Wait(1000);
    EXPECT_GT(GetPlayer().x, kStart.x + 1);
    EXPECT_EQ(GetPlayer().y, kStart.y);

    // The first click's step scrolls the view under the cursor, so it must be a mere turn.
    const TilePos goal = kStart + TilePos{-1, 2, 0};
    // Worked out once, after the walk, and used for both clicks, because the view moves with the
    // player.
    const Point at = PointOn(goal);
    Click(at, MouseButton::Right);
    Click(at, MouseButton::Right);
    EXPECT_TRUE(WaitUntil([&] { return GetPlayer().Position() == goal; }));
    // The server must agree with the client's position, which may run ahead of it while walking.
    EXPECT_EQ(GetScene().Player().position, goal);
}

TEST_F(GameView, ItsEdgeDragsItAboutInsideTheWindow)
{
    // Makes the window larger than the view, so there is room to drag it.
    Post(ResizeEvent{{1000, 700}});
    Wait(200);
    // One pixel beyond the view's right side, so on its frame and not in the world.
    const Point edge = GetGameWindowOffset() + Point{GetGameWindowSize().width + 1, 300};
    Drag(edge, edge + Point{50, 350});
    // The edge was gripped at right + 1, so after 50 pixels the right side stands at edge.x + 49.
    // Downwards the drag asks for more than there is room for, and the view stops at the window's
    // bottom, 700.
    EXPECT_EQ(GetGameWindowRect().right, edge.x + 49);
    EXPECT_EQ(GetGameWindowRect().bottom, 700);
}
