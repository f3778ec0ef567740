// Where tiles lie in world pixels: the plane of which the game view shows a part.
#pragma once

#include "base/geometry.h"
#include "world/map/map_state.h"

class CMobile;

constexpr int kTileSize = 44;
constexpr int kHalfTile = kTileSize / 2;
constexpr int kPixelsPerZ = 4;

/// The top corner of the tile's diamond. The facet's width keeps x from going negative.
inline Point GetTileTop(TilePos tile)
{
    return {(tile.x - tile.y + MapState::Get().size.width) * kHalfTile,
            (tile.x + tile.y) * kHalfTile - tile.z * kPixelsPerZ};
}

/// The bottom corner, on which art stands.
inline Point GetTileBottom(TilePos tile)
{
    return GetTileTop(tile) + Point{0, kTileSize - 1};
}

/// Where the feet of a figure on the tile are.
inline Point GetFootPoint(TilePos tile)
{
    return GetTileTop(tile) + Point{1, 20};
}

/// Where the mobile's feet are at this moment of its step, in world pixels. The player's offset runs towards the
/// tile it steps to, another mobile's back from the tile it has reached.
Point GetMobileAnchor(const CMobile& mobile);

/// The rectangle of a picture that stands with the middle of its lower edge on `base`.
constexpr Rect StandingOn(Point base, Size size)
{
    return Rect::At(base - Point{size.width / 2, size.height}, size);
}
