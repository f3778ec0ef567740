// The radar's colours: one pixel for each tile, from its land and the topmost thing on it.
#pragma once

#include <vector>

#include "pixels/surface.h"

constexpr int kRadarBlockSide = 64;

/// radarcol.mul: a colour for every land tile and every static. What the file lacks is black.
class RadarColours {
public:
    RadarColours();

    Pixel OfLand(GraphicId graphic) const;
    Pixel OfStatic(GraphicId graphic, HueId hue) const;

private:
    std::vector<Pixel> table_;
};

/// Everything but the map's files that the colours depend on.
struct RadarConditions {
    int facet = 0;
    bool beyondWrap = false; ///< The player is in the east of the facet, which does not wrap.
    int darkness = 0;
    bool canopies = true;

    static RadarConditions Now();
    bool operator==(const RadarConditions&) const = default;
};

/// Where a roof shows: its art lies over the tile before its own.
Point GetRadarCell(GraphicId graphic, Point cell);
/// The radar's cells lie as the tiles do, one to a tile.
constexpr Point RadarCellOfTile(TilePoint tile)
{
    return {tile.x, tile.y};
}
/// Never transparent.
Pixel DarkenRadarColour(Pixel colour, int darkness);

/// The land and the statics of the square that begins at `corner`, which may lie across the map's edge.
PixelBuffer BuildRadarBlock(Point corner, const RadarColours& colours, const RadarConditions& conditions);
