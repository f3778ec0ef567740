// The one mahjong game that can be open, and how it begins and ends.
#pragma once

#include "base/singleton.h"
#include "mahjong/mahjong_game.h"

struct MahjongModule : Singleton<MahjongModule> {
    std::optional<MahjongGame> game;
};

/// Null while no board is open.
MahjongGame* GetMahjongGame();

/// Leaves the game that is open, even the same one, and opens the board of this one.
void OpenMahjongBoard(Serial serial);
/// The player's way out: the server is told.
void LeaveMahjongGame();
/// The server's way out: nothing is sent.
void CloseMahjongGame();
