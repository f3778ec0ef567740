// What the active facet's files say about any tile, loaded or not. A block of a diff file hides that of the main file.
#pragma once

#include "base/byte_reader.h"
#include "base/geometry.h"
#include "base/ids.h"
#include "world/objects/land_heights.h"

#include <optional>

struct MapCell {
    GraphicId graphic = 0; ///< As stored, whatever the season.
    int z = 0;
};

struct StaticRecord {
    GraphicId graphic = 0;
    TilePos offset; ///< x and y count from the block's corner.
    HueId hue = 0;
};

/// The 196 bytes of a block of land; empty when it is missing.
ByteSpan GetMapBlock(int block);
/// Empty for a block without statics.
std::vector<StaticRecord> GetStaticsBlock(int block);
/// None outside the map and in a missing block.
std::optional<MapCell> GetMapCell(TilePoint tile);

/// The graphic for the current season; 1 where there is no cell.
GraphicId GetLandGraphic(TilePoint tile);
/// A tile outside the map is brought in by one width or height; 0 in a missing block.
int GetLandZ(TilePoint tile);
/// All 0 outside the map.
LandCorners GetLandCornerZ(TilePoint tile);
/// Whether the 4 x 4 cells that light the tile all have height z. The scan gives up at the map's edge, with a yes.
bool IsFlatArea(TilePoint tile, int z);

struct LandSlope {
    int slopeClass = 0; ///< 0 to 7: which way the land falls, for the radar's shading.
    int roughness = 0;
};
LandSlope ClassifyLandSlope(TilePoint tile, int threshold);
