/*
 * Classifies graphics by their static tile data; `LevelBand::Holds` adds the roof sink back, so a
 * shallow roof at height 24 counts as 27, the bottom of level 2.
 */
#include "world/objects/piece_kinds.h"

#include "data/tile_data.h"
#include "world/objects/graphic_sets.h"

bool IsTallPiece(GraphicId graphic)
{
    return GetStaticTileData(graphic).height > 1;
}

bool IsFloorLike(GraphicId graphic)
{
    return !IsTallPiece(graphic) || GetStaticTileData(graphic).Has(TileFlag::Surface);
}

bool IsRoofPiece(GraphicId graphic)
{
    return GetStaticTileData(graphic).Has(TileFlag::Roof);
}

bool IsDeepRoofPiece(GraphicId graphic)
{
    constexpr IdRange kDeepRoofs[] = {{1436}, {1454}, {1466}, {1481}, {1527}, {9953}, {9983}, {10425}, {10447}};
    return IsInRanges(graphic, kDeepRoofs);
}

int GetRoofSink(GraphicId graphic)
{
    // Comes first, so a listed deep graphic without the roof flag still gives 0.
    if (!IsRoofPiece(graphic))
        return 0;
    return IsDeepRoofPiece(graphic) ? 6 : 3;
}
