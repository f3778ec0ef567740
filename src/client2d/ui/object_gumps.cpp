#include "client2d/ui/object_gumps.h"

#include "client2d/ui/gump_manager.h"
#include "world/objects/world_objects.h"

namespace {

bool IsWanted(GumpKind kind, const CItem* object, WantedGumps wanted)
{
    if (object == nullptr)
        return kind == GumpKind::Status;
    const bool wantsAny = !wanted.paperdoll && !wanted.shop && !wanted.status;
    switch (kind) {
    case GumpKind::Course:
    case GumpKind::Stack:
        return true;
    case GumpKind::Container:
        return object->IsContainer() && wantsAny;
    case GumpKind::Paperdoll:
        return object->IsMobile() && wanted.paperdoll;
    case GumpKind::Shop:
        return object->IsMobile() && wanted.shop;
    case GumpKind::Status:
        return object->IsMobile() && wanted.status;
    case GumpKind::Bark: // These only hang over their owner.
    case GumpKind::EquipmentInfo:
    case GumpKind::NameBar:
        return false;
    default:
        return object->IsMobile() && wantsAny;
    }
}

CGump* Search(const GumpList& gumps, Serial serial, const CItem* object, WantedGumps wanted)
{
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
    return object == 0 ? nullptr : Search(GumpManager::Get().Windows(), object, FindObjectBySerial(object), wanted);
}

CGump* FindGumpShowingItem(Serial item)
{
    const CItem* object = FindObjectBySerial(item);
    const CContainer* holder = object != nullptr ? object->GetParent() : nullptr;
    if (holder == nullptr)
        return nullptr;
    const GumpKind kind = holder->IsMobile() ? GumpKind::Paperdoll : GumpKind::Container;
    return FindGumpIf<CGump>(
        [&](const CGump& window) { return window.kind == kind && window.owner == holder->GetSerial(); });
}

bool IsBarkClickable(const CGump& bark)
{
    if (bark.kind == GumpKind::EquipmentInfo)
        return true;
    const CItem* anchor = bark.owner != 0 ? FindObjectBySerial(bark.owner) : nullptr;
    return anchor != nullptr && (anchor->IsMobile() || anchor->IsCorpse());
}
