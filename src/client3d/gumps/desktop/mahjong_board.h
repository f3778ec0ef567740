// The mahjong table of the 3D program: a board of draggable pieces that shows `MahjongGame` and turns the player's
// moves into its requests.
#pragma once

#include "seam/mahjong_ui.h"

class CElement;

namespace MahjongId {
constexpr int kBoard = 1606500;
} // namespace MahjongId

/// The open board, or none.
CElement* FindMahjongBoard();

class KretdMahjongBoard : public MahjongUi {
public:
    void OpenBoard(MahjongGame& game) override;
    void CloseBoard() override;
    void OnTableChanged() override;
    void OnTileChanged(int id) override;
    void OnIndicatorsChanged() override;
    void OnPiecesSettled() override;
};
