// The facet that the player is on, the view centre, and the land and statics that are kept loaded around it.
#pragma once

#include "base/geometry.h"
#include "base/singleton.h"
#include "world/map/statics_window.h"

#include <cstdint>
#include <optional>

class CDrawable;

/// Land is kept loaded this many tiles around the view centre.
constexpr int kLandRange = 18;
constexpr int kTilesPerBlockSide = 8;

/// The block that holds the tile.
constexpr MapBlock BlockOfTile(TilePoint tile)
{
    return {tile.x / kTilesPerBlockSide, tile.y / kTilesPerBlockSide};
}

struct MapState : Singleton<MapState> {
    int facet = 0;
    Size size{7168, 4096};
    /// The part of the facet whose edges meet. What lies east of it (the dungeons) does not wrap.
    Size wrap{5120, 4096};

    /// The player's tile as the server has confirmed it.
    TilePos center;
    StaticsWindow statics;

    /// The centre for which out-of-range objects were last shaded. Reset it to have all of them shaded anew.
    std::optional<TilePoint> shadedCenter;

    bool Contains(TilePoint tile) const { return Rect::At({}, size).Contains({tile.x, tile.y}); }
    Size SizeInBlocks() const { return {size.width / kTilesPerBlockSide, size.height / kTilesPerBlockSide}; }
    /// Blocks are numbered down each column.
    int BlockNumber(MapBlock block) const { return block.x * SizeInBlocks().height + block.y; }
    int BlockNumberOfTile(TilePoint tile) const { return BlockNumber(BlockOfTile(tile)); }
};

inline TilePos GetViewCenter()
{
    return MapState::Get().center;
}

/// Drops everything that belongs to the old facet. Does nothing when the facet stays the same.
void SetActiveFacet(int facet);
/// Releases the map's statics and purges the grid, so that the next reload starts from nothing.
void ResetLoadedBlocks();

/// Jumps there, and loads the surroundings if the player is in the world.
void SetMapCenter(TilePos center);
/// Follows one confirmed step. Across the facet's edge, everything in the grid is shifted along.
void MoveMapCenter(TilePoint step, int z);
void ReloadAroundCenter();

/// Brings a tile that lies just outside an area at the map's origin back into it, on the opposite side.
TilePoint WrapTile(TilePoint tile, Size area);
/// The larger of the two differences, the short way round; 9999 between the wrapping part and the rest.
int GetWrappedTileDistance(TilePoint a, TilePoint b);
int GetWrappedDistanceToTile(const CDrawable& object, TilePoint tile);
/// Whether the object lies within so many tiles of the view centre along each axis.
bool IsWithinRangeOfCenter(const CDrawable& object, int range);

/// False when the first object met at some point strictly between the two ends has a tile flag of the mask.
bool IsLineClear(TilePos from, TilePos to, std::uint32_t flagMask);
