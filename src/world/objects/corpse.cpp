/*
 * Ties dying mobiles to their corpses through the link list in WorldObjects and records what a
 * corpse wears. A link lasts from AddCorpseLink until RemoveCorpseLink, which lays the corpse down
 * in the direction of the fall and may release the mobile. Equipment is held as serials and
 * resolved on each request.
 */
#include "world/objects/corpse.h"

#include "world/objects/direction.h"
#include "world/objects/world_objects.h"

namespace {

std::vector<CorpseLink>::iterator FindLink(Serial corpse, Serial mobile)
{
    return std::ranges::find_if(WorldObjects::Get().corpseLinks,
                                [=](const CorpseLink& link) { return link.corpse == corpse || link.mobile == mobile; });
}

void LayDownCorpse(const CorpseLink& link)
{
    if (CItem* corpse = FindObjectBySerial(link.corpse)) {
        // Direction 3 without a forward fall gives 0x83, and with one it gives 3.
        corpse->direction = (link.direction & kDirectionMask) | (link.fallsForward ? 0 : kFellBackwardsBit);
        corpse->RefreshInGrid();
    }
}

} // namespace

void CCorpse::SetEquipment(int layer, Serial item)
{
    if (layer < 1 || layer > kLastLayer)
        return;
    equipment_[layer] = item;
    ShowEquipmentChange();
}

CItem* CCorpse::GetEquipment(int layer) const
{
    if (layer < 1 || layer > kLastLayer)
        return nullptr;
    CItem* item = FindObjectBySerial(equipment_[layer]);
    // The serial stays recorded after the item is taken out, so the parent decides whether it
    // still counts as worn.
    return item && item->GetParent() == this ? item : nullptr;
}

void AddCorpseLink(const CorpseLink& link)
{
    auto& links = WorldObjects::Get().corpseLinks;
    if (std::ranges::find(links, link.corpse, &CorpseLink::corpse) == links.end())
        links.push_back(link);
}

CItem* FindCorpseForMobile(Serial mobile)
{
    const auto& links = WorldObjects::Get().corpseLinks;
    const auto link = std::ranges::find(links, mobile, &CorpseLink::mobile);
    return link == links.end() ? nullptr : FindObjectBySerial(link->corpse);
}

bool IsCorpseLinked(Serial corpse, Serial mobile)
{
    return FindLink(corpse, mobile) != WorldObjects::Get().corpseLinks.end();
}

void RemoveCorpseLink(Serial corpse, Serial mobile, bool keepMobile)
{
    // Each round carries on with both serials of the link it removed, so a caller may know just
    // one of them. With links C1-M and C2-M, starting from C1 alone finds M, and M then leads to
    // C2.
    while (IsCorpseLinked(corpse, mobile)) {
        const auto found = FindLink(corpse, mobile);
        // Copied because the erase destroys the entry, while its serials and direction are still
        // needed.
        const CorpseLink link = *found;
        WorldObjects::Get().corpseLinks.erase(found);
        LayDownCorpse(link);
        corpse = link.corpse;
        mobile = link.mobile;
    }
    // By now mobile holds the serial from the last link removed, or the caller's own if there was
    // none.
    if (CItem* body = keepMobile ? nullptr : FindObjectBySerial(mobile))
        body->Release();
}
