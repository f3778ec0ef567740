// The buttons and options beside the mahjong board, for the player who runs the table.
#pragma once

#include "client2d/ui/controls/control.h"

class CMahjongTableGump;
class ToggleControl;

/// A child of the board that lies outside it, so the two are raised, dragged and closed as one.
class CMahjongPanelGump : public CControl {
public:
    explicit CMahjongPanelGump(CMahjongTableGump& board);

    void Refresh();
    void OnMouseOver(Point at) override { Parent()->OnMouseOver(ToParent(at)); }

private:
    CMahjongTableGump& board_;
    std::vector<ToggleControl*> options_;
};
