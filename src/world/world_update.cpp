/*
 * Applies the server's object and container updates to the world, and steps, sweeps and resets
 * that world between them. UpdateObjectFromServer finds or creates an object by serial, then hands
 * it to the path for mobiles or for items; a multi travels as an item with a separate id.
 * UpdateWorld sweeps first, so mobiles that left the range are released before the rest are
 * stepped. Loops that may release objects work on a collected list or on a snapshot of weak
 * handles, since one release can take others along.
 */
#include "world/world_update.h"

#include "data/anim_data.h"

#include <utility>

#include "net/session_state.h"
#include "seam/status_ui.h"
#include "seam/world_presenter.h"
#include "world/grid/screen_grid.h"
#include "world/map/map_state.h"
#include "world/map/reach.h"
#include "world/object_actions.h"
#include "world/objects/environment.h"
#include "world/objects/mobile_steps.h"
#include "world/objects/multi_pieces.h"
#include "world/objects/overhead_texts.h"
#include "world/objects/targeting_hooks.h"
#include "world/objects/world_objects.h"
#include "world/walking/path_walker.h"
#include "world/walking/walk_queue.h"

namespace {

constexpr GraphicId kFirstMultiGraphic = 0x4000;
/// What a multi shows until its first piece gives it its own art.
constexpr GraphicId kMultiPlaceholder = 1;

/// Beside the view centre, something just across the facet's edge is counted on beyond that edge.
int Unwrap(int coordinate, int center, int wrap)
{
    // With a range of 20 and a wrap of 1000, a centre of 5 turns 990 into -10, and a centre of 990
    // turns 10 into 1010. Distances to the centre can then be plain differences.
    if (center < kLandRange && coordinate > wrap - kLandRange)
        return coordinate - wrap;
    if (center >= wrap - kLandRange && coordinate <= kLandRange)
        return coordinate + wrap;
    return coordinate;
}

TilePos BringNextToView(TilePos position)
{
    const MapState& map = MapState::Get();
    // A centre beyond the wrapping part of the map has no edge to cross, so the position stays as
    // it came.
    if (map.center.x >= map.wrap.width)
        return position;
    return {Unwrap(position.x, map.center.x, map.wrap.width), Unwrap(position.y, map.center.y, map.wrap.height),
            position.z};
}

CItem& CreateObject(Serial serial, GraphicId graphic, std::int8_t increment)
{
    return IsItemSerial(serial) ? CreateItem(serial, graphic, increment) : CreateMobile(serial, graphic, increment);
}

void UpdateMobile(CMobile& mobile, const ObjectUpdate& update)
{
    const MobileMove move = {update.position, update.graphic, update.direction, update.flags, update.hue};
    // A mobile already in the world gets the move queued for StepMobile to walk; one that is new
    // or was taken out is put straight at its place.
    if (mobile.IsInWorld())
        QueueMobileMove(mobile, move);
    else
        PlaceMobile(mobile, move);
    FollowMobileUpdate(mobile);
}

void UpdateItem(CItem& item, const ObjectUpdate& update, std::optional<int> multiId)
{
    // The item has turned from a multi into an ordinary one, and takes the ordinary path below.
    if (!multiId)
        item.multi.reset();
    // An item that stays a multi skips this: its update carries just the placeholder graphic,
    // which would replace the art of the first piece.
    if (!item.multi) {
        item.RemoveFromWorld();
        item.SetGraphic(update.graphic);
    }
    item.increment = update.increment;
    item.direction = update.direction;
    item.amount = update.amount;
    item.SetFlags(update.flags);
    if (multiId)
        PlaceMulti(item, update.position, *multiId);
    else
        item.PlaceAt(update.position);
    // Last, because a multi takes the graphic and the hue of its first piece as it is built.
    item.SetHue(update.hue);
    item.Invalidate();
}

void ShowNearMultiComponents()
{
    // Far pieces leave the world but stay on this list with their position, so that they can be
    // put back when the view returns.
    for (CTileObject& piece : WorldObjects::Get().multiComponents) {
        const bool near = IsWithinRangeOfCenter(piece, kLandRange);
        if (near && !piece.IsInWorld())
            piece.PlaceAt(piece.Position());
        else if (!near && piece.IsInWorld())
            piece.RemoveFromWorld();
    }
}

void ReleaseLandAndStatics()
{
    MapState::Get().statics.Clear();
    for (CDrawable* object : ListGridObjects()) {
        if (object->IsLand()) {
            object->RemoveFromGrid();
            object->Release();
        }
    }
}

} // namespace

void UpdateObjectFromServer(ObjectUpdate update)
{
    // Must come first, as placing the object and the range check at the end both rely on the
    // unwrapped position.
    update.position = BringNextToView(update.position);
    std::optional<int> multiId;
    // A graphic of 0x4005 becomes multi 5 with the placeholder graphic 1.
    if (update.graphic >= kFirstMultiGraphic) {
        multiId = update.graphic - kFirstMultiGraphic;
        update.graphic = kMultiPlaceholder;
    }

    // The player's own figure is not changed by these updates.
    CItem* known = FindObjectBySerial(update.serial);
    if (known && known->IsPlayer())
        return;
    CItem& object = known ? *known : CreateObject(update.serial, update.graphic, update.increment);
    if (CMobile* mobile = AsMobile(&object)) {
        UpdateMobile(*mobile, update);
    } else {
        UpdateItem(object, update, multiId);
        if (!known)
            RestorePendingTexts(object);
    }

    // Checked after the update, so a known object that moved out of range goes too. Multi pieces
    // are exempt, because ShowNearMultiComponents hides and shows them. A released object is not
    // reported as arrived.
    if (!IsInUpdateRange(object) && !object.IsMultiComponent())
        return object.Release();
    TargetingHooks::Get().objectArrived(object);
}

void AddItemFromServer(const ContentUpdate& update)
{
    CContainer* container = FindContainer(update.container);
    CItem* old = FindObjectBySerial(update.serial);
    // Tested before anything is released: an object that holds the container would take it along.
    if (!container || (old && !old->MayGoInto(*container)))
        return;
    StatusUi::Get().CloseStatusWindow(update.serial);
    // The old object must go before its successor is created under the same serial.
    if (old)
        old->Release();

    CItem& item = CreateObject(update.serial, update.graphic, update.increment);
    item.SetHue(update.hue);
    item.amount = update.amount;
    container->AddContent(item, {update.position.x, update.position.y, 0});
    TargetingHooks::Get().objectArrived(item);
}

void SweepUpdateRange()
{
    ShowNearMultiComponents();

    // Only outermost objects are collected, so releasing one cannot release another of them.
    std::vector<CItem*> lost;
    // Releasing changes the object list, so the objects are collected here and released in a
    // second loop.
    for (CItem& object : WorldObjects::Get().objects) {
        if (!object.GetParent() && !IsInUpdateRange(object))
            lost.push_back(&object);
    }
    for (CItem* object : lost)
        object->Release();
}

void UpdateWorld()
{
    SweepUpdateRange();
    // A step may release mobiles, even ones further on in the list. Their weak handles are then
    // empty and are skipped.
    for (const WeakHandle<CMobile>& mobile : WorldObjects::Get().mobiles.Snapshot()) {
        if (mobile)
            StepMobile(*mobile);
    }
    WorldPresenter::Get().AnimateTiles();
}

void ReleaseWorldObjects()
{
    ObjectActions::Get().pickUpPending = false;
    GetPlayer().RemoveFromWorld();
    // The player outlives the interface, and must leave nothing in it.
    if (std::exchange(GetPlayer().mayHaveOverheadTexts, false))
        OverheadTextUi::Get().RemoveTexts(GetPlayer());
    // A container may release its contents with it, so later handles can already be empty.
    for (const WeakHandle<CItem>& object : WorldObjects::Get().objects.Snapshot()) {
        if (object)
            object->Release();
    }
    ResetLoadedBlocks();
}

void ResetWorldView()
{
    SetGlobalLight(0);
    SetPersonalLight(GetPlayer(), 0);
    GetPlayer().RemoveFromWorld();
    // Only land and statics go; the items and mobiles on the grid are passed over.
    ReleaseLandAndStatics();
    ResetWalkQueue();
}

void AdvanceAnimatedTiles()
{
    BeginTileAnimationTick();
    for (CTileObject& object : WorldObjects::Get().animatedTiles) {
        if (object.IsCulled())
            continue;
        // No value means that the art does not change on this tick, and the object keeps its place
        // on the grid.
        if (const std::optional<int> offset = AdvanceTileAnimation(object.graphic)) {
            // The increment changes while the object is off the grid, and AddToGrid then enters it
            // with the new value.
            object.RemoveFromGrid();
            object.increment = static_cast<std::int8_t>(*offset);
            object.AddToGrid();
        }
    }
}
