/*
 * Decides whether a mahjong tile may be picked up and where it comes to rest. A drop is first
 * snapped to the grid; if it then touches another seat's strip, it is pushed out by the shortest
 * way that still ends on the grid. Levels are worked out from overlaps, and the same calculation
 * tells whether a tile lies free.
 */
#include "mahjong/tile_rules.h"

#include <cstdlib>

namespace {

constexpr int kTileGrid = 5;

std::optional<Rect> FindOtherStripUnder(MahjongPlace place)
{
    for (const int seat : {kLeftSeat, kRightSeat, kTopSeat})
        if (const Rect strip = GetMahjongArea(kSeatStripAreas + seat); strip.Overlaps(place.Covered(kMahjongTileSize)))
            return strip;
    return std::nullopt;
}

std::optional<MahjongPlace> FindMahjongDropPosition(MahjongPlace place, const Rect& strip)
{
    // A push brings the tile's edge flush with the strip's: with the strip's left at 100 and the
    // tile's right at 110, the first push is -10 in x.
    const Rect tile = place.Covered(kMahjongTileSize);
    // Of two that are equally short, the earlier wins.
    Point pushes[] = {{strip.left - tile.right, 0},
                      {0, strip.bottom - tile.top},
                      {strip.right - tile.left, 0},
                      {0, strip.top - tile.bottom}};
    // One part of each push is 0, so the sum is its length with a sign.
    std::ranges::stable_sort(pushes, {}, [](Point push) { return std::abs(push.x + push.y); });
    // A push may leave the grid or end in another strip, so longer ones are tried in turn; when
    // all four fail there is no landing place.
    for (const Point push : pushes)
        if (const MahjongPlace pushed{place.at + push, place.direction}; IsMahjongPositionOnGrid(pushed))
            return pushed;
    return std::nullopt;
}

} // namespace

int GetMahjongStackLevel(const MahjongTiles& tiles, int excludedId, MahjongPlace place)
{
    const Rect covered = place.Covered(kMahjongTileSize);
    int level = 0;
    // Over tiles on levels 0 and 2 the result is 3. The tile itself must be excluded, or it would
    // be stacked on its own level.
    for (const MahjongTile& other : tiles)
        if (other.id != excludedId && other.place.Covered(kMahjongTileSize).Overlaps(covered))
            level = std::max(level, other.level + 1);
    return level;
}

bool IsMahjongDropValid(const MahjongTiles& tiles, const MahjongTile& tile)
{
    // A tile on level 0 with another on level 1 over it would come to rest on 2, and the mismatch
    // shows that it is covered.
    return !FindOtherStripUnder(tile.place) && tile.level == GetMahjongStackLevel(tiles, tile.id, tile.place);
}

bool IsMahjongPositionOnGrid(MahjongPlace place)
{
    return SnapMahjongPosition(place, kMahjongTileSize, kTileGrid) == place && !FindOtherStripUnder(place);
}

bool IsMahjongTileMoveValid(const MahjongTiles& tiles, const MahjongTile& tile, MahjongPlace to)
{
    // The first check concerns the place where the tile lies now, the second the target.
    return IsMahjongDropValid(tiles, tile) && IsMahjongPositionOnGrid(to);
}

std::optional<MahjongPlace> SnapMahjongTileDrop(MahjongPlace target)
{
    const MahjongPlace snapped = SnapMahjongPosition(target, kMahjongTileSize, kTileGrid);
    const std::optional<Rect> strip = FindOtherStripUnder(snapped);
    return strip ? FindMahjongDropPosition(snapped, *strip) : snapped;
}
