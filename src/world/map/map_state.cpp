/*
 * Moves the view centre over the active facet and brings the loaded land, statics, underground
 * clip and range shading into line with it. Both ways of moving the centre end in a reload around
 * it, once the player is in the world. A step over the wrapping edge also shifts the objects of
 * the grid, so coordinates near the centre stay continuous. The distance and line queries read the
 * world without changing it.
 */
#include "world/map/map_state.h"

#include "data/facets.h"
#include "seam/object_windows_ui.h"
#include "seam/world_presenter.h"
#include "seam/world_presenter_2d.h"
#include "settings/world_view_settings.h"
#include "world/grid/screen_grid.h"
#include "world/map/land_tile.h"
#include "world/objects/clip_heights.h"
#include "world/objects/world_hooks.h"
#include "world/objects/world_objects.h"

namespace {

constexpr int kHeadHeight = 16;
constexpr int kUnreachableDistance = 9999;

void Shift(TilePos& position, TilePoint by)
{
    position.x += by.x;
    position.y += by.y;
}

/// Keeps the world in one piece when the view centre crosses the edge of the facet.
void ShiftWorldObjects(TilePoint by)
{
    InvalidateWorldView();
    // The list is a copy, since removal changes the grid. Every object leaves before the first one
    // returns, so shifted and unshifted objects do not mix in it.
    const std::vector<CDrawable*> objects = ListGridObjects();
    for (CDrawable* object : objects)
        object->RemoveFromGrid();
    for (CDrawable* object : objects) {
        object->SetPosition({object->x + by.x, object->y + by.y, object->z});
        if (CMobile* mobile = AsMobile(object)) {
            // Past and queued steps are map positions too; left behind, they would lie a whole lap
            // away from the mobile.
            Shift(mobile->previousPosition, by);
            for (MobileMove& move : mobile->queuedMoves)
                Shift(move.position, by);
        }
        object->AddToGrid();
    }
    ScreenGrid::Get().baseTile += {by.x, by.y};
}

void LoadLandAround(TilePoint center)
{
    for (int y = center.y - kLandRange; y <= center.y + kLandRange; ++y) {
        for (int x = center.x - kLandRange; x <= center.x + kLandRange; ++x) {
            if (FindLandTile({x, y}) == nullptr)
                LoadLandTile({x, y});
        }
    }
}

void UpdateUndergroundClip(MapState& map)
{
    const CLandTile* land = FindLandTile({map.center.x, map.center.y});
    const int headZ = map.center.z + kHeadHeight;
    // A centre at height -20 puts the head at -4, below land at 0, so the clip is -4; at -16 there
    // is none. Land not loaded counts as height 0.
    const std::optional<int> clip = headZ < (land != nullptr ? land->z : 0) ? std::optional(headZ) : std::nullopt;
    std::optional<int>& clipZ = ClipHeights::Get().undergroundClipZ;
    if (clip == clipZ)
        return;
    WorldPresenter2D* presenter = WorldPresenter2D::Find();
    // Told only on the change from no clip to one, not when the clip moves.
    if (!clipZ && presenter)
        presenter->OnUndergroundEntered();
    clipZ = clip;
    InvalidateWorldView();
}

void RefreshOutOfRangeShading(MapState& map)
{
    const TilePoint center = map.center.XY();
    if (!WorldViewSettings::Get().colorOutOfRange || map.shadedCenter == center)
        return;
    const int range = GetPlayer().GetUpdateRange();
    if (WorldPresenter2D* presenter = WorldPresenter2D::Find())
        presenter->InvalidateObjectsCrossingRange({map.shadedCenter.value_or(TilePoint{-1, -1}), range},
                                                  {center, range}, !map.shadedCenter);
    map.shadedCenter = center;
}

} // namespace

void SetActiveFacet(int facet)
{
    MapState& map = MapState::Get();
    if (facet == map.facet)
        return;
    map.size = {GetMapWidthByFacet(facet), GetMapHeightByFacet(facet)};
    map.wrap = {GetMapRWRAPByFacet(facet), GetMapBWRAPByFacet(facet)};
    map.facet = facet;
    // The new size, wrap and facet are set before the resets, so map data read from here on
    // belongs to the new facet.
    WorldHooks::Get().resetWorldView();
    ResetLoadedBlocks();
}

void ResetLoadedBlocks()
{
    MapState::Get().statics.Clear();
    PurgeScreenGrid();
}

void SetMapCenter(TilePos center)
{
    InvalidateWorldView();
    MapState::Get().center = center;
    if (!GetPlayer().IsInWorld())
        return;
    ReloadAroundCenter();
    WorldPresenter::Get().EndMovingEffects();
    WorldHooks::Get().settlePlayerInView();
}

void MoveMapCenter(TilePoint step, int z)
{
    MapState& map = MapState::Get();
    const TilePoint stepped = map.center.XY() + step;
    const TilePoint wrapped = map.center.x < map.wrap.width ? WrapTile(stepped, map.wrap) : stepped;
    map.center = {wrapped.x, wrapped.y, z};
    // With wrap width 100, a step from 99 to 100 lands on 0 and shifts objects by -100. This comes
    // before the reload, which finds loaded land by its coordinates and would otherwise load it
    // again.
    if (wrapped != stepped)
        ShiftWorldObjects(wrapped - stepped);
    if (!GetPlayer().IsInWorld())
        return;
    ReloadAroundCenter();
    RefreshOutOfRangeShading(map);
}

void ReloadAroundCenter()
{
    MapState& map = MapState::Get();
    const TilePoint center = map.center.XY();
    ScrollScreenGrid(GetViewCenter().XY());
    map.statics.Follow(center);
    LoadLandAround(center);
    ObjectWindowsUi::Get().RefreshRadar();
    // Must follow the loading of land, because it looks up the tile under the centre.
    UpdateUndergroundClip(map);
}

TilePoint WrapTile(TilePoint tile, Size area)
{
    const auto wrap = [](int value, int limit) {
        // Only one lap is corrected: with limit 100, values from -100 to 199 come out in range.
        if (value < 0)
            return value + limit;
        return value >= limit ? value - limit : value;
    };
    return {wrap(tile.x, area.width), wrap(tile.y, area.height)};
}

int GetWrappedTileDistance(TilePoint a, TilePoint b)
{
    const Size wrap = MapState::Get().wrap;
    const bool wraps = a.x < wrap.width;
    if (wraps != (b.x < wrap.width))
        return kUnreachableDistance;
    const auto along = [&](int difference, int limit) {
        const int direct = std::abs(difference);
        // With a width of 100, columns 2 and 97 are 95 apart directly and 5 over the edge.
        return wraps ? std::min(direct, limit - direct) : direct;
    };
    return std::max(along(a.x - b.x, wrap.width), along(a.y - b.y, wrap.height));
}

int GetWrappedDistanceToTile(const CDrawable& object, TilePoint tile)
{
    return GetWrappedTileDistance({object.x, object.y}, tile);
}

bool IsWithinRangeOfCenter(const CDrawable& object, int range)
{
    return object.IsWithinRange(range, GetViewCenter().XY());
}

bool IsLineClear(TilePos from, TilePos to, std::uint32_t flagMask)
{
    constexpr int kFractionBits = 16;
    // Height does not add steps, and neither end is tested, so a line between adjacent tiles is
    // clear.
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    for (int step = 1; step < steps; ++step) {
        const auto along = [&](std::int64_t start, std::int64_t end) {
            const std::int64_t increment = ((end - start) << kFractionBits) / steps;
            // Fixed point with 16 bits of fraction, and the shift rounds down: from 0 to 2 in 4
            // steps gives 0, 1, 1 in between.
            return static_cast<int>(((start << kFractionBits) + increment * step) >> kFractionBits);
        };
        const CTileObject* object = FindTileObjectAt({along(from.x, to.x), along(from.y, to.y), along(from.z, to.z)});
        if (object != nullptr && (object->GetTileFlags() & flagMask) != 0)
            return false;
    }
    return true;
}
