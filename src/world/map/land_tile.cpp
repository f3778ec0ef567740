/*
 * Makes the land tile for a map cell, flat or stretched, and places it in the grid. `LoadLandTile`
 * first settles which cell and graphic a tile shows, then reads the corner heights and chooses the
 * class. A stretched tile works out its light and triangles once, when it is made, and its height
 * queries read the kept corners. Both classes hide behind the underground clip, the stretched one
 * only when both its triangles are cut.
 */
#include "world/map/land_tile.h"

#include "data/tile_data.h"
#include "seam/program_traits.h"
#include "seam/world_presenter.h"
#include "world/grid/screen_grid.h"
#include "world/map/edge_land.h"
#include "world/map/map_blocks.h"
#include "world/map/map_state.h"
#include "world/objects/clip_heights.h"

#include <cmath>
#include <numeric>

namespace {

/// What surrounds the part of a facet that does not wrap.
constexpr GraphicId kVoidLand = 580;
/// What the map holds where it has no land.
constexpr GraphicId kEmptyLand = 1;
// Least rise from corner 0 to corner 2, its opposite, that turns a tile away: 10 does not, 11
// does.
constexpr int kFacingAwayRise = 11;
constexpr int kDarkestCorner = 15;

struct Normal {
    int x = 0;
    int y = 0;
    int z = 0;
};

/// In screen x, screen y and four times the height.
Normal GetTileNormal(TilePoint tile)
{
    const LandCorners z = GetLandCornerZ(tile);
    // Half the cross product of the tile's diagonals, each 44 long in the plane: 44 * 44 / 2 is
    // 968, and 44 * 4 / 2 is 88.
    return {88 * (z[3] - z[1]), 88 * (z[0] - z[2]), 968};
}

/// From the mean normal of the four tiles that meet at this map point.
int ComputeCornerLight(TilePoint corner)
{
    constexpr Normal kLight{100, -30, 23};
    constexpr double kNormalLength = 256;

    Normal sum;
    for (const TilePoint offset : {TilePoint{-1, -1}, TilePoint{0, -1}, TilePoint{-1, 0}, TilePoint{0, 0}}) {
        const Normal normal = GetTileNormal(corner + offset);
        sum = {sum.x + normal.x, sum.y + normal.y, sum.z + normal.z};
    }
    const Normal mean{sum.x >> 2, sum.y >> 2, sum.z >> 2};
    const double length = std::hypot(mean.x, mean.y, mean.z);
    // The z of the mean stays 968, so the length is not 0 even where the slopes cancel out.
    const auto scaled = [&](int component) { return static_cast<int>(component * kNormalLength / length); };
    // On level ground the scaled normal is {0, 0, 256}, and 23 * 256 / 1000 gives level 5.
    const int level = (kLight.x * scaled(mean.x) + kLight.y * scaled(mean.y) + kLight.z * scaled(mean.z)) / 1000;
    return std::clamp(level, 0, kDarkestCorner);
}

std::array<int, 4> LightCorners(TilePoint tile)
{
    return {ComputeCornerLight(tile), ComputeCornerLight(tile + TilePoint{1, 0}),
            ComputeCornerLight(tile + TilePoint{1, 1}), ComputeCornerLight(tile + TilePoint{0, 1})};
}

std::array<LandTriangle, 2> SplitIntoTriangles(const LandCorners& z)
{
    const auto triangle = [&](int a, int b, int c) { return LandTriangle{{a, b, c}, std::max({z[a], z[b], z[c]})}; };
    // This pair of triangles shares the diagonal from corner 0 to 2, the other pair that from 1 to
    // 3.
    if (ChooseLandDiagonal(z))
        return {triangle(0, 1, 2), triangle(2, 3, 0)};
    return {triangle(0, 1, 3), triangle(1, 2, 3)};
}

bool IsAboveUndergroundClip(int z)
{
    const std::optional<int> clip = ClipHeights::Get().undergroundClipZ;
    return clip && z > *clip;
}

/// Which map cell a tile shows, and with what graphic.
struct LandSource {
    TilePoint cell;
    GraphicId graphic;
};

LandSource FindLandSource(TilePoint tile)
{
    const MapState& map = MapState::Get();
    // The centre decides, not the tile, so tiles are neither wrapped nor bordered while the view
    // is past the wrap width.
    if (map.center.x >= map.wrap.width) {
        const bool inside = Rect{map.wrap.width, 0, map.size.width, map.wrap.height}.Contains({tile.x, tile.y});
        return {tile, inside ? GetLandGraphic(tile) : kVoidLand};
    }
    const TilePoint cell = WrapTile(tile, map.wrap);
    const ProgramTraits& traits = ProgramTraits::Get();
    if (traits.bordersEdgeLand)
        return {cell, GetBorderedLandGraphic(cell)};
    const GraphicId graphic = GetLandGraphic(cell);
    return {cell, graphic == kEmptyLand && traits.emptyLandGraphic != 0 ? traits.emptyLandGraphic : graphic};
}

} // namespace

CLandTile::CLandTile(GraphicId landGraphic, TilePos position) : graphic(landGraphic & kLandGraphicMask)
{
    SetPosition(position);
}

bool CLandTile::IsCulled() const
{
    return !IsPlaced() || IsAboveUndergroundClip(z);
}

bool LandTriangle::IsClipped() const
{
    return IsAboveUndergroundClip(highZ);
}

CStretchedLandTile::CStretchedLandTile(GraphicId landGraphic, TilePos position, const LandCorners& corners)
    : CLandTile(landGraphic, position), cornerZ(corners), cornerLight(LightCorners(position.XY())),
      triangles(SplitIntoTriangles(corners))
{
}

bool CStretchedLandTile::IsCulled() const
{
    return !IsPlaced() || (triangles[0].IsClipped() && triangles[1].IsClipped());
}

int CStretchedLandTile::GetStandZ() const
{
    return GetZVal(cornerZ, ChooseLandDiagonal(cornerZ), kAtTileCenter, 0);
}

int CStretchedLandTile::GetMinZ() const
{
    return std::ranges::min(cornerZ);
}

int CStretchedLandTile::GetEdgeZ(int direction) const
{
    return GetZVal(cornerZ, ChooseLandDiagonal(cornerZ), kAtTileEdge, direction);
}

bool CStretchedLandTile::IsFacingAway() const
{
    return cornerZ[2] >= cornerZ[0] + kFacingAwayRise;
}

CLandTile* FindLandTile(TilePoint tile)
{
    for (CDrawable& object : CellObjects(tile)) {
        if (object.IsLand() && object.x == tile.x && object.y == tile.y)
            return static_cast<CLandTile*>(&object);
    }
    return nullptr;
}

void LoadLandTile(TilePoint tile)
{
    const auto [cell, graphic] = FindLandSource(tile);
    const LandCorners corners = GetLandCornerZ(cell);
    const bool level = std::ranges::count(corners, corners[0]) == std::ssize(corners);

    std::unique_ptr<CLandTile> land;
    // A level tile with uneven ground around it is still stretched, because its corners are lit by
    // the slopes next to it. Land without a texture stays flat at the height of its first corner,
    // however steep it is.
    if (GetLandTileData(graphic & kLandGraphicMask).textureId == 0 || (level && IsFlatArea(cell, corners[0]))) {
        land = std::make_unique<CLandTile>(graphic, TilePos{tile.x, tile.y, corners[0]});
    } else {
        // The shift rounds down, also below 0: a sum of -3 gives -1.
        const int meanZ = std::accumulate(corners.begin(), corners.end(), 0) >> 2;
        land = std::make_unique<CStretchedLandTile>(graphic, TilePos{tile.x, tile.y, meanZ}, corners);
    }
    // The tile is released with its grid cell, so ownership ends here.
    land.release()->AddToGrid();
}

void InvalidateLandTilesById(GraphicId id)
{
    for (CDrawable* object : ListGridObjects()) {
        // Tiles store the masked graphic, so the id needs the same mask to match.
        if (object->IsLand() && static_cast<CLandTile*>(object)->graphic == (id & kLandGraphicMask))
            object->InvalidateView();
    }
}
