/*
 * Turns what lies under the mouse into a Drop and then sends it. The planners test reach and read
 * the held item from ObjectActions but change nothing; DropHeldItem alone sends a packet and hides
 * the held item. A container or matching stack is tried before the ground or a place in a window.
 */
#include "world/items/dropping.h"

#include "audio/sound/sound_effects.h"
#include "data/tile_data.h"
#include "net/requests/world_requests.h"
#include "seam/object_windows_ui.h"
#include "world/grid/screen_grid.h"
#include "world/map/map_blocks.h"
#include "world/map/reach.h"
#include "world/object_actions.h"
#include "world/objects/world_objects.h"

namespace {

bool HasFlag(const CDrawable& object, TileFlag flag)
{
    return TileFlags{object.GetTileFlags()}.Has(flag);
}

bool StacksWithHeldItem(const CItem& item)
{
    const HeldItem& held = ObjectActions::Get().held;
    // Graphic and increment are added before comparing, so graphic 100 with increment 2 matches
    // graphic 102 with increment 0.
    return HasFlag(item, TileFlag::Stackable) && item.graphic + item.increment == held.graphic + held.increment &&
           item.hue == held.hue;
}

int GetTopOf(const CTileObject& object)
{
    return object.z + object.GetHeight();
}

/// None when something stands in the way.
std::optional<int> FindRestingHeight(TilePoint tile)
{
    for (CDrawable& each : CellObjects(tile)) {
        const CTileObject* object = AsTileObject(&each);
        if (object == nullptr || object->IsCulled())
            continue;
        // Surface is tested before Impassable, so an object with both flags carries the item. The
        // first object with either flag settles the answer.
        if (HasFlag(*object, TileFlag::Surface))
            return GetTopOf(*object);
        if (HasFlag(*object, TileFlag::Impassable))
            return std::nullopt;
    }
    // Bare land: halfway between two of the tile's corners, rounded toward zero, so 5 and 10 give
    // 7.
    const LandCorners corners = GetLandCornerZ(tile);
    return (corners[1] + corners[3]) / 2;
}

DropPlan PlanDropOnGround(TilePoint tile, std::optional<int> z)
{
    if (!z || !IsPlaceReachable({tile.x, tile.y, *z}))
        return std::nullopt;
    return Drop{kDropOnGround, {tile.x, tile.y, *z}};
}

} // namespace

DropPlan PlanDropOnObject(const CItem& object)
{
    if (!IsObjectReachable(object))
        return std::nullopt;
    if (object.IsContainer())
        return Drop{object.GetSerial(), kDropAnywhere};
    if (StacksWithHeldItem(object))
        return Drop{object.GetSerial(), object.Position()};
    return std::nullopt;
}

DropPlan PlanDropInWorld(CDrawable& picked)
{
    const TilePoint tile = picked.Position().XY();
    if (picked.IsLand())
        return PlanDropOnGround(tile, FindRestingHeight(tile));
    // An item that takes nothing may still be a surface, so a failed plan falls through to the
    // test below.
    if (const CItem* item = AsItem(&picked))
        if (const DropPlan plan = PlanDropOnObject(*item))
            return plan;
    const CTileObject* surface = HasFlag(picked, TileFlag::Surface) ? AsTileObject(&picked) : nullptr;
    return surface != nullptr ? PlanDropOnGround(tile, GetTopOf(*surface)) : std::nullopt;
}

DropPlan PlanDropInContainer(const CItem& container, Point at, const CItem* itemThere)
{
    if (!IsObjectReachable(container))
        return std::nullopt;
    const DropPlan ontoItem = itemThere != nullptr ? PlanDropOnObject(*itemThere) : std::nullopt;
    // When the item there takes nothing, the held item goes to the asked place in the container
    // itself.
    return ontoItem.value_or(Drop{container.GetSerial(), {at.x, at.y, 0}});
}

DropPlan PlanDropOnPaperdoll(const CMobile& mobile, const CItem* wornThere)
{
    if (wornThere != nullptr && wornThere->IsContainer())
        return PlanDropOnObject(*wornThere);
    const HeldItem& held = ObjectActions::Get().held;
    const StaticTileData& tile = GetStaticTileData(held.graphic + held.increment);
    DropPlan plan = PlanDropOnObject(mobile);
    // For a wearable item, the tile data's quality is the layer to wear it on. It is set on an
    // existing plan, so a mobile out of reach gets none.
    if (plan && tile.Has(TileFlag::Wearable))
        plan->layer = tile.quality;
    return plan;
}

void DropHeldItem(const DropPlan& plan)
{
    const Serial item = ObjectActions::Get().held.serial;
    if (!plan) {
        constexpr int kRefusalSound = 81;
        PlaySoundEffect(kRefusalSound);
        SendPacket(BuildDropItemPacket(item, kDropAnywhere, 0));
    } else if (plan->layer) {
        SendPacket(BuildWearItemPacket(item, *plan->layer, plan->target));
    } else {
        SendPacket(BuildDropItemPacket(item, plan->at, plan->target));
    }
    // Hidden in all three cases, refusal included, without waiting for an answer.
    ObjectWindowsUi::Get().HideHeldItem();
}
