/*
 * Passes the model's changes on to the open board. OpenBoard must come before the other calls, as
 * they all go through `board_`.
 */
#include "client2d/windows/mahjong/mahjong_windows.h"

#include <utility>

#include "client2d/ui/gump_manager.h"
#include "client2d/windows/mahjong/board_gump.h"
#include "client2d/windows/mahjong/piece_gumps.h"

void MahjongWindows::OpenBoard(MahjongGame& game)
{
    board_ = &OpenGump<CMahjongTableGump>(game);
}

void MahjongWindows::CloseBoard()
{
    // Cleared before Close runs, so `board_` is null during whatever closing sets off.
    std::exchange(board_, nullptr)->Close();
}

void MahjongWindows::OnTableChanged()
{
    board_->Refresh();
}

void MahjongWindows::OnTileChanged(int id)
{
    board_->TileGump(id).Refresh();
}

void MahjongWindows::OnIndicatorsChanged()
{
    board_->RefreshIndicators();
}

void MahjongWindows::OnPiecesSettled()
{
    board_->Restack();
}
