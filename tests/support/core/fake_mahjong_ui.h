// Records what the mahjong model tells its board.
#pragma once

#include "mahjong/mahjong_module.h"
#include "seam/mahjong_ui.h"
#include "support/call_log.h"

// Logs what the table reports, with the game's serial or the tile's id where there is one. Closing
// the board also leaves the game, so that call acts on the model.
struct FakeMahjongUi : MahjongUi, CallLog {
    void OpenBoard(MahjongGame& game) override { Log("OpenBoard", game.GetSerial()); }
    void CloseBoard() override
    {
        // Logged first, so "CloseBoard" stands ahead of whatever leaving the game may log here.
        Log("CloseBoard");
        LeaveMahjongGame();
    }
    void OnTableChanged() override { Log("OnTableChanged"); }
    void OnTileChanged(int id) override { Log("OnTileChanged", id); }
    void OnIndicatorsChanged() override { Log("OnIndicatorsChanged"); }
    void OnPiecesSettled() override { Log("OnPiecesSettled"); }
};
