/*
 * Finds the open window that belongs to a world object, or the one in which an item can be seen.
 * The facts known about the object and the wanted flags decide which window kinds will do. Nothing
 * is opened or changed here.
 */
#include "client2d/windows/game/items/object_gumps.h"

#include "client2d/ui/gump_manager.h"
#include "client2d/windows/window_kinds.h"

namespace {

bool IsWanted(GumpKind kind, const ObjectFacts& object, WantedGumps wanted)
{
    if (!object.exists)
        return kind == WindowKind::Status;
    // With no flag set, a container or a general window of a mobile will do. Setting just one flag
    // rules both out: a search for a paperdoll passes over an open container.
    const bool wantsAny = !wanted.paperdoll && !wanted.shop && !wanted.status;
    if (kind == WindowKind::Course || kind == WindowKind::Stack)
        return true;
    if (kind == WindowKind::Container)
        return object.container && wantsAny;
    if (kind == WindowKind::Paperdoll)
        return object.mobile && wanted.paperdoll;
    if (kind == WindowKind::Shop)
        return object.mobile && wanted.shop;
    if (kind == WindowKind::Status)
        return object.mobile && wanted.status;
    if (IsBark(kind) || kind == WindowKind::NameBar) // These only hang over their owner.
        return false;
    return object.mobile && wantsAny;
}

CGump* Search(const GumpList& gumps, Serial serial, const ObjectFacts& object, WantedGumps wanted)
{
    // The list is walked from its end, and each window is tested before its children, which come
    // before the next window behind.
    for (auto it = gumps.rbegin(); it != gumps.rend(); ++it) {
        CGump& gump = **it;
        if (gump.owner == serial && IsWanted(gump.kind, object, wanted))
            return &gump;
        if (CGump* child = Search(gump.Children(), serial, object, {wanted.paperdoll, wanted.shop}))
            return child;
    }
    return nullptr;
}

} // namespace

CGump* FindGumpForObject(Serial object, WantedGumps wanted)
{
    return object == 0 ? nullptr : Search(GumpManager::Get().Windows(), object, GetObjectFacts(object), wanted);
}

CGump* FindGumpShowingItem(Serial item)
{
    const ObjectFacts object = GetObjectFacts(item);
    if (object.holder == 0)
        return nullptr;
    // A worn item is seen on its wearer's paperdoll, any other held item in the window of the
    // container directly around it.
    const GumpKind kind = object.heldByMobile ? WindowKind::Paperdoll : WindowKind::Container;
    return FindGumpIf<CGump>([&](const CGump& window) { return window.kind == kind && window.owner == object.holder; });
}
