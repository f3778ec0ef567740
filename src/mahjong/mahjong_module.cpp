#include "mahjong/mahjong_module.h"

#include "seam/mahjong_ui.h"

MahjongGame* GetMahjongGame()
{
    std::optional<MahjongGame>& game = MahjongModule::Get().game;
    return game ? &*game : nullptr;
}

void OpenMahjongBoard(Serial serial)
{
    LeaveMahjongGame();
    MahjongUi::Get().OpenBoard(MahjongModule::Get().game.emplace(serial));
}

void LeaveMahjongGame()
{
    if (const MahjongGame* game = GetMahjongGame())
        game->SendBoardClosed();
    CloseMahjongGame();
}

void CloseMahjongGame()
{
    if (GetMahjongGame() == nullptr)
        return;
    // In this order, so that the closing board finds no game to leave.
    MahjongModule::Get().game.reset();
    MahjongUi::Get().CloseBoard();
}
