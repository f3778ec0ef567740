/*
 * Plugs functions that know the world into the window system's hooks, so that the windows can ask
 * without knowing world objects. `ConnectGumpsToWorld` only assigns them; each one reads the
 * world's state when it is called. None captures anything, so they have no lifetime to look after.
 */
#include "client2d/windows/game/view/world_hooks.h"

#include "client2d/ui/gump_manager.h"
#include "client2d/ui/html/html_view.h"
#include "client2d/ui/name_bars.h"
#include "client2d/windows/game/items/object_gumps.h"
#include "net/session_state.h"
#include "world/objects/environment.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"
#include "world/properties/item_props.h"

namespace {

// A mobile passes at once if it is visible and in the world itself. Anything else must be movable
// or a container, and have a graphic that is neither 0 nor nameless.
bool HasNameBar(const CItem& object)
{
    if (object.IsHidden() || object.GetParent() != nullptr)
        return false;
    if (object.IsMobile())
        return true;
    return (object.IsMovable() || object.IsContainer()) && object.graphic != 0 && !IsNamelessGraphic(object.graphic);
}

std::vector<Serial> ObjectsWithNameBars()
{
    std::vector<Serial> found;
    // The snapshot holds weak handles, so each is tested before use.
    for (const WeakHandle<CItem>& object : WorldObjects::Get().objects.Snapshot())
        if (object && HasNameBar(*object))
            found.push_back(object->GetSerial());
    return found;
}

ObjectFacts DescribeObject(Serial serial)
{
    // An unknown serial gives the default facts, without `exists` being set.
    const CItem* object = FindObjectBySerial(serial);
    if (object == nullptr)
        return {};
    // Only the direct parent counts: for an item in a bag that a mobile carries, `holder` is the
    // bag and `heldByMobile` is false.
    const CContainer* holder = object->GetParent();
    return {.exists = true,
            .mobile = object->IsMobile(),
            .container = object->IsContainer(),
            .corpse = object->IsCorpse(),
            .holder = holder != nullptr ? holder->GetSerial() : 0,
            .heldByMobile = holder != nullptr && holder->IsMobile()};
}

/// A staff member who is handling a page aims at its player from whatever rich text he clicks.
void AimAtPagedPlayer()
{
    // Without a waiting callback the click does nothing more, and the same holds if the paged
    // player can't be found.
    if (!IsTargetMode() || !TargetMode::Get().callback)
        return;
    if (CItem* player = FindObjectBySerial(Environment::Get().highlights.pagedPlayer))
        PickTarget(*player);
}

} // namespace

void ConnectGumpsToWorld()
{
    WorldShown& shown = WorldShown::Get();
    shown.inWorld = IsInWorld;
    shown.atWar = [] { return GetPlayer().warMode; };
    GumpManager& manager = GumpManager::Get();
    // Counterpart of the hover that the game view begins over an object.
    manager.onMouseLeft = EndItemPropsHover;
    GumpHost& host = manager.host;
    host.afterUpdate = ItemPropsTick;
    host.objectFacts = DescribeObject;
    NameBars::Get().candidates = ObjectsWithNameBars;
    HtmlViews::Get().onAnyPress = AimAtPagedPlayer;
}
