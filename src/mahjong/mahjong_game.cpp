// The state of a game and the server's changes to it. The player's are in mahjong_moves.cpp.
#include "mahjong/mahjong_game.h"

#include "net/session_state.h"
#include "seam/mahjong_ui.h"

namespace {

// Until the server deals, the tiles lie in one heap, from which they glide to their walls.
constexpr Point kHeap{323, 323};
constexpr int kTilesPerRow = 17;
constexpr int kTilesPerWall = 2 * kTilesPerRow;
// One entry for each run of 34 ids. The index id / 34 must stay below 4, so `kMahjongTileCount`
// must not exceed 136.
constexpr int kWallDirections[] = {kTopSeat, kOwnSeat, kLeftSeat, kRightSeat};

// Numbers from 4 up name no seat at the table and must not be masked into one. Real seats wrap
// round: seat 3 turned once becomes 0.
int TurnSeat(int seat, int turns)
{
    return seat < kMahjongSeatCount ? TurnMahjongDirection(seat, turns) : seat;
}

// The result points into the vector, so it must not be kept across a change to the players.
template <class Test>
const MahjongPlayer* FindPlayer(const std::vector<MahjongPlayer>& players, Test test)
{
    const auto found = std::ranges::find_if(players, test);
    return found != players.end() ? &*found : nullptr;
}

} // namespace

MahjongGame::MahjongGame(Serial serial) : serial_(serial)
{
    // Tile 60, for example, belongs to wall 60 / 34 = 1, which faces the player's own seat, and to
    // level 26 / 17 = 1, the second row of 17.
    for (int id = 0; id < kMahjongTileCount; ++id)
        tiles_[id] = {.id = id,
                      .place = {kHeap, kWallDirections[id / kTilesPerWall]},
                      .level = id % kTilesPerWall / kTilesPerRow};
}

const MahjongPlayer* MahjongGame::FindLocalPlayer() const
{
    return FindPlayer(players_, [](const auto& each) { return each.IsSeated() && each.serial == GetPlayerSerial(); });
}

const MahjongPlayer* MahjongGame::FindPlayerBySeat(int seat) const
{
    return FindPlayer(players_, [seat](const auto& each) { return each.IsSeated() && each.seat == seat; });
}

const MahjongPlayer* MahjongGame::FindPlayerBySerial(Serial serial) const
{
    return FindPlayer(players_, [serial](const auto& each) { return each.serial == serial; });
}

bool MahjongGame::IsLocalPlayerActive() const
{
    const MahjongPlayer* player = FindLocalPlayer();
    return player != nullptr && player->IsActive();
}

bool MahjongGame::MayTouchTile(int id) const
{
    // The id indexes `tiles_` unchecked, so it must be that of an existing tile.
    return FindLocalPlayer() != nullptr && IsMahjongDropValid(tiles_, tiles_[id]);
}

int MahjongGame::ToLocal(int seat) const
{
    return TurnSeat(seat, Turns());
}

int MahjongGame::ToServer(int seat) const
{
    // The exact reverse of `ToLocal`: with `localSeat_` 2, Turns() is -1, so server seat 2 becomes
    // local seat 1, and 1 + 1 gives 2 again.
    return TurnSeat(seat, -Turns());
}

void MahjongGame::SetLocalSeat(int seat)
{
    // Numbers that are no seat are refused, which keeps `localSeat_` valid for every later
    // conversion. For an unchanged seat nothing is turned and the player's own record stays.
    if (seat >= kMahjongSeatCount || seat == localSeat_)
        return;
    // Everything stored is already turned for the old seat, so only the difference is applied, and
    // it must be taken before `localSeat_` is overwritten. Going from seat 1 to 2 gives -1, which
    // moves a player shown at the top (3) to the right (2).
    const int turns = localSeat_ - seat;
    localSeat_ = seat;

    // The player's own record follows, for the new seat.
    std::erase_if(players_, [](const MahjongPlayer& player) { return player.serial == GetPlayerSerial(); });
    for (MahjongPlayer& player : players_)
        player.seat = TurnSeat(player.seat, turns);

    for (MahjongTile& tile : tiles_) {
        // Each piece is turned with its own upright size, since its new corner depends on the room
        // it covers.
        tile.place = TurnWithMahjongBoard(tile.place, kMahjongTileSize, turns);
        MahjongUi::Get().OnTileChanged(tile.id);
    }
    table_.dealer.place = TurnWithMahjongBoard(table_.dealer.place, kMahjongDealerSize, turns);
    table_.wallBreak.place = TurnWithMahjongBoard(table_.wallBreak.place, kMahjongWallBreakSize, turns);
    MahjongUi::Get().OnIndicatorsChanged();
}

void MahjongGame::SetPlayer(MahjongPlayer player)
{
    // Matches by seat alone, whatever the state or serial of the record there. The seat must
    // already be in the local frame.
    const auto former = std::ranges::find(players_, player.seat, &MahjongPlayer::seat);
    if (former != players_.end())
        *former = std::move(player);
    else
        AddPlayer(std::move(player));
}

void MahjongGame::UpdateTile(const MahjongTile& tile)
{
    if (tile.id >= kMahjongTileCount)
        return;
    // Replaces the whole record, so the caller must supply the value, level and face as well as a
    // place in the local frame.
    tiles_[tile.id] = tile;
    MahjongUi::Get().OnTileChanged(tile.id);
}

void MahjongGame::SetTable(const MahjongTable& table)
{
    table_ = table;
    // Reports the indicators alone; `RefreshBoard` gives the notice for the table.
    MahjongUi::Get().OnIndicatorsChanged();
}

void MahjongGame::RefreshBoard() const
{
    MahjongUi::Get().OnTableChanged();
}

void MahjongGame::Restack() const
{
    MahjongUi::Get().OnPiecesSettled();
}
