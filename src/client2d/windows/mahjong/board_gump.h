// The mahjong board: the window that shows the open game, with everything that lies on it.
#pragma once

#include "client2d/ui/window_gump.h"
#include "mahjong/commands.h"

class CDiceGump;
class CMahjongDealerGump;
class CMahjongPanelGump;
class CMahjongTileGump;
class CMahjongWallBreakGump;
class MahjongGame;
class ToggleControl;

/// Its coordinates are the model's. Its `owner` is the table's item, with which it closes.
class CMahjongTableGump : public CWindowGump {
public:
    explicit CMahjongTableGump(MahjongGame& game);

    MahjongGame& Game() const { return game_; }
    CMahjongTileGump& TileGump(int id) const { return *tiles_.at(id); }

    /// The scores, the dice, the panel and the toggle.
    void Refresh();
    void RefreshIndicators();
    void Restack();
    /// Brings up the target cursor; the next click on the board names the seat for the action.
    void AskForSeat(MahjongRequest action);

    void OnLButtonDown(Point at) override;
    void OnLButtonUp(Point at) override;
    /// Asks whether to leave the game.
    void OnRButtonUp(Point at) override;
    void OnMouseOver(Point at) override;
    void OnMouseDrag(Point at) override;
    CUnicodeString GetTooltipText(Point screen) override;

protected:
    void Paint(Surface canvas) override;
    void OnClose() override;

private:
    void CreateChildren();
    /// The board itself, not something on it that passes the mouse on.
    bool HasMouse() const;
    void OpenScoreAmount();
    /// Runs the seat action that the target cursor is up for, if it is this board's.
    void PickSeat();

    MahjongGame& game_;
    CMahjongPanelGump* panel_;
    ToggleControl* toggle_;
    std::vector<CMahjongTileGump*> tiles_; ///< By id.
    CDiceGump* dice_;
    CMahjongDealerGump* dealer_;
    CMahjongWallBreakGump* wallBreak_;
    WeakHandle<CGump> question_;
    bool pressedOnSticks_ = false;
};
