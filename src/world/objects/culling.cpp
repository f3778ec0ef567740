// Which objects are left out of the picture because they are above the player or inside another building.

#include <algorithm>

#include "data/tile_data.h"
#include "world/grid/screen_grid.h"
#include "world/objects/clip_heights.h"
#include "world/objects/mobile.h"
#include "world/objects/piece_kinds.h"
#include "world/objects/world_hooks.h"

namespace {

// Whether land at height z or more comes before the object in its cell's list, which means the
// object stands on or above raised ground.
bool IsOverLandFrom(const CDrawable& object, int z)
{
    for (const CDrawable* under = object.PrevInCell(); under != nullptr; under = under->PrevInCell()) {
        if (under->IsLand() && under->z >= z)
            return true;
    }
    return false;
}

bool IsLiftedRoof(const CTileObject& roof, TileFlags tile, int clipZ)
{
    // The sink lowers the threshold for some roof graphics: with a clip height of 40 and a sink of
    // 3, a roof at 37 already counts.
    const bool reachesClip = roof.z >= clipZ - GetRoofSink(roof.graphic);
    if (WorldHooks::Get().isDesigningHouse())
        return reachesClip;
    if (tile.Has(TileFlag::Wall))
        return false;
    // A roof that is part of a multi goes by its height. Any other roof goes as soon as something
    // is above the player, however low it lies.
    return roof.IsMultiComponent() ? reachesClip : clipZ != kNoRoofZ;
}

bool HasVisibleCeiling(Point tile, int floorZ)
{
    // A ceiling counts if it is a roof or surface at least a storey above the floor and is itself
    // drawn. One that has been lifted off hides nobody.
    for (const CDrawable& object : CellObjects(TilePoint{tile.x, tile.y})) {
        if (object.z < floorZ + kStoreyHeight)
            continue;
        const TileFlags flags{object.GetTileFlags()};
        if ((flags.Has(TileFlag::Roof) || flags.Has(TileFlag::Surface)) && !object.IsLand() && !object.IsCulled())
            return true;
    }
    return false;
}

} // namespace

bool CTileObject::IsCulled() const
{
    const ClipHeights& clip = ClipHeights::Get();
    if (!IsPlaced() || z >= clip.staticClipZ)
        return true;
    // Being below the clip height is not enough: an object lying over land that reaches it goes
    // with that land.
    if (clip.undergroundClipZ && (z >= *clip.undergroundClipZ || IsOverLandFrom(*this, *clip.undergroundClipZ)))
        return true;
    const TileFlags tile{GetTileFlags()};
    if (tile.Has(TileFlag::Roof) && IsLiftedRoof(*this, tile, clip.staticClipZ))
        return true;
    if (WorldHooks::Get().isHiddenByDesign(*this))
        return true;
    return tile.Has(TileFlag::Hidden) || (tile.Has(TileFlag::Foliage) && coversPlayer);
}

bool CMobile::IsCulled() const
{
    const ClipHeights& clip = ClipHeights::Get();
    // The + 1 spares a mobile on land exactly at the clip height: with a clip of 10, land must
    // reach 11 to hide it, while statics over land at 10 are already left out.
    if (!IsPlaced() || z >= clip.staticClipZ ||
        (clip.undergroundClipZ && IsOverLandFrom(*this, *clip.undergroundClipZ + 1)))
        return true;
    // The further tiles lie lower on screen, where a raised ceiling can still cover the figure.
    // All five need a visible ceiling, so one open tile keeps the mobile in the picture.
    constexpr Point kCoveringTiles[] = {{0, 0}, {1, 1}, {1, 0}, {0, 1}, {2, 2}};
    return std::ranges::all_of(kCoveringTiles, [this](Point offset) {
        return HasVisibleCeiling(Point{x, y} + offset, z);
    });
}
