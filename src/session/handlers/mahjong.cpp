// The mahjong packet (0xDA). Its seats and places are in the server's frame.
#include "mahjong/mahjong_module.h"
#include "net/requests/fields.h"
#include "net/session_state.h"
#include "session/handlers/handlers.h"

namespace {

constexpr int kNameInBrackets = 0x01;
constexpr int kFaceUp = 0x10;
constexpr int kQuarterMask = 3; ///< Of directions and winds.

Point ReadPoint(ByteReader& packet)
{
    return {packet.U16(), packet.U16()};
}

/// As much of the field as the packet has.
std::string ReadName(ByteReader& packet)
{
    return packet.FixedText(std::min(kNameFieldWidth, packet.Remaining())).substr(0, kNameFieldWidth - 1);
}

MahjongPlayer ReadPlayer(ByteReader& packet)
{
    return {.serial = packet.U32(),
            .state = MahjongPlayer::State{packet.U8()},
            .seat = packet.U8(),
            .score = packet.I32(),
            .flags = packet.U32(),
            .name = ReadName(packet),
            .bracketed = (packet.U8() & kNameInBrackets) != 0};
}

MahjongTile ReadTile(ByteReader& packet)
{
    MahjongTile tile{.id = packet.U8(), .value = packet.U8(), .place = {ReadPoint(packet)}, .level = packet.U8()};
    tile.place.direction = packet.U8() & kQuarterMask;
    tile.faceUp = (packet.U8() & kFaceUp) != 0;
    return tile;
}

MahjongTable ReadTable(ByteReader& packet)
{
    MahjongTable table{.optionFlags = static_cast<std::uint8_t>(packet.U32()), .dice = {packet.U8(), packet.U8()}};
    table.dealer.wind = packet.U8() & kQuarterMask;
    table.dealer.place = {ReadPoint(packet), packet.U8() & kQuarterMask};
    table.wallBreak.place = {ReadPoint(packet)};
    return table;
}

/// A count and its records, as far as the packet goes.
template <class Record>
std::vector<Record> ReadList(ByteReader& packet, Record (*read)(ByteReader&))
{
    std::vector<Record> records;
    for (int left = packet.U16(); left > 0 && packet.Ok() && !packet.AtEnd(); --left)
        records.push_back(read(packet));
    return records;
}

void TakeSeatIfOwn(MahjongGame& game, const MahjongPlayer& player)
{
    if (player.serial == GetPlayerSerial())
        game.SetLocalSeat(player.seat);
}

void ApplyPlayer(MahjongGame& game, MahjongPlayer player)
{
    TakeSeatIfOwn(game, player);
    player.seat = game.ToLocal(player.seat);
    game.SetPlayer(std::move(player));
    game.RefreshBoard();
}

void ApplyPlayers(MahjongGame& game, std::vector<MahjongPlayer> players)
{
    game.ClearPlayers();
    // The own seat decides where the others are, and may come last.
    for (const MahjongPlayer& player : players)
        TakeSeatIfOwn(game, player);
    for (MahjongPlayer& player : players) {
        player.seat = game.ToLocal(player.seat);
        game.AddPlayer(std::move(player));
    }
    game.RefreshBoard();
}

void ApplyTile(MahjongGame& game, MahjongTile tile)
{
    tile.place = game.ToLocal(tile.place, kMahjongTileSize);
    game.UpdateTile(tile);
}

void ApplyTable(MahjongGame& game, MahjongTable table)
{
    table.dealer.place = game.ToLocal(table.dealer.place, kMahjongDealerSize);
    table.wallBreak.place = game.ToLocal(table.wallBreak.place, kMahjongWallBreakSize);
    game.SetTable(table);
    game.RefreshBoard();
}

void HandleGameUpdate(MahjongGame& game, MahjongUpdate update, ByteReader& packet)
{
    switch (update) {
    case MahjongUpdate::Player:
        ApplyPlayer(game, ReadPlayer(packet));
        break;
    case MahjongUpdate::Players:
        ApplyPlayers(game, ReadList(packet, ReadPlayer));
        break;
    case MahjongUpdate::Tile:
        ApplyTile(game, ReadTile(packet));
        break;
    case MahjongUpdate::Tiles:
        for (const MahjongTile& tile : ReadList(packet, ReadTile))
            ApplyTile(game, tile);
        break;
    case MahjongUpdate::Table:
        ApplyTable(game, ReadTable(packet));
        break;
    default:
        return;
    }
    game.Restack();
}

void HandleMahjongPacket(PacketReader packet)
{
    const Serial serial = packet.U32();
    const MahjongUpdate update{packet.U16()};
    if (update == MahjongUpdate::Open)
        return OpenMahjongBoard(serial);

    MahjongGame* game = GetMahjongGame();
    if (game == nullptr || game->GetSerial() != serial)
        return;
    if (update == MahjongUpdate::Close)
        CloseMahjongGame();
    else
        HandleGameUpdate(*game, update, packet);
}

} // namespace

void RegisterMahjongHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(PacketId::Mahjong, HandleMahjongPacket);
}
