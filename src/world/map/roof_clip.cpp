/*
 * Works out the height above which things are clipped so that the player stays visible, and marks
 * the foliage that hides the player. `ComputeRoofClipZ` refreshes the foliage, then looks for the
 * lowest ceiling over the player's tile and for a roof on the tile diagonally in front. A roof
 * found there is followed from cell to cell down to its lowest tile, so that it is clipped as a
 * whole. Redraws are asked for only where a result has changed.
 */
#include "world/map/roof_clip.h"

#include <bitset>
#include <cstdlib>

#include "data/tile_data.h"
#include "seam/world_presenter_2d.h"
#include "world/grid/screen_grid.h"
#include "world/map/map_state.h"
#include "world/objects/clip_heights.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/world_objects.h"

namespace {

/// Anything higher than this above the player's feet is overhead.
constexpr int kHeadHeight = 14;
constexpr int kLeastHeadroom = 16;
/// Neighbouring tiles of one roof differ by no more than this.
constexpr int kRoofStep = 6;

/// The pieces of one tree stand side by side on the screen, numbered from left to right.
constexpr IdRange kFoliageGroups[] = {{3397, 3404}, {3405, 3411}, {3420, 3426}, {3427, 3433}, {3443, 3449},
                                      {3450, 3455}, {3463, 3467}, {3468, 3472}, {4798, 4807}};

using VisitedCells = std::bitset<kGridSize * kGridSize>;

/// The lowest tile of the roof that reaches `tile` at about `nearZ`.
int FloodRoofMinZ(int lowest, Point tile, int nearZ, VisitedCells& visited)
{
    const GridCell cell = CellOfTile({tile.x, tile.y});
    // This is a bitset's proxy and not a copy, so the assignment below marks the cell. Marking it
    // before going on to the neighbours is what ends the recursion.
    auto seen = visited[cell.x * kGridSize + cell.y];
    if (seen)
        return lowest;
    seen = true;
    for (const CDrawable& object : CellObjects(TilePoint{tile.x, tile.y})) {
        if (!TileFlags{object.GetTileFlags()}.Has(TileFlag::Roof) || std::abs(object.z - nearZ) > kRoofStep)
            continue;
        lowest = std::min(lowest, object.z);
        // The neighbours are compared with this tile's z, not with the first one's. A slope of 20,
        // 23, 26, 29 is thus followed all the way, though its ends differ by more than 6.
        for (const Point step : {Point{-1, 0}, Point{1, 0}, Point{0, -1}, Point{0, 1}})
            lowest = FloodRoofMinZ(lowest, tile + step, object.z, visited);
        break;
    }
    return lowest;
}

// With nothing overhead this gives `kNoRoofZ`. For a player at z 0, only things from z 15 up count
// as overhead.
int FindCeilingZ(TilePos player)
{
    int nearest = kNoRoofZ;
    const auto isNearerOverhead = [&](const CDrawable& object) {
        return object.HasTileData() && !object.IsMobile() && object.z > player.z + kHeadHeight && object.z < nearest &&
               !TileFlags{object.GetTileFlags()}.Has(TileFlag::PassesLight);
    };
    for (const CDrawable& object : CellObjects(TilePoint{player.x, player.y})) {
        const TileFlags tile{object.GetTileFlags()};
        if (isNearerOverhead(object) && !tile.Has(TileFlag::Foliage) &&
            (!tile.Has(TileFlag::Roof) || tile.Has(TileFlag::Surface)))
            nearest = object.z;
    }

    // A roof's art is drawn one tile in front of what it covers.
    int ceiling = nearest;
    for (const CDrawable& object : CellObjects(TilePoint{player.x + 1, player.y + 1})) {
        const TileFlags tile{object.GetTileFlags()};
        // `nearest` still holds what was found on the player's own tile, so a roof above that
        // ceiling is ignored.
        if (isNearerOverhead(object) && tile.Has(TileFlag::Roof) && !tile.Has(TileFlag::Surface)) {
            nearest = object.z;
            VisitedCells visited;
            ceiling = FloodRoofMinZ(nearest, {object.x, object.y}, nearest, visited);
        }
    }
    return ceiling;
}

bool AreOneTree(const CTileObject& a, const CTileObject& b)
{
    const auto holdsBoth = [&](const IdRange& group) {
        return IsInRanges(a.graphic, {&group, 1}) && IsInRanges(b.graphic, {&group, 1});
    };
    // An equal x + y puts both on one screen row, and their distance must match their numbers:
    // 3397 at (10, 10) and 3399 at (12, 8) are two apart both ways.
    return a.x + a.y == b.x + b.y && std::ranges::any_of(kFoliageGroups, holdsBoth) &&
           GetWrappedDistanceToTile(a, {b.x, b.y}) == std::abs(a.graphic - b.graphic);
}

void RefreshFoliage(CPlayerMobile& player)
{
    const Rect playerRect = player.View().GetScreenRect();
    std::vector<const CTileObject*> covering;
    for (CTileObject& piece : WorldObjects::Get().foliage) {
        if (piece.IsPlaced() && piece.x + piece.y > player.x + player.y &&
            piece.View().GetScreenRect().Overlaps(playerRect))
            covering.push_back(&piece);
    }
    // A second pass is needed because a piece may precede the covering piece of its tree in the
    // list. The stored pointers hold only while the list stays unchanged.
    for (CTileObject& piece : WorldObjects::Get().foliage) {
        const bool covers = std::ranges::any_of(
            covering, [&](const CTileObject* other) { return other == &piece || AreOneTree(piece, *other); });
        if (covers != piece.coversPlayer) {
            piece.coversPlayer = covers;
            piece.Invalidate();
        }
    }
}

} // namespace

void ComputeRoofClipZ()
{
    CPlayerMobile& player = GetPlayer();
    int& clipZ = ClipHeights::Get().staticClipZ;
    if (!player.IsPlaced()) {
        clipZ = kNoRoofZ;
        return;
    }
    RefreshFoliage(player);
    const int before = clipZ;
    // A roof may slope down below the player's head. With the player at z 0 and its lowest tile at
    // 10, the clip height is 16, so that things at the player's own level are not cut.
    clipZ = std::max(FindCeilingZ(player.Position()), player.z + kLeastHeadroom);
    if (clipZ != before)
        InvalidateWorldView();
}
