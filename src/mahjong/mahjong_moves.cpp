// What the player does at the table, and the requests that tell the server.
#include "mahjong/mahjong_game.h"
#include "net/packet_buffer.h"
#include "seam/mahjong_ui.h"

namespace {

constexpr int kWindCount = 4;

// Changes one bit and keeps the others: 0x03 with bit 0x01 off gives 0x02.
template <class Flags>
Flags WithBit(Flags flags, Flags bit, bool on)
{
    return on ? flags | bit : flags & ~bit;
}

} // namespace

// The serial and the sub-command come first in each request; callers append their own fields in
// the order the packet needs.
ByteWriter MahjongGame::BeginRequest(MahjongRequest request) const
{
    return BeginPacket(PacketId::Mahjong).U32(serial_).U16(static_cast<int>(request));
}

void MahjongGame::MoveTile(int id, Point to)
{
    const MahjongTile& tile = tiles_[id];
    const MahjongPlace place{to, tile.place.direction};
    // A tile dropped where it already lies counts as no move, so nothing is sent and it is merely
    // put back.
    if (place != tile.place && FindLocalPlayer() != nullptr && IsMahjongTileMoveValid(tiles_, tile, place))
        SendTileMove(id, place, tile.faceUp);
    else
        PutTileBack(id);
}

void MahjongGame::RotateTile(int id)
{
    const MahjongTile& tile = tiles_[id];
    // A turned tile covers different ground, so it has to be snapped again; when that finds no
    // place, the tile stays as it was.
    const std::optional<MahjongPlace> place = SnapMahjongTileDrop(TurnMahjongPiece(tile.place, kMahjongTileSize));
    if (place && MayTouchTile(id))
        SendTileMove(id, *place, tile.faceUp);
    else
        PutTileBack(id);
}

void MahjongGame::FlipTile(int id)
{
    if (MayTouchTile(id))
        SendTileMove(id, tiles_[id].place, !tiles_[id].faceUp);
}

void MahjongGame::SendTileMove(int id, MahjongPlace to, bool faceUp)
{
    const MahjongTile before = tiles_[id];
    // The level is worked out anew from the tiles at the target, with the id passed along; value
    // and id carry over.
    const MahjongTile after{id, before.value, to, GetMahjongStackLevel(tiles_, id, to), faceUp};
    // Stored places are in the local frame and the packet needs the server's. With `localSeat_` 2
    // an upright tile at {100, 50} is sent as {50, 550} with direction 2. Levels and faces are the
    // same in both frames.
    const MahjongPlace source = ToServer(before.place, kMahjongTileSize);
    const MahjongPlace target = ToServer(after.place, kMahjongTileSize);

    ByteWriter request = BeginRequest(MahjongRequest::MoveTile);
    request.U8(id).U8(source.direction).U8(target.direction).U8(before.faceUp).U8(after.faceUp);
    request.U16(source.at.x).U16(source.at.y).U8(before.level);
    request.U16(target.at.x).U16(target.at.y).U8(after.level);
    SendPacket(request);

    UpdateTile(after);
    Restack();
}

// The stored tile has not changed; the notice lets the interface go back to it after a refused
// move.
void MahjongGame::PutTileBack(int id) const
{
    MahjongUi::Get().OnTileChanged(id);
    Restack();
}

void MahjongGame::MoveDealer(Point to)
{
    const auto [place, wind] = table_.dealer;
    // With the default grid of 1 this merely keeps the piece on the board.
    SendDealerMove(SnapMahjongPosition({to, place.direction}, kMahjongDealerSize), wind);
}

void MahjongGame::RotateDealer()
{
    const auto [place, wind] = table_.dealer;
    // A turn near the edge can push the piece outside: upright at {0, 0} it turns to {10, -10},
    // and snapping brings it to {10, 0}.
    SendDealerMove(SnapMahjongPosition(TurnMahjongPiece(place, kMahjongDealerSize), kMahjongDealerSize), wind);
}

void MahjongGame::CycleDealerWind()
{
    // The winds run from 0 to 3, so 3 is followed by 0.
    SendDealerMove(table_.dealer.place, (table_.dealer.wind + 1) % kWindCount);
}

void MahjongGame::SendDealerMove(MahjongPlace to, int wind)
{
    // Requires an active player and a real change, so that dropping the indicator where it was
    // sends nothing.
    if (IsLocalPlayerActive() && (to != table_.dealer.place || wind != table_.dealer.wind)) {
        const auto [at, direction] = ToServer(to, kMahjongDealerSize);
        SendPacket(BeginRequest(MahjongRequest::MoveDealer).U8(direction).U8(wind).U16(at.x).U16(at.y));
        table_.dealer = {to, wind};
        RefreshBoard();
    }
    // Also done when the move was refused, so that the interface returns to the stored place.
    MahjongUi::Get().OnIndicatorsChanged();
    Restack();
}

void MahjongGame::SendWallBreakMove(Point to)
{
    const MahjongPlace place = SnapMahjongPosition({to}, kMahjongWallBreakSize);
    // Compares the corners alone: `SetLocalSeat` may have turned the stored direction, while the
    // new place has the default one, and comparing whole places would report a move that did not
    // happen.
    if (IsLocalPlayerActive() && place.at != table_.wallBreak.place.at) {
        const Point at = ToServer(place, kMahjongWallBreakSize).at;
        SendPacket(BeginRequest(MahjongRequest::MoveWallBreak).U16(at.x).U16(at.y));
        table_.wallBreak.place = place;
    }
    MahjongUi::Get().OnIndicatorsChanged();
    Restack();
}

void MahjongGame::SendOptionFlags(std::uint8_t bit, bool on)
{
    // The request carries the full set of flags, so the new bit is merged into the stored ones
    // first: 0x01 with bit 0x02 on is sent as 0x03.
    table_.optionFlags = WithBit(table_.optionFlags, bit, on);
    SendPacket(BeginRequest(MahjongRequest::OptionFlags).U32(table_.optionFlags));
}

void MahjongGame::SendPlayerFlag(bool on) const
{
    // Builds on the flags last received and leaves the record alone, so the other bits go back to
    // the server unchanged.
    if (const MahjongPlayer* player = FindLocalPlayer())
        SendPacket(BeginRequest(MahjongRequest::PlayerFlags).U32(WithBit(player->flags, kMahjongPlayerToggle, on)));
}

void MahjongGame::SendGivePoints(int seat, std::uint32_t amount) const
{
    // The seat is given as the player sees it: with `localSeat_` 3, Turns() is -2 and local seat 2
    // is sent as 0.
    SendPacket(BeginRequest(MahjongRequest::GivePoints).U8(ToServer(seat)).U32(amount));
}

void MahjongGame::SendRollDice() const
{
    // Being seated is enough here, so a player in the `TilesOnly` state may roll; the table, seat
    // and tile actions below require an active one.
    if (FindLocalPlayer() != nullptr)
        SendPacket(BeginRequest(MahjongRequest::RollDice));
}

void MahjongGame::SendTableAction(MahjongRequest action) const
{
    if (IsLocalPlayerActive())
        SendPacket(BeginRequest(action));
}

void MahjongGame::SendSeatAction(MahjongRequest action, int seat) const
{
    if (IsLocalPlayerActive())
        SendPacket(BeginRequest(action).U8(ToServer(seat)));
}

void MahjongGame::SendTileAction(int id) const
{
    if (IsLocalPlayerActive())
        SendPacket(BeginRequest(MahjongRequest::TileAction).U8(id));
}

void MahjongGame::SendBoardClosed() const
{
    // Sent whether or not the player is seated. `LeaveMahjongGame` calls this before the game is
    // destroyed, because the request needs its serial.
    SendPacket(BeginRequest(MahjongRequest::BoardClosed));
}
