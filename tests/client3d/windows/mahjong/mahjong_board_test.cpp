/*
 * Feeds server packets to the mahjong module and checks how the board window follows them, and
 * which packets the player's clicks and drags send back. The fixture starts a game with one seated
 * player and one tile, then empties the list of sent packets so that a test sees only its own.
 * Tiles slide to their places over time, so tests call Settle before they rely on positions.
 * Positions are given relative to the board and converted to the screen for the mouse.
 */
#include <gtest/gtest.h>

#include "client3d/windows/login/message_boxes.h"
#include "client3d/windows/mahjong/mahjong_board.h"
#include "data/cliloc.h"
#include "data/language.h"
#include "mahjong/mahjong_module.h"
#include "support/core/mahjong_packets.h"
#include "support/pixels/screenshot.h"
#include "support3d/interface_fixture.h"

namespace {

// The module and the windows are members, so they exist before the constructor body delivers the
// packets that they have to handle.
struct MahjongBoard3D : InterfaceFixture, testing::Test {
    MahjongBoard3D()
    {
        InitLocalization("enu");
        EnterAt({100, 100, 0});
        ReceivePacket(BeginMahjongUpdate(25));
        ReceiveMahjongPlayer(kPlayer, 1);
        ReceiveMahjongTile(3, {{100, 300}, 1});
        Frame();
        TakeSentPackets();
    }

    // Looks the board up anew on each call, so no pointer is kept after the game has ended.
    CMahjongBoardGump& Board() const
    {
        CMahjongBoardGump* board = FindMahjongBoard();
        EXPECT_NE(board, nullptr);
        return *board;
    }

    Point OnScreen(Point local) const { return Board().ScreenPosition() + local; }

    /// Lets every slide end.
    void Settle()
    {
        // One step past the slide time, so the next frame finds the slide finished.
        Wait(CMahjongTileElement::kSlideTime + 1);
        Frame();
    }

    MahjongModule mahjong;
    KretdMahjongBoard windows;
};

} // namespace

TEST_F(MahjongBoard3D, TheBoardShowsTheTableAndOnlyTheActivePlayerGetsTheDealersControls)
{
    Settle();
    CMahjongBoardGump& board = Board();
    EXPECT_EQ(board.Tile(3)->x, 100);
    EXPECT_EQ(board.Tile(3)->y, 300);
    // The names run from the top seat round to the right one, so the player's own is the third.
    EXPECT_EQ(UniStrToUtf8(board.FindChildById(MahjongId::kFirstName + 2)->GetText()), "Ann");
    EXPECT_EQ(UniStrToUtf8(board.FindChildById(MahjongId::kFirstName + 1)->GetText()), "[---]");
    EXPECT_EQ(UniStrToUtf8(board.FindChildById(MahjongId::kFirstScore)->GetText()), "500");
    EXPECT_EQ(UniStrToUtf8(board.FindChildById(MahjongId::kFirstScore + 1)->GetText()), "----");
    EXPECT_TRUE(board.FindChildById(MahjongId::kDealerUi)->visible);

    // The same player is sent again with a different last argument, and the open board must hide
    // the controls without being rebuilt.
    ReceiveMahjongPlayer(kPlayer, 1, 2);
    EXPECT_FALSE(board.FindChildById(MahjongId::kDealerUi)->visible);
}

TEST_F(MahjongBoard3D, ATileDroppedOnItsOwnPlaceSendsNothingAndOneDroppedElsewhereIsSent)
{
    Settle();
    // The tile's corner is at (100, 300), so this grabs it 10 to the right and 15 below that.
    const Point tile = OnScreen({110, 315});
    Drag(tile, tile + Point{1, 4});
    EXPECT_EQ(TakeSentPackets(), Packets{});
    EXPECT_EQ(Board().Tile(3)->x, 100);

    // The drag distance is added to the tile's place: 100 + 40 = 140 and 300 - 50 = 250. The tile
    // stands there at once, before any answer from the server.
    Drag(tile, tile + Point{40, -50});
    const Packets sent = TakeSentPackets();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0][8], 0x17);
    EXPECT_EQ(Board().Tile(3)->x, 140);
    EXPECT_EQ(Board().Tile(3)->y, 250);
}

TEST_F(MahjongBoard3D, ATileThatTheServerMovesSlidesToItsPlaceOverOneSecond)
{
    Settle();
    ReceiveMahjongTile(3, {{300, 300}, 1});
    // Halfway through an even slide from 100 to 300 the tile is at 200.
    Wait(CMahjongTileElement::kSlideTime / 2);
    Frame();
    EXPECT_EQ(Board().Tile(3)->x, 200);
    Settle();
    EXPECT_EQ(Board().Tile(3)->x, 300);
}

TEST_F(MahjongBoard3D, ConfirmingTheRightClickQuestionLeavesTheGame)
{
    const Point empty = OnScreen({600, 40});
    Click(empty, MouseButton::Right);
    auto* box = dynamic_cast<CInterfaceMessageBox*>(state.topFront);
    ASSERT_NE(box, nullptr);
    // The right click only asks; the request to leave goes out when the first action runs.
    EXPECT_TRUE(TakeSentPackets().empty());
    box->firstAction(box);
    Frame();
    EXPECT_EQ(TakeSentPackets(), MahjongRequestOf("0006"));
    EXPECT_EQ(FindMahjongBoard(), nullptr);
    EXPECT_EQ(GetMahjongGame(), nullptr);
}

TEST_F(MahjongBoard3D, PointsDroppedOutsideTheSeatsSendNothingAndTheDraggerGoes)
{
    // The mouse is placed before the dragger opens, at a point that belongs to no seat.
    MoveTo(OnScreen({335, 335}));
    auto* dragger = OpenOnDesktop<CMahjongScoreDragger>(Board(), 100);
    Frame();
    EXPECT_EQ(state.draggedElement, dragger);
    dragger->OnLeftDragEnd();
    Frame();
    EXPECT_EQ(TakeSentPackets(), Packets{});
    // Compares addresses only, because the dragger may already be freed.
    EXPECT_EQ(FindTopLevelGumpById(nullptr, {0}) == dragger, false);
}

TEST_F(MahjongBoard3D, EveryMessageThatTheBoardShowsIsInTheSampleData)
{
    for (const MessageId number : {1062694, 1062700, 1062702, 1062705, 1062706, 1062707, 1062708, 1062710, 1062711,
                                   1062712, 1062713, 1062764, 1062765, 1062766, 1062767, 1062768, 1062769, 1062770}) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(GetClilocString(number, true).empty());
    }
}

TEST_F(MahjongBoard3D, TheBoardIsDrawnWithItsPanelAndTheTilesOnIt)
{
    // Larger than either game area: on a small screen the panel lies beyond its edge, where nothing is drawn.
    struct : InterfaceHost {
        Size ScreenSize() const override { return {1280, 1024}; }
    } screen;
    // The replacement host is a local object, so the old pointer is kept to be put back before the
    // test returns. The checks in between are EXPECTs, which let the test reach that line even
    // when they fail; an ASSERT would skip it.
    InterfaceHost* before = state.host;
    state.host = &screen;
    // Forces a redraw, since what was drawn earlier was limited to the smaller screen.
    Board().InvalidateSubtree();
    Settle();
    CMahjongBoardGump& board = Board();
    PixelBuffer picture({board.width, board.height});
    board.BlitTreeInto(picture.View(), {0, 0});
    SaveScreenshot("mahjong-board-3d", picture.View());
    const CElement* tile = board.Tile(3);
    // A pixel of 0 means nothing was drawn there. The point is the middle of the tile's upper
    // edge, two pixels down.
    EXPECT_NE(picture.View().Get({tile->x + tile->width / 2, tile->y + 2}), 0);
    EXPECT_NE(picture.View().Get({700, 40}), 0) << "the panel beside the board";
    state.host = before;
}
