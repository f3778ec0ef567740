// The scores on the mahjong board, and the two windows by which the player gives points away.
#pragma once

#include "client2d/windows/game/items/stack_gump.h"
#include "client2d/windows/mahjong/icon_gump.h"

class CMahjongTableGump;
class MahjongGame;

/// Each seat's sticks, score and name, turned towards it.
void DrawMahjongScores(Surface board, const MahjongGame& game);
/// The player's own sticks on a board of that size.
Rect GetOwnScoreSticks(Size board);

// The board closes these two when it goes.

/// Asks how many points.
class CMahjongScoreAmountGump : public CStackGump {
public:
    CMahjongScoreAmountGump(CMahjongTableGump& board, int score);

protected:
    void OnAmountChosen(int amount) override;

private:
    CMahjongTableGump& board_;
};

/// The points, which hang on the mouse until a click puts them down. A right click takes them back.
class CMahjongScoreDragGump : public CIconGump {
public:
    CMahjongScoreDragGump(CMahjongTableGump& board, int amount);

    void OnLButtonDown(Point) override {}
    void OnRButtonUp(Point) override { Close(); }

protected:
    void Paint(Surface canvas) override;
    void OnOpened() override;
    void OnReleased(bool dragged) override;

private:
    CMahjongTableGump& board_;
    int amount_;
};
