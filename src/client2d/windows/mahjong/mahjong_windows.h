// Keeps the board in step with the mahjong model.
#pragma once

#include "seam/mahjong_ui.h"

class CMahjongTableGump;

class MahjongWindows : public MahjongUi {
public:
    void OpenBoard(MahjongGame& game) override;
    void CloseBoard() override;
    void OnTableChanged() override;
    void OnTileChanged(int id) override;
    void OnIndicatorsChanged() override;
    void OnPiecesSettled() override;

private:
    CMahjongTableGump* board_ = nullptr; ///< Open for as long as the game is.
};
