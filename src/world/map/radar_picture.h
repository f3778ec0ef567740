// The map around the player as the radar shows it. The map's files are read once for each block of it.
#pragma once

#include <map>

#include "world/map/radar_block.h"

class RadarPicture {
public:
    /// Shows a square of `side` tiles.
    explicit RadarPicture(int side) : side_(side) {}

    /// Draws it as a diamond, turned like the world's view, that reaches `side` pixels each way from the player's
    /// cross at `centre`.
    void Render(Surface target, Point centre);
    /// Whether the player has moved, or the light, the facet or the season has changed, since the last `Render`.
    bool IsOutdated() const;

private:
    struct Block {
        PixelBuffer pixels;
        Ticks lastUse = 0;
    };

    void DropStaleBlocks();
    /// Both take a surface whose coordinates are tiles.
    void CopyRadarCells(Surface cells);
    void OverlayRadarObjects(Surface cells) const;

    int side_;
    RadarColours colours_;
    RadarConditions conditions_;
    Point player_{-1, -1};
    std::map<std::pair<int, int>, Block> blocks_; ///< By their corners.
};
