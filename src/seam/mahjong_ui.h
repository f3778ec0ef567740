// What the mahjong model tells the board that shows it. All but `OpenBoard` concern the board that is open.
#pragma once

#include "base/singleton.h"

class MahjongGame;

class MahjongUi : public Singleton<MahjongUi> {
public:
    virtual ~MahjongUi() = default;

    /// However the board closes, it calls `LeaveMahjongGame`. The game lasts until then, or until `CloseBoard`.
    virtual void OpenBoard(MahjongGame& game) = 0;
    /// The game is gone already.
    virtual void CloseBoard() = 0;

    /// The players, the dice or the options.
    virtual void OnTableChanged() = 0;
    /// Also when a move was refused, so that the tile goes back to its place.
    virtual void OnTileChanged(int id) = 0;
    virtual void OnIndicatorsChanged() = 0;
    /// A round of changes is over: what lies higher belongs in front.
    virtual void OnPiecesSettled() = 0;
};
