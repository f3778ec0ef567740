/*
 * Drives the mahjong game through server packets and player actions, and checks its state, the
 * calls its board receives and the requests it sends. The fixture enters the world and opens a
 * game before each of its tests. Places are seen from the player's own seat, so many expected
 * numbers are server coordinates turned by quarter turns. The last two tests need no game and
 * check the geometry of the table alone.
 */
#include <gtest/gtest.h>

#include "support/core/fake_mahjong_ui.h"
#include "support/core/mahjong_packets.h"
#include "support/core/test_world.h"

namespace {

struct Mahjong : testing::Test, TestWorld {
    Mahjong()
    {
        EnterAt({100, 100, 0});
        ReceivePacket(BeginMahjongUpdate(25));
        // Drops what entering and opening sent, so that a test compares only its own packets.
        TakeSentPackets();
    }

    // Only for use while a game is open: the pointer is not checked.
    static MahjongGame& Game() { return *GetMahjongGame(); }

    // Members exist before the constructor's body runs, so the module and the board are there when
    // the first packet arrives.
    MahjongModule mahjong;
    FakeMahjongUi board;
};

TEST_F(Mahjong, OpeningAgainLeavesTheOldGameButTheServersCloseIsNotAnswered)
{
    // A close for another table, 0x40000078, leaves the open one alone.
    ReceivePacket(BeginMahjongUpdate(26, 0x40000078));
    ASSERT_NE(GetMahjongGame(), nullptr);

    ReceivePacket(BeginMahjongUpdate(25, 0x40000078));
    EXPECT_EQ(TakeSentPackets(), Packets{Hex("DA 0009 40000077 0006")});
    // This record is for the table just left, 0x40000077, so the new game must not take it in.
    ReceiveMahjongPlayer(kPlayer, 1);
    EXPECT_EQ(Game().FindLocalPlayer(), nullptr);

    ReceivePacket(BeginMahjongUpdate(26, 0x40000078));
    ReceiveMahjongTile(0, {});
    EXPECT_EQ(GetMahjongGame(), nullptr);
    EXPECT_EQ(TakeSentPackets(), Packets{});
    // Once for the game that was replaced and once for the one the server closed.
    EXPECT_EQ(board.Count("CloseBoard"), 2);
}

TEST_F(Mahjong, AListTurnsEverySeatEvenWhenTheOwnComesLast)
{
    ReceiveMahjongPlayer(9, 2);
    ReceivePacket(
        BeginMahjongUpdate(2).U16(2).Append(MahjongPlayerRecord(7, 0)).Append(MahjongPlayerRecord(kPlayer, 3)));
    // Seats count on from the player's own, modulo four: with the own seat at 3, seat 0 becomes (0
    // - 3) mod 4 = 1, the right. Player 9 is gone because a list replaces everyone.
    EXPECT_EQ(Game().FindLocalPlayer()->seat, kOwnSeat);
    EXPECT_EQ(Game().FindPlayerBySerial(7)->seat, kRightSeat);
    EXPECT_EQ(Game().FindPlayerBySerial(9), nullptr);

    ReceiveMahjongPlayer(8, 0);
    EXPECT_EQ(Game().FindPlayerBySeat(kRightSeat)->serial, 8u);
    EXPECT_EQ(Game().FindPlayerBySerial(7), nullptr);
}

TEST_F(Mahjong, ChangingSeatsTurnsThePiecesAndTheOtherPlayers)
{
    ReceiveMahjongPlayer(kPlayer, 1);
    ReceiveMahjongPlayer(7, 2);
    ReceiveMahjongTile(3, {{0, 300}, 1});
    ReceivePacket(BeginMahjongUpdate(5).Append(Hex("00000101 03 05 02 0064 0032 01 000A 0014")));

    ReceiveMahjongPlayer(kPlayer, 0);
    // Going from seat 1 to seat 0 turns the table by a quarter: the old y becomes x, and y becomes
    // a limit less the old x. The limit depends on the piece: 650 - 0 for the tile, 630 - 100 for
    // the dealer, 645 - 10 for the wall break.
    EXPECT_EQ(Game().Tiles()[3].place, (MahjongPlace{{300, 650}, 2}));
    EXPECT_EQ(Game().Table().dealer.place, (MahjongPlace{{50, 530}, 2}));
    EXPECT_EQ(Game().Table().wallBreak.place.at, (Point{20, 635}));
    EXPECT_EQ(Game().FindPlayerBySerial(7)->seat, kTopSeat);
    EXPECT_EQ(Game().FindLocalPlayer()->seat, kOwnSeat);
    EXPECT_EQ(Game().FindPlayerBySeat(kRightSeat), nullptr);

    // No such seat exists, so the view must not turn again.
    ReceiveMahjongPlayer(kPlayer, 200);
    EXPECT_EQ(Game().Tiles()[3].place, (MahjongPlace{{300, 650}, 2}));
}

TEST_F(Mahjong, DamagedRecordsAreReadOnlyAsFarAsTheyGo)
{
    Bytes cut = MahjongPlayerRecord(7, 0, 1, "Annabel");
    // Fourteen bytes come before the name, which leaves four of its letters. The count claims
    // 0xFFFF records, yet the missing ones must not appear as players with serial 0.
    cut.resize(14 + 4);
    ReceivePacket(BeginMahjongUpdate(2).U16(0xFFFF).Append(cut));
    EXPECT_EQ(Game().FindPlayerBySerial(7)->name, "Anna");
    EXPECT_EQ(Game().FindPlayerBySerial(0), nullptr);

    ReceivePacket(BeginMahjongUpdate(1).Append(MahjongPlayerRecord(7, 0, 1, std::string(30, 'x'))));
    EXPECT_EQ(Game().FindPlayerBySerial(7)->name, std::string(29, 'x'));

    // Tile 0x88 is 136, one past the last of 136 tiles, and is skipped. The direction 0xFF is
    // brought down to 3.
    ReceivePacket(BeginMahjongUpdate(4).U16(0xFFFF).Append(Hex("88 01 0000 0000 00 01 10  02 01 0005 000A 00 FF 10")));
    EXPECT_EQ(Game().Tiles()[2].place, (MahjongPlace{{5, 10}, 3}));
    EXPECT_EQ(board.Count("OnTileChanged", 0), 0);
    EXPECT_EQ(board.Count("OnTileChanged", 0x88), 0);
}

TEST_F(Mahjong, OnlyTheTopTileOutsideTheOthersStripsCanBeTouched)
{
    ReceiveMahjongPlayer(kPlayer, 1);
    ReceiveMahjongTile(0, {{100, 100}});
    ReceiveMahjongTile(1, {{115, 125}}, 1);
    ReceiveMahjongTile(2, {{30, 300}});
    // Tile 0 lies under tile 1, and tile 2 lies in the strip of another player.
    for (const int id : {0, 2}) {
        Game().MoveTile(id, {200, 200});
        Game().RotateTile(id);
        Game().FlipTile(id);
    }
    // Off the grid of five, past the edge of the table, and in the top strip.
    for (const Point refused : {Point{201, 200}, {655, 600}, {300, 30}})
        Game().MoveTile(1, refused);
    EXPECT_EQ(TakeSentPackets(), Packets{});
    // Once when the tile arrived and once for each refused move, so that the board can put the
    // tile back.
    EXPECT_EQ(board.Count("OnTileChanged", 1), 1 + 3);

    Game().MoveTile(1, {300, 640});
    EXPECT_EQ(TakeSentPackets(), MahjongRequestOf("0017 01 01 01 00 00 0073 007D 01 012C 0280 00"));
    // Free now that tile 1 has gone. Turning shifts its corner from 100, 100 to 95, 105.
    Game().RotateTile(0);
    EXPECT_EQ(TakeSentPackets(), MahjongRequestOf("0017 00 01 02 00 00 0064 0064 00 005F 0069 00"));
    Game().MoveTile(1, {100, 100});
    EXPECT_EQ(Game().Tiles()[1].level, 1);
}

TEST_F(Mahjong, RequestsGoOutInTheServersFrameAndOnlyFromThoseWhoMay)
{
    const struct {
        void (*act)();
        const char* request;
        bool needsActive;
    } kCases[] = {
        {[] { Game().SendRollDice(); }, "000B", false},
        {[] { Game().SendPlayerFlag(true); }, "0016 00000041", false},
        {[] { Game().SendTableAction(MahjongRequest::TableAction2); }, "000D", true},
        {[] { Game().SendTileAction(9); }, "000E 09", true},
        {[] { Game().SendSeatAction(MahjongRequest::SeatAction2, kLeftSeat); }, "0010 03", true},
        {[] {
             Game().SendWallBreakMove({10, 20});
         },
         "0015 0271 000A", true},
        {[] {
             Game().MoveDealer({900, 900});
         },
         "0018 01 00 0000 028A", true},
        {[] { Game().CycleDealerWind(); }, "0018 01 01 0000 028A", true},
        {[] { Game().RotateDealer(); }, "0018 02 01 000A 0276", true},
    };
    for (const int state : {0, 2, 1}) {
        ReceiveMahjongPlayer(kPlayer, 0, state);
        for (const auto& [act, request, needsActive] : kCases) {
            act();
            // State 1 may do everything, state 2 only what needs no active player, and state 0
            // nothing.
            const bool may = state == 1 || (state == 2 && !needsActive);
            EXPECT_EQ(TakeSentPackets(), may ? MahjongRequestOf(request) : Packets{}) << request << " in " << state;
        }
    }
}

TEST(MahjongBoard, ADroppedTileIsSnappedAndPushedOutOfTheOthersStrips)
{
    // Coordinates drop to a multiple of five and stay on the table. Out of a strip the tile takes
    // the shorter way: 5, 125 goes up by 5 instead of right by 30. At 25, 510 both ways are 10,
    // and the vertical one wins.
    const std::pair<Point, Point> kCases[] = {
        {{203, 209}, {200, 205}}, {{-40, 900}, {0, 640}},   {{0, 300}, {35, 300}},    {{5, 125}, {5, 120}},
        {{0, 510}, {0, 520}},     {{650, 300}, {615, 300}}, {{300, 640}, {300, 640}}, {{25, 510}, {25, 520}},
    };
    for (const auto& [dropped, landed] : kCases)
        EXPECT_EQ(SnapMahjongTileDrop({dropped}), MahjongPlace{landed}) << dropped.x << ", " << dropped.y;
}

TEST(MahjongBoard, APointLiesInItsFirstAreaAndAStripNamesNoSeat)
{
    EXPECT_EQ(FindMahjongArea({34, 200}), 0);
    EXPECT_EQ(FindMahjongArea({150, 150}), 13);
    // 255 stands for no area at all.
    EXPECT_EQ(FindMahjongArea({670, 0}), 255);
    EXPECT_EQ(FindOtherMahjongSeat({34, 200}), std::nullopt);
    EXPECT_EQ(FindOtherMahjongSeat({35, 200}), kLeftSeat);
    EXPECT_EQ(FindOtherMahjongSeat({300, 179}), kTopSeat);
    EXPECT_EQ(FindOtherMahjongSeat({300, 600}), std::nullopt);
}

} // namespace
