/*
 * Drives the mahjong table as a player would, with the mouse and keys, and compares the requests
 * sent to the server with the expected bytes. Packets received from the server set up the seat,
 * the state of the player and the tiles. The fixture seats the player and throws away what was
 * sent meanwhile, so each test sees only its own requests. Checking for sent packets also empties
 * the list, so a check covers everything since the one before. Other tests read pixels to see
 * where tiles and scores are drawn.
 */
#include "client2d/ui/dialogs/text_window.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/ui/gump_screen.h"
#include "client2d/windows/mahjong/board_gump.h"
#include "client2d/windows/mahjong/mahjong_windows.h"
#include "client2d/windows/mahjong/piece_gumps.h"
#include "client2d/windows/mahjong/score_gumps.h"
#include "client2d/windows/mahjong/text_gump.h"
#include "client_support/window_test.h"
#include "mahjong/mahjong_module.h"
#include "support/core/mahjong_packets.h"
#include "world/objects/target_mode.h"

namespace {

constexpr GumpArtId kPanel = 11265, kPanelButton = 11390, kCheckBox = 9720, kConfirm = 249, kCancel = 243;
constexpr GumpArtId kThumb = 9780;
// A little longer than the second a tile takes to glide, so waiting this long leaves it at rest.
constexpr Ticks kGlide = 1100;

struct MahjongGumps : WindowTest {
    MahjongGumps()
    {
        EnterAt({100, 100, 0});
        // Large enough to show the whole board; the last test makes the screen smaller.
        RecreateGumpDC({900, 720});
        Sit(1);
    }

    static void Sit(int seat, int state = 1)
    {
        ReceivePacket(BeginMahjongUpdate(25));
        ReceiveMahjongPlayer(kPlayer, seat, state);
        // Drops whatever was sent while sitting down, so that it does not turn up in a later
        // comparison.
        TakeSentPackets();
    }

    // The table must be open, as the result is not checked for null.
    static CMahjongTableGump& Board() { return *FindGump<CMahjongTableGump>(); }
    static Point On(Point at) { return Board().LocalToScreen(at); }

    // Dragging upwards from the player's own score opens the amount window, and Enter confirms
    // what was typed. With an amount above zero, the points then hang on the mouse until the next
    // click.
    void TakePoints(std::u16string_view typed)
    {
        Drag(On({240, 510}), On({240, 490}));
        ASSERT_NE(FindGump<CMahjongScoreAmountGump>(), nullptr);
        Type(typed);
        PressKey(kGumpKeyEnter);
    }

    MahjongModule mahjong;
    MahjongWindows windows;
};

TEST_F(MahjongGumps, FromEverySeatATileIsDrawnInItsPlaceAndMovesInTableCoordinates)
{
    // Each time it is dragged 20 to the right and 10 down, as the player sees it.
    const struct {
        // The tile lies at (100, 200) on the table, 0064 00C8 in each request. Seat 1 sees the
        // table upright, so its drag adds (20, 10) and gives 0078 00D2. For seat 0, right is +y
        // and down is -x, which gives (90, 220) or 005A 00DC.
        Rect shown;
        const char* move;
    } kSeats[] = {
        {{200, 550, 230, 570}, "0017 07 01 01 00 00 0064 00C8 00 005A 00DC 00"},
        {{100, 200, 120, 230}, "0017 07 01 01 00 00 0064 00C8 00 0078 00D2 00"},
        {{440, 100, 470, 120}, "0017 07 01 01 00 00 0064 00C8 00 006E 00B4 00"},
        {{550, 440, 570, 470}, "0017 07 01 01 00 00 0064 00C8 00 0050 00BE 00"},
    };
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        const auto& [shown, move] = kSeats[seat];
        Sit(seat);
        ReceiveMahjongTile(7, {{100, 200}, 1});
        Wait(kGlide);
        const Surface screen = Screen();
        Rect drawn;
        // Looks 9 pixels beyond the expected place, so that a tile drawn too large or slightly off
        // is noticed. Whatever differs from the board's own picture is taken for the tile.
        for (int y = shown.top - 9; y < shown.bottom + 9; ++y)
            for (int x = shown.left - 9; x < shown.right + 9; ++x)
                if (screen.Get(On({x, y})) != Board().Picture().Get({x, y}))
                    drawn = drawn.Union(Rect::At({x, y}, {1, 1}));
        EXPECT_EQ(drawn, shown);

        // The few pixels beyond 20 and 10 do not show in the move that is sent.
        Drag(On(shown.Center()), On(shown.Center() + Point{22, 13}));
        EXPECT_EQ(TakeSentPackets(), MahjongRequestOf(move));
    }
}

TEST_F(MahjongGumps, ATileGlidesForASecondAndAClickDoesNotStopIt)
{
    ReceiveMahjongTile(7, {{100, 100}});
    Wait(kGlide);
    CMahjongTileGump& tile = Board().TileGump(7);
    const auto placeAfter = [&](Ticks time) {
        // Advances the clock and updates just this tile, so that the place can be checked at an
        // exact time.
        clock.Advance(time);
        tile.Update();
        return tile.Position();
    };

    ReceiveMahjongTile(7, {{500, 100}});
    // A quarter of the second covers a quarter of the 400 pixels: 100 + 100 = 200.
    EXPECT_EQ(placeAfter(250), (Point{200, 100}));
    ReceiveMahjongTile(7, {{200, 50}});
    // A new target starts a new glide from the place reached so far: a third of the 50 pixels is
    // 16.65, cut to 16, so 100 - 16 = 84.
    EXPECT_EQ(placeAfter(333), (Point{200, 84})) << "each step is cut towards where it started";
    Click(tile);
    // 333 + 700 ms is past the second, so the tile has arrived although it was clicked on the way.
    EXPECT_EQ(placeAfter(700), (Point{200, 50}));
    EXPECT_EQ(TakeSentPackets(), Packets{});
}

TEST_F(MahjongGumps, TheHigherTileTakesTheMouseAndADoubleClickFlipsItOnce)
{
    ReceiveMahjongTile(2, {{100, 100}}, 1);
    // Arrives later but lies lower than tile 2, so the order of arrival does not decide which one
    // is hit.
    ReceiveMahjongTile(9, {{100, 100}});
    Wait(kGlide);
    DoubleClick(On({110, 110}));
    EXPECT_EQ(TakeSentPackets(), MahjongRequestOf("0017 02 01 01 00 01 0064 0064 01 0064 0064 01"));
}

TEST_F(MahjongGumps, PointsGoToTheSideOnWhichTheyAreDropped)
{
    Sit(2);
    TakePoints(u"1209"); // The last digit would pass the score.
    Click(On({35, 200}));
    // The amount went out as 0x78 = 120, without the last digit typed.
    EXPECT_EQ(TakeSentPackets(), MahjongRequestOf("000A 01 00000078"));
    // The drag that picks up the points must not move the board along.
    EXPECT_EQ(Board().Position(), (Point{5, 32}));

    TakePoints(u"5");
    // One pixel to the left of the spot that counted above. Nothing is taken from the sent packets
    // until the end, so the last check covers this click and the empty amount too.
    Click(On({34, 200}));
    TakePoints(u"");
    EXPECT_EQ(FindGump<CMahjongScoreDragGump>(), nullptr);

    TakePoints(u"5");
    ReceivePacket(BeginMahjongUpdate(26));
    // Given in screen coordinates: with the board at (5, 32) this was the point (55, 198) on it.
    // The update above has ended the carrying, so the click sends nothing.
    Click({60, 230});
    EXPECT_EQ(FindGump<CMahjongScoreDragGump>(), nullptr);
    EXPECT_EQ(TakeSentPackets(), Packets{});
}

TEST_F(MahjongGumps, ThePanelAndTheMarkersAreForTheActivePlayer)
{
    CGump& panel = ChildWithArt(Board(), kPanel);
    Click(ChildWithArt(panel, kPanelButton));
    EXPECT_EQ(TakeSentPackets(), MahjongRequestOf("000C"));
    Click(ChildWithArt(panel, kCheckBox));
    EXPECT_EQ(TakeSentPackets(), MahjongRequestOf("0011 00000001"));

    Click(panel.LocalToScreen({60, 210}));
    Click(panel.LocalToScreen({60, 300}));
    // The clicks on the panel start the choice of a side; the next click on the board answers it
    // and ends the mode.
    EXPECT_TRUE(IsTargetMode());
    Click(On({300, 80}));
    EXPECT_FALSE(IsTargetMode());
    EXPECT_EQ(TakeSentPackets(), MahjongRequestOf("0010 03"));

    // In this state the player is not the active one: the panel is hidden and the wall break
    // marker stays at (200, 200) when dragged.
    ReceiveMahjongPlayer(kPlayer, 1, 2);
    Drag(On({210, 210}), On({100, 100}));
    EXPECT_FALSE(panel.IsShown());
    EXPECT_EQ(ShownChildren<CMahjongWallBreakGump>(Board())[0]->Position(), (Point{200, 200}));
    EXPECT_EQ(TakeSentPackets(), Packets{});
}

TEST_F(MahjongGumps, AClickOnTheBoardAnswersNoTargetThatTheServerAskedFor)
{
    ReceivePacket(BeginPacket(PacketId::Target).Append(Hex("00 00000011 01")));
    Click(On({300, 80}));
    // The same click ends a choice that the panel started. This one came from the server, so it
    // stays open and nothing is sent.
    EXPECT_TRUE(IsTargetMode());
    EXPECT_EQ(TakeSentPackets(), Packets{});
}

TEST_F(MahjongGumps, AnyPlayersClickBringsTheWallBreakAndATileToTheFront)
{
    ReceiveMahjongTile(7, {{300, 300}});
    Wait(kGlide);
    CMahjongTileGump& tile = Board().TileGump(7);
    CMahjongWallBreakGump& wallBreak = *ShownChildren<CMahjongWallBreakGump>(Board())[0];
    // The last child is the one in front.
    const auto front = [&] { return Board().Children().back().get(); };
    for (const int state : {0, 2}) {
        SCOPED_TRACE(state);
        ReceiveMahjongPlayer(kPlayer, 1, state);
        // Puts the wall break marker back in front, undoing the order left by the round before.
        Board().Restack();
        ASSERT_EQ(front(), &wallBreak);
        // Falls on the tile at (300, 300), while the click at (205, 205) below falls on the marker
        // at (200, 200).
        Click(On({310, 310}), MouseButton::Right);
        EXPECT_EQ(front(), &tile);
        // Only a seated player turns it.
        EXPECT_EQ(TakeSentPackets().size(), state == 0 ? 0U : 1U);
        Click(On({205, 205}));
        EXPECT_EQ(front(), &wallBreak);
        EXPECT_EQ(TakeSentPackets(), Packets{});
    }
}

TEST_F(MahjongGumps, LeavingIsAskedAboutAndMayBeCancelled)
{
    Click(On({80, 80}), MouseButton::Right);
    Click(ChildWithArt(Board(), kCancel));
    // The board still takes updates after the question was cancelled, and no question window may
    // be left on it.
    ReceiveMahjongTile(7, {{100, 100}});
    EXPECT_TRUE(ShownChildren<CTextWindow>(Board()).empty());

    Click(On({80, 80}), MouseButton::Right);
    Click(ChildWithArt(Board(), kConfirm));
    EXPECT_EQ(FindGump<CMahjongTableGump>(), nullptr);
    EXPECT_EQ(TakeSentPackets(), MahjongRequestOf("0006"));
}

TEST_F(MahjongGumps, TheJournalIsHeldOnceScrolledUntilTheJumpButtonIsPressed)
{
    CMahjongTextGump& text = *ShownChildren<CMahjongTextGump>(Board())[0];
    // Tells the window of each line by hand and returns the number of the first entry it shows,
    // which reveals whether the view has moved.
    const auto addLines = [&](int count) {
        for (int i = 0; i < count; ++i) {
            AddJournalEntry("Pung!", 0);
            text.OnJournalLineAdded(Journal::Get().entries.back());
        }
        return text.FirstShownEntry()->number;
    };
    const auto newest = addLines(60);
    EXPECT_EQ(addLines(1), newest + 1);

    // Pulls the thumb to the top. From here on new lines must not move the view away from the
    // oldest entry.
    Drag(Middle(ChildWithArt(text, kThumb)), text.LocalToScreen({305, 0}));
    const auto oldest = Journal::Get().entries.front().number;
    EXPECT_EQ(addLines(1), oldest);

    text.OnLButtonDown({300, 300});
    // The button is held for four frames, which scrolls on by 20 lines.
    RunFrames(4);
    text.OnLButtonUp({300, 300});
    EXPECT_EQ(addLines(1), oldest + 20);

    Click(text.LocalToScreen({310, 315}));
    // Follows the end again. Four single lines were added since the newest was noted, hence + 4.
    EXPECT_EQ(addLines(1), newest + 4);
}

TEST_F(MahjongGumps, TheFarSeatsScoresAreTheNearOnesTurnedRoundAndSetOffALittle)
{
    const MahjongGame empty(1);
    const PixelBuffer picture({kMahjongBoardSide, kMahjongBoardSide});
    DrawMahjongScores(picture.View(), empty);
    // The box around the pixels painted inside an area; empty if there are none.
    const auto drawn = [&](Rect area) {
        Rect found;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (picture.View().Get({x, y}) != kTransparent)
                    found = found.Union(Rect::At({x, y}, {1, 1}));
        return found;
    };
    const Size stick = GetGumpArtSize(11321);
    const int sticks = 3 * stick.width, labelStart = 234 + 4 * stick.width, labelLength = 177, deep = 30;
    const int far = kMahjongBoardSide;
    // Where the left and bottom seats' sticks and labels lie, and how far the right and top ones stand off the places
    // that would mirror them exactly.
    const struct {
        Rect near;
        Point offset;
    } kCases[] = {
        {{152, 235, 152 + stick.height, 235 + sticks}, {-1, -1}},
        {{235, far - 152 - stick.height, 235 + sticks, far - 152}, {-1, 0}},
        {{152, labelStart, 152 + deep, labelStart + labelLength}, {0, -2}},
        {{labelStart, far - 152 - deep, labelStart + labelLength, far - 152}, {-2, 0}},
    };
    for (const auto& [nearArea, offset] : kCases) {
        const Rect near = drawn(nearArea);
        ASSERT_FALSE(near.IsEmpty());
        // A half turn swaps opposite edges: what was the right edge, measured from the far side,
        // becomes the left one. The offset then moves the result to where the other seat really
        // draws.
        const Rect mirrored = Rect{far - near.right, far - near.bottom, far - near.left, far - near.top}.Moved(offset);
        // Searches three pixels further out, so that a drawing that is too large or misplaced is
        // not cut to the expected size.
        EXPECT_EQ(drawn(mirrored.Grown(3)), mirrored) << nearArea.left << ", " << nearArea.top;
    }
}

TEST_F(MahjongGumps, TheBoardIsCutAtTheEdgesOfASmallScreen)
{
    // Puts the left and top edges outside as well, so that cutting is tested on all four sides.
    Board().MoveTo({-20, -30});
    const Surface large = Screen();
    // Copied because the screen is made anew in each round below. Each small screen must then
    // equal the top left part of the large one.
    const PixelBuffer whole(large.Clip().GetSize());
    whole.View().Copy({}, large);
    for (const Size size : {Size{640, 480}, Size{800, 600}}) {
        RecreateGumpDC(size);
        const Surface screen = Screen();
        for (int y = 0; y < size.height; ++y)
            ASSERT_TRUE(
                std::equal(screen.Address({0, y}), screen.Address({size.width, y}), whole.View().Address({0, y})));
    }
}

} // namespace
