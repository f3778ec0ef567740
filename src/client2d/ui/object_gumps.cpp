/*
 * Finds the window that belongs to an object by matching its owner, its kind and the facts the
 * host supplies about the object. `FindGumpForObject` searches child gumps as well, while
 * `FindGumpShowingItem` starts from the item's holder.
 */
#include "client2d/ui/object_gumps.h"

#include "client2d/ui/gump_manager.h"

namespace {

bool IsWanted(GumpKind kind, const ObjectFacts& object, WantedGumps wanted)
{
    // For an object that is gone only a status gump still matches.
    if (!object.exists)
        return kind == GumpKind::Status;
    // Asking for nothing in particular admits the container and the kinds under `default`.
    const bool wantsAny = !wanted.paperdoll && !wanted.shop && !wanted.status;
    switch (kind) {
    case GumpKind::Course:
    case GumpKind::Stack:
        return true;
    case GumpKind::Container:
        return object.container && wantsAny;
    case GumpKind::Paperdoll:
        return object.mobile && wanted.paperdoll;
    case GumpKind::Shop:
        return object.mobile && wanted.shop;
    case GumpKind::Status:
        return object.mobile && wanted.status;
    case GumpKind::Bark: // These only hang over their owner.
    case GumpKind::EquipmentInfo:
    case GumpKind::NameBar:
        return false;
    default:
        return object.mobile && wantsAny;
    }
}

CGump* Search(const GumpList& gumps, Serial serial, const ObjectFacts& object, WantedGumps wanted)
{
    // Goes from the end of the list, where the gumps drawn last are, so the topmost match wins. A
    // gump is tested before its children.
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

ObjectFacts GetObjectFacts(Serial object)
{
    const GumpManager* manager = GumpManager::Find();
    if (manager == nullptr || !manager->host.objectFacts)
        return {};
    return manager->host.objectFacts(object);
}

CGump* FindGumpForObject(Serial object, WantedGumps wanted)
{
    // Zero stands for no owner, so searching for it would match gumps that belong to nothing.
    return object == 0 ? nullptr : Search(GumpManager::Get().Windows(), object, GetObjectFacts(object), wanted);
}

CGump* FindGumpShowingItem(Serial item)
{
    const ObjectFacts object = GetObjectFacts(item);
    if (object.holder == 0)
        return nullptr;
    // An item on a mobile is shown by that mobile's paperdoll, any other held item by its
    // container's window.
    const GumpKind kind = object.heldByMobile ? GumpKind::Paperdoll : GumpKind::Container;
    return FindGumpIf<CGump>([&](const CGump& window) { return window.kind == kind && window.owner == object.holder; });
}

bool IsBarkClickable(const CGump& bark)
{
    if (bark.kind == GumpKind::EquipmentInfo)
        return true;
    const ObjectFacts anchor = bark.owner != 0 ? GetObjectFacts(bark.owner) : ObjectFacts{};
    return anchor.mobile || anchor.corpse;
}
