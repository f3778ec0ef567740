/*
 * Finds the board by its id on each call instead of keeping a pointer, so that a board closed
 * elsewhere is simply not found. Each change refreshes the whole board.
 */
#include "client3d/gumps/desktop/mahjong_board.h"

#include "client3d/ui/interface_manager.h"

CElement* FindMahjongBoard()
{
    return FindTopLevelGumpById(nullptr, {MahjongId::kBoard});
}

void KretdMahjongBoard::OpenBoard(MahjongGame& /*game*/)
{
    // The board's window is not made yet: the game waits for the server's close.
}

void KretdMahjongBoard::CloseBoard()
{
    // Searches afresh after each close, so duplicates go too; it ends when none is found.
    while (CElement* board = FindMahjongBoard())
        CloseElement(board);
}

void KretdMahjongBoard::OnTableChanged()
{
    if (CElement* board = FindMahjongBoard())
        board->Refresh();
}

void KretdMahjongBoard::OnTileChanged(int /*id*/)
{
    if (CElement* board = FindMahjongBoard())
        board->Refresh();
}

void KretdMahjongBoard::OnIndicatorsChanged()
{
    if (CElement* board = FindMahjongBoard())
        board->Refresh();
}

void KretdMahjongBoard::OnPiecesSettled()
{
    if (CElement* board = FindMahjongBoard())
        board->Refresh();
}
