/*
 * Plays mahjong with mouse and keyboard on the board and checks the game state behind it,
 * including that this state outlives the board. The fixture's constructor logs in and opens the
 * table, so each test begins with a board on screen. Points are written in the board's own
 * coordinates and converted by On at the moment of use, which keeps them right after Open has
 * dragged the board upwards. GetMahjongGame gives null once the board has gone, so Game may be
 * called only while it is open.
 */
#include <gtest/gtest.h>

#include "client2d/windows/mahjong/board_gump.h"
#include "client_support/played_client.h"
#include "mahjong/mahjong_module.h"

namespace {

struct MahjongTableRun : testing::Test, PlayedClient {
    MahjongTableRun()
    {
        LogIn();
        Open();
    }

    void Open()
    {
        DoubleClick(PointOn(Named("a mahjong table").serial));
        WaitFor<CMahjongTableGump>();
        // The board is higher than the window.
        Drag(On({80, 120}), On({80, 18}));
        Wait(1100);
    }

    static MahjongGame& Game() { return *GetMahjongGame(); }
    static Point On(Point at) { return FindGump<CMahjongTableGump>()->LocalToScreen(at); }
};

TEST_F(MahjongTableRun, WhatThePlayerDoesIsStillThereWhenTheBoardIsOpenedAgain)
{
    Screenshot("mahjong_dealt");
    constexpr int kTopOfWall = 53; // Its stack stands at (115, 165).
    Drag(On({130, 175}), On({315, 590}));
    Wait(600);
    DoubleClick(On({315, 590}));
    Click(On({315, 590}), MouseButton::Right);
    Drag(On({540, 324}), On({132, 132}));
    Drag(On({120, 600}), On({580, 600}));
    Wait(600);
    DoubleClick(On({580, 600}));
    // Read before the double click that throws again, for comparison once the board has been
    // reopened.
    const auto dice = Game().Table().dice;
    DoubleClick(On({530, 540}));

    Drag(On({240, 510}), On({240, 480}));
    Type(u"1500");
    Screenshot("mahjong_amount");
    Type(u"\r");
    Click(On({80, 300}));
    Click(On({705, 440}));
    Wait(1100);
    Click(On({80, 100}), MouseButton::Right);
    Screenshot("mahjong_played");
    Click(On({260, 366}));
    ASSERT_EQ(GetMahjongGame(), nullptr);

    Wait(600);
    Screenshot("mahjong_table");
    Open();
    EXPECT_EQ(Game().Tiles()[kTopOfWall].place, (MahjongPlace{{305, 575}, 1}));
    EXPECT_TRUE(Game().Tiles()[kTopOfWall].faceUp);
    EXPECT_EQ(Game().Table().wallBreak.place.at, (Point{120, 120}));
    EXPECT_EQ(Game().Table().dealer.place.at, (Point{560, 590}));
    EXPECT_EQ(Game().Table().dealer.wind, 2);
    EXPECT_NE(Game().Table().dice, dice);
    EXPECT_EQ(Game().Table().optionFlags, kMahjongShowsAllScores);
    EXPECT_EQ(Game().FindPlayerBySeat(kLeftSeat)->score, 31'500);

    Click(On({750, 174}));
    Click(On({80, 300}));
    Wait(1300);
    Screenshot("mahjong_other_seat");
    EXPECT_EQ(Game().FindPlayerBySeat(kRightSeat)->name, "Old Wen");
    // The same tile seen after a change of seat. The board has made a quarter turn: (305, 575)
    // becomes (575, 650 - 305) = (575, 345), and the second part of the place goes from 1 to 2.
    EXPECT_EQ(Game().Tiles()[kTopOfWall].place, (MahjongPlace{{575, 345}, 2}));
}

TEST_F(MahjongTableRun, TheBoardClosesWhenItsItemLeavesTheWorld)
{
    GetScene().Remove(Named("a mahjong table"));
    EXPECT_TRUE(WaitUntil([] { return FindGump<CMahjongTableGump>() == nullptr; }));
    EXPECT_EQ(GetMahjongGame(), nullptr);
}

} // namespace
