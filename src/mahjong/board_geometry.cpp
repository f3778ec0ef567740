/*
 * Computes where pieces lie on the square board, how they turn with it or on the spot, and which
 * area holds a point. A place keeps the top left corner of the covered rectangle, so each turn
 * needs the piece's upright size to find the new corner.
 */
#include "mahjong/board_geometry.h"

#include <iterator>

namespace {

// Indexed by `MahjongBoardArea`, four entries to a kind in seat order. The order also settles
// overlaps: the sides contain the seat strips and the whole board contains everything, so the
// smaller areas must come first.
constexpr Rect kAreas[] = {
    {0, 150, 35, 520},    {150, 635, 520, 670}, {635, 150, 670, 520}, {150, 0, 520, 35},    // Seat strips.
    {145, 180, 180, 490}, {180, 490, 490, 525}, {490, 180, 525, 490}, {180, 145, 490, 180}, // Wall rows.
    {0, 150, 145, 520},   {150, 525, 520, 670}, {525, 150, 670, 520}, {150, 0, 520, 145},   // Sides.
    {170, 170, 500, 500}, {0, 0, 670, 670},
};

} // namespace

Rect MahjongPlace::Covered(Size size) const
{
    const bool sideways = direction == kLeftSeat || direction == kRightSeat;
    return Rect::At(at, sideways ? Size{size.height, size.width} : size);
}

MahjongPlace TurnWithMahjongBoard(MahjongPlace place, Size size, int turns)
{
    // Masking turns -1 into 3 forward steps. One step takes an upright 20x30 tile at {100, 50},
    // whose right edge is 120, to {50, 550}, facing the right seat.
    for (int left = TurnMahjongDirection(0, turns); left > 0; --left)
        place = {{place.at.y, kMahjongBoardSide - place.Covered(size).right}, TurnMahjongDirection(place.direction, 1)};
    return place;
}

MahjongPlace TurnMahjongPiece(MahjongPlace place, Size size)
{
    const Rect covered = place.Covered(size);
    // Keeps the middle fixed while width and height swap: a 20x30 tile at {100, 100} has a shift
    // of -5 and moves to {95, 105}, with its middle still at {110, 115}.
    const int shift = (covered.Width() - covered.Height()) / 2;
    return {place.at + Point{shift, -shift}, TurnMahjongDirection(place.direction, 1)};
}

MahjongPlace SnapMahjongPosition(MahjongPlace place, Size size, int grid)
{
    const Rect covered = place.Covered(size);
    // The limit is applied after rounding, so a piece at the right or bottom edge may lie off the
    // grid.
    place.at = {std::clamp(place.at.x / grid * grid, 0, kMahjongBoardSide - covered.Width()),
                std::clamp(place.at.y / grid * grid, 0, kMahjongBoardSide - covered.Height())};
    return place;
}

Rect GetMahjongArea(int area)
{
    // The area must be 0 to 13; `kNoMahjongArea` is not an index.
    return kAreas[area];
}

int FindMahjongArea(Point at)
{
    for (int area = 0; area < std::ssize(kAreas); ++area)
        if (kAreas[area].Contains(at))
            return area;
    return kNoMahjongArea;
}

std::optional<int> FindOtherMahjongSeat(Point at)
{
    const int area = FindMahjongArea(at);
    // The player's own seat is left out, so a point on the near side yields nothing.
    for (const int seat : {kLeftSeat, kRightSeat, kTopSeat})
        if (area == kWallRowAreas + seat || area == kSideAreas + seat)
            return seat;
    return std::nullopt;
}
