// The ground: one tile per map cell, made when it comes near the view centre and released with its grid cell.
#pragma once

#include "base/ids.h"
#include "world/grid/drawable.h"
#include "world/objects/land_heights.h"

constexpr GraphicId kLandGraphicMask = 0x7FFF;

/// Flat land, and the base of sloping land: whatever answers `IsLand` is one of these.
class CLandTile : public CDrawable {
public:
    CLandTile(GraphicId landGraphic, TilePos position);
    ~CLandTile() override { RemoveFromGrid(); }

    bool IsLand() const override { return true; }
    bool IsCulled() const override;

    const GraphicId graphic;

protected:
    int ComputeDepthKey() const override { return GetStandZ() - 1; }
    CellOrder GetCellOrder() const override { return CellOrder::Land; }
};

struct LandTriangle {
    std::array<int, 3> corners; ///< Indexes into `LandCorners`.
    int highZ;                  ///< The height of its highest corner.

    /// True while the underground clip cuts it off.
    bool IsClipped() const;
};

/// Land whose corners stand at their own heights, shown as two textured triangles.
class CStretchedLandTile : public CLandTile {
public:
    /// Reads the neighbours' heights from the map, to light the corners.
    CStretchedLandTile(GraphicId landGraphic, TilePos position, const LandCorners& corners);
    ~CStretchedLandTile() override { RemoveFromGrid(); }

    bool IsStretchedLand() const override { return true; }
    bool IsCulled() const override;
    int GetStandZ() const override;
    int GetMinZ() const override;
    int GetEdgeZ(int direction) const override;

    /// So steep that the viewer would see it from behind.
    bool IsFacingAway() const;

    const LandCorners cornerZ;
    const std::array<int, 4> cornerLight; ///< 0 (brightest) to 15.
    const std::array<LandTriangle, 2> triangles;
};

/// Null when that tile's land is not loaded.
CLandTile* FindLandTile(TilePoint tile);
/// Puts the tile's land into the grid, under the coordinates asked for even where the map data wraps.
void LoadLandTile(TilePoint tile);
/// After the art of a land tile changed.
void InvalidateLandTilesById(GraphicId id);
