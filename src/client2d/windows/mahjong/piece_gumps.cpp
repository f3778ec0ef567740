/*
 * Shows the tiles, the dealer piece and the wall break at the model's places and sends the
 * player's moves back to the game. A drag moves the gump alone, and its release hands the place to
 * the game. A tile that was moved in the model glides there over successive Update calls, and a
 * drag cuts that short.
 */
#include "client2d/windows/mahjong/piece_gumps.h"

#include "platform/clock.h"

namespace {

constexpr GumpArtId kFirstDealerArt = 11300;
constexpr GumpArtId kWallBreakArt = 11320;
constexpr GumpArtId kTileBackArt = 11340; ///< The faces follow it, by value.

// By the dealer's wind, which must be 0 to 3.
constexpr int kWindTooltips[] = {1062713, 1062710, 1062711, 1062712};
constexpr int kWallBreakTooltip = 1062770;

constexpr int kGlideTime = 1000;

} // namespace

void CMahjongPieceGump::Show(GumpArtId art, int direction)
{
    face_ = art;
    direction_ = direction;
    // On its side, a picture of 20 by 30 covers 30 by 20.
    SetSize(MahjongPlace{{}, direction}.Covered(GetGumpArtSize(art)).GetSize());
    Redraw();
}

void CMahjongPieceGump::Paint(Surface canvas)
{
    DrawGumpArtRotated(canvas, {}, face_, TurnMahjongDirection(direction_, -kMahjongUpright));
}

CMahjongTileGump::CMahjongTileGump(MahjongGame& game, int id)
    : CMahjongPieceGump(game, game.Tiles()[id].place.at), id_(id)
{
    Refresh();
}

void CMahjongTileGump::Refresh()
{
    const MahjongTile& tile = Tile();
    // During a glide its goal is compared, so a Refresh for a flip does not start it again.
    if (tile.place.at != (glide_ ? glide_->to : Position()))
        glide_ = {GetTimeMs(), Position(), tile.place.at};

    // A value that has no picture must not make the tile vanish.
    const bool showsFace = tile.faceUp && !GetGumpArtSize(kTileBackArt + tile.value).IsEmpty();
    Show(kTileBackArt + (showsFace ? tile.value : 0), tile.place.direction);
}

void CMahjongTileGump::OnRButtonUp(Point)
{
    const bool seated = game_.FindLocalPlayer() != nullptr;
    // A seated player without the right to this tile does not even raise it.
    if (seated && !game_.MayTouchTile(id_))
        return;
    if (seated)
        game_.RotateTile(id_);
    BringToFront(true);
}

void CMahjongTileGump::Update()
{
    if (!glide_)
        return;
    const auto [since, from, to] = *glide_;
    const int time = static_cast<int>(std::min<Ticks>(GetTimeMs() - since, kGlideTime));
    // After 250 ms, a way from 100 to 200 gives 100 + 100 * 250 / 1000 = 125.
    const auto between = [time](int start, int end) { return start + (end - start) * time / kGlideTime; };
    MoveTo({between(from.x, to.x), between(from.y, to.y)});
    if (time == kGlideTime)
        glide_.reset();
}

void CMahjongTileGump::DragTo(Point to)
{
    // Otherwise Update would pull the tile away from the mouse.
    glide_.reset();
    // With no place found, the tile stays at the last one, and that is what the release sends.
    if (const std::optional<MahjongPlace> place = SnapMahjongTileDrop({to, Tile().place.direction}))
        MoveTo(place->at);
}

CMahjongDealerGump::CMahjongDealerGump(MahjongGame& game) : CMahjongPieceGump(game, {})
{
    Refresh();
}

void CMahjongDealerGump::Refresh()
{
    const auto [place, wind] = game_.Table().dealer;
    MoveTo(place.at);
    Show(kFirstDealerArt + wind, place.direction);
    tooltip = kWindTooltips[wind];
}

void CMahjongDealerGump::DragTo(Point to)
{
    MoveTo(SnapMahjongPosition({to, game_.Table().dealer.place.direction}, kMahjongDealerSize).at);
}

CMahjongWallBreakGump::CMahjongWallBreakGump(MahjongGame& game) : CMahjongPieceGump(game, {})
{
    tooltip = kWallBreakTooltip;
    Show(kWallBreakArt, kMahjongUpright);
    Refresh();
}

void CMahjongWallBreakGump::OnLButtonDown(Point at)
{
    // The base does nothing for a player who may not move the piece, so the raise is done here.
    if (!MayMove()) {
        Window().BringToFront();
        BringToFront();
    }
    CMahjongPieceGump::OnLButtonDown(at);
}
