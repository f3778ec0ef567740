// The pieces on the mahjong board. Their places are the model's, and each `Refresh` takes over what it says now.
#pragma once

#include "client2d/windows/mahjong/icon_gump.h"
#include "mahjong/mahjong_game.h"

class CMahjongPieceGump : public CIconGump {
protected:
    CMahjongPieceGump(MahjongGame& game, Point at) : CIconGump(at), game_(game) {}

    void Show(GumpArtId art, int direction);
    void Paint(Surface canvas) override;

    MahjongGame& game_;

private:
    GumpArtId face_ = kNoGumpArt;
    int direction_ = kMahjongUpright;
};

/// A drag moves it, a right click turns it and a double click flips it.
class CMahjongTileGump : public CMahjongPieceGump {
public:
    CMahjongTileGump(MahjongGame& game, int id);

    const MahjongTile& Tile() const { return game_.Tiles()[id_]; }
    /// It glides to its place unless it stands there.
    void Refresh();

    /// Turns the tile, if the player may touch it; without a seat, it only comes to the front.
    void OnRButtonUp(Point) override;
    void Update() override;

protected:
    bool MayMove() const override { return game_.MayTouchTile(id_); }
    void DragTo(Point to) override;
    void OnReleased(bool dragged) override { game_.MoveTile(id_, dragged ? Position() : Tile().place.at); }
    void OnDoubleClick() override { game_.FlipTile(id_); }

private:
    struct Glide {
        Ticks since;
        Point from;
        Point to;
    };

    int id_;
    std::optional<Glide> glide_;
};

/// A drag moves it, a right click turns it and a double click changes its wind.
class CMahjongDealerGump : public CMahjongPieceGump {
public:
    explicit CMahjongDealerGump(MahjongGame& game);

    void Refresh();
    void OnRButtonUp(Point) override { game_.RotateDealer(); }

protected:
    bool MayMove() const override { return game_.IsLocalPlayerActive(); }
    void DragTo(Point to) override;
    void OnReleased(bool) override { game_.MoveDealer(Position()); }
    void OnDoubleClick() override { game_.CycleDealerWind(); }
};

class CMahjongWallBreakGump : public CMahjongPieceGump {
public:
    explicit CMahjongWallBreakGump(MahjongGame& game);

    void Refresh() { MoveTo(game_.Table().wallBreak.place.at); }
    /// Any player's press brings it to the front; only the active player's moves it.
    void OnLButtonDown(Point at) override;
    void OnRButtonUp(Point) override { BringToFront(true); }

protected:
    bool MayMove() const override { return game_.IsLocalPlayerActive(); }
    void DragTo(Point to) override { MoveTo(SnapMahjongPosition({to}, kMahjongWallBreakSize).at); }
    void OnReleased(bool) override { game_.SendWallBreakMove(Position()); }
};
