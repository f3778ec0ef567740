// The square board in pixels: its seats, its areas, and the room that a piece takes.
#pragma once

#include <optional>

#include "base/geometry.h"

constexpr int kMahjongBoardSide = 670;

/// As the player sees them. A seat turns with the board just as a direction does.
enum MahjongSeat { kLeftSeat, kOwnSeat, kRightSeat, kTopSeat, kMahjongSeatCount };
constexpr int kMahjongUpright = kOwnSeat;

// Upright, or upside down.
constexpr Size kMahjongTileSize{20, 30};
constexpr Size kMahjongDealerSize{40, 20};
constexpr Size kMahjongWallBreakSize{25, 25};

struct MahjongPlace {
    Point at;                        ///< The top left corner.
    int direction = kMahjongUpright; ///< The seat for which the piece stands upright.

    /// What a piece of that upright size covers here.
    Rect Covered(Size size) const;
    bool operator==(const MahjongPlace&) const = default;
};

// A turn is a quarter anticlockwise; a negative one goes back.

constexpr int TurnMahjongDirection(int direction, int turns)
{
    return (direction + turns) & 3;
}
/// Where the piece comes to lie when the whole board is turned.
MahjongPlace TurnWithMahjongBoard(MahjongPlace place, Size size, int turns);
/// One turn about the piece's own middle.
MahjongPlace TurnMahjongPiece(MahjongPlace place, Size size);

/// Rounds the place down to the grid and keeps the piece on the board.
MahjongPlace SnapMahjongPosition(MahjongPlace place, Size size, int grid = 1);

/// The first three kinds have an area for each seat, in the order of the seats.
enum MahjongBoardArea {
    kSeatStripAreas = 0, ///< Along the edge, where a hand stands.
    kWallRowAreas = 4,
    kSideAreas = 8,
    kCentreArea = 12,
    kWholeBoardArea = 13,
    kNoMahjongArea = 255,
};

Rect GetMahjongArea(int area);
/// The first area that holds the point.
int FindMahjongArea(Point at);
/// The other player's seat that is meant by a point on its side or its wall row. Its strip does not count.
std::optional<int> FindOtherMahjongSeat(Point at);
