// One game of mahjong as the player sees it. The board is turned so that the player sits at its bottom edge: every
// seat and place here is in that local frame, and only packets use the server's.
#pragma once

#include <string>
#include <vector>

#include "base/ids.h"
#include "mahjong/commands.h"
#include "mahjong/tile_rules.h"

class ByteWriter;

// The bits of a game's option flags, and of a player's flags.
constexpr std::uint8_t kMahjongShowsAllScores = 0x01;
constexpr std::uint8_t kMahjongSecondOption = 0x02;
constexpr std::uint32_t kMahjongPlayerToggle = 0x01;

struct MahjongPlayer {
    enum class State : std::uint8_t { Active = 1, TilesOnly = 2 }; ///< Any other is not seated.

    /// May do everything, not only handle tiles, dice and points.
    bool IsActive() const { return state == State::Active; }
    bool IsSeated() const { return IsActive() || state == State::TilesOnly; }

    Serial serial = 0;
    State state{};
    int seat = 0;
    std::int32_t score = 0;
    std::uint32_t flags = 0;
    std::string name;
    bool bracketed = false; ///< How the name is shown.
};

struct MahjongDealerIndicator {
    MahjongPlace place{{300, 300}};
    int wind = 0;
};

struct MahjongWallBreakIndicator {
    MahjongPlace place{{200, 200}}; ///< It is square, so its direction means nothing.
};

/// What lies on the table besides the tiles.
struct MahjongTable {
    std::uint8_t optionFlags = 0;
    std::array<int, 2> dice{1, 1};
    MahjongDealerIndicator dealer;
    MahjongWallBreakIndicator wallBreak;
};

/// Tells the `MahjongUi` of its changes.
class MahjongGame {
public:
    explicit MahjongGame(Serial serial);

    Serial GetSerial() const { return serial_; }
    const MahjongTiles& Tiles() const { return tiles_; }
    const MahjongTable& Table() const { return table_; }

    // The first two find only those who are seated.
    const MahjongPlayer* FindLocalPlayer() const;
    const MahjongPlayer* FindPlayerBySeat(int seat) const;
    const MahjongPlayer* FindPlayerBySerial(Serial serial) const;
    bool IsLocalPlayerActive() const;
    bool MayTouchTile(int id) const;

    // Between the two frames. A seat that the table does not have stays as it is.
    MahjongPlace ToLocal(MahjongPlace place, Size size) const { return TurnWithMahjongBoard(place, size, Turns()); }
    MahjongPlace ToServer(MahjongPlace place, Size size) const { return TurnWithMahjongBoard(place, size, -Turns()); }
    int ToLocal(int seat) const;
    int ToServer(int seat) const;

    // What the server says. End a round of changes with `Restack`.

    /// In the server's numbering. Turns everything on the board, and the other players.
    void SetLocalSeat(int seat);
    void ClearPlayers() { players_.clear(); }
    void AddPlayer(MahjongPlayer player) { players_.push_back(std::move(player)); }
    /// Replaces whoever has that seat.
    void SetPlayer(MahjongPlayer player);
    /// An id that no tile has is ignored.
    void UpdateTile(const MahjongTile& tile);
    void SetTable(const MahjongTable& table);
    void RefreshBoard() const;
    void Restack() const;

    // What the player does; what he may not do is not sent. A piece moves at once, without waiting for the server.

    void MoveTile(int id, Point to);
    void RotateTile(int id);
    void FlipTile(int id);
    void MoveDealer(Point to);
    void RotateDealer();
    void CycleDealerWind();
    void SendWallBreakMove(Point to);
    void SendOptionFlags(std::uint8_t bit, bool on);

    // These change nothing until the server answers.

    void SendPlayerFlag(bool on) const;
    void SendGivePoints(int seat, std::uint32_t amount) const;
    void SendRollDice() const;
    void SendTableAction(MahjongRequest action) const;
    void SendSeatAction(MahjongRequest action, int seat) const;
    void SendTileAction(int id) const;
    void SendBoardClosed() const;

private:
    /// From the server's frame to the local one.
    int Turns() const { return kOwnSeat - localSeat_; }
    ByteWriter BeginRequest(MahjongRequest request) const;
    void SendTileMove(int id, MahjongPlace to, bool faceUp);
    void PutTileBack(int id) const;
    void SendDealerMove(MahjongPlace to, int wind);

    Serial serial_;
    int localSeat_ = kOwnSeat;
    MahjongTable table_;
    MahjongTiles tiles_;
    std::vector<MahjongPlayer> players_;
};
