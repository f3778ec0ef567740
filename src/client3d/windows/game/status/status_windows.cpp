/*
 * Passes status events on to the windows that show them: status bars, the two target bars, the
 * party look and the skills. A full status goes the longest way: it updates the target bars, is
 * kept as the mobile's last record, fills the bound elements and settles whether the name can be
 * edited. Later refreshes draw on that kept record, while changes of vitals read the world.
 */
#include "client3d/windows/game/status/status_windows.h"

#include "base/text.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/chat/bark_gumps.h"
#include "client3d/windows/chat/party_windows.h"
#include "client3d/windows/game/combat/target_bars.h"
#include "client3d/windows/game/status/object_elements.h"
#include "client3d/windows/game/status/status_gump.h"
#include "net/network.h"
#include "net/requests/world_requests.h"
#include "world/objects/world_objects.h"
#include "world/properties/item_props.h"

namespace {

constexpr std::uint32_t kRenameFlags =
    TextFlag::kEditable | TextFlag::kPlainText | TextFlag::kSingleLine | TextFlag::kEnterSubmits;

/// Every status bar of the object, as they stand now.
std::vector<CInterfaceStatusGump*> StatusGumpsOf(Serial object)
{
    // Gathered before anything is done to them, since a caller may close bars, which could change
    // the chain of siblings under the walk.
    std::vector<CInterfaceStatusGump*> found;
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        if (auto* gump = e->As<CInterfaceStatusGump>(); gump != nullptr && gump->serial == object)
            found.push_back(gump);
    return found;
}

/// A pet's name can be changed on its bar when the server says so.
void OfferRename(CInterfaceStatusGump& bar, bool allowed)
{
    // The handle is empty when the layout has no name field or the field has gone.
    CTextArea* entry = bar.nameField.Get();
    if (entry == nullptr)
        return;
    // Allowing adds all four flags, but refusing takes off only the two that let the player type
    // and submit; plain text and single line remain.
    const std::uint32_t flags =
        allowed ? entry->textFlags | kRenameFlags : entry->textFlags & ~(TextFlag::kEditable | TextFlag::kEnterSubmits);
    // A status that repeats the same permission leaves the field alone.
    if (flags != entry->textFlags)
        entry->SetTextFlags(flags);
}

} // namespace

// When room is needed for another subscription, the element whose status is let go closes with it.
KretdStatusWindows::KretdStatusWindows() : subscriptions_(CloseEvictedWatcher) {}

void KretdStatusWindows::ShowStatus(Serial serial, const StatusRecord& status)
{
    // A serial that the world does not hold closes both target bars, yet its record is still kept
    // and shown below.
    if (FindObjectBySerial(serial) == nullptr) {
        CloseTargetBar(TargetBarKind::LastTarget);
        CloseTargetBar(TargetBarKind::Attack);
    } else {
        SetTargetBarHits(serial, status.hits.current, status.hits.maximum);
    }
    // Kept before it is shown, so that a lookup from here on finds this record and not the one
    // before.
    shown_.Keep(serial, status);
    ShowStatusValues(serial, status);
    for (CInterfaceStatusGump* bar : StatusGumpsOf(serial))
        OfferRename(*bar, status.canRename);
}

void KretdStatusWindows::OnVitalsChanged(Serial mobile, VitalKind kind)
{
    ShowVitals(mobile, kind);
    // Target bars show hit points only, so a change of mana or stamina stops here, as does a
    // mobile that has gone.
    const CMobile* shown = FindMobile(mobile);
    if (shown != nullptr && (kind == VitalKind::Hits || kind == VitalKind::All))
        SetTargetBarHits(mobile, shown->hits.current, shown->hits.maximum);
}

void KretdStatusWindows::RefreshStatusWindows(Serial object)
{
    for (CInterfaceStatusGump* bar : StatusGumpsOf(object)) {
        bar->Tint();
        bar->InvalidateSubtree();
    }
    // Without a kept record only the colour is renewed and the values stay as they are.
    if (const StatusRecord* known = shown_.RecordOf(object))
        ShowStatusValues(object, *known);
}

void KretdStatusWindows::CloseStatusWindow(Serial object)
{
    for (CInterfaceStatusGump* bar : StatusGumpsOf(object))
        CloseElement(bar);
}

bool KretdStatusWindows::IsStatusShown(Serial mobile) const
{
    return subscriptions_.IsSubscribed(mobile);
}

void KretdStatusWindows::OnStatusAskedAgain(Serial mobile)
{
    subscriptions_.NoteRequest(mobile);
}

void KretdStatusWindows::ShowTarget(Serial object)
{
    // Only a mobile has hit points to show; an item as the target closes the bar of the one before.
    OpenTargetBar(TargetBarKind::LastTarget, object);
}

void KretdStatusWindows::HideTarget()
{
    CloseTargetBar(TargetBarKind::LastTarget);
}

void KretdStatusWindows::OnTargetRemoved()
{
    // Unlike `HideTarget`, this closes the attack bar as well.
    CloseTargetBar(TargetBarKind::LastTarget);
    CloseTargetBar(TargetBarKind::Attack);
}

void KretdStatusWindows::ShowAttackTarget(Serial mobile)
{
    // The bar that shows the mobile already stays, with its subscription.
    if (const CTargetGumpElement* open = FindTargetBar(TargetBarKind::Attack);
        open != nullptr && open->serial == mobile)
        return;
    // Serial 0 stands for no opponent.
    if (mobile == 0)
        CloseTargetBar(TargetBarKind::Attack);
    else
        OpenTargetBar(TargetBarKind::Attack, mobile);
}

void KretdStatusWindows::ArrangePartyBar(Serial member)
{
    for (CInterfaceStatusGump* bar : StatusGumpsOf(member))
        bar->ShowAsPartyMember();
}

void KretdStatusWindows::OpenSkills()
{
    OpenInterfaceSkillGump();
}

void KretdStatusWindows::OnSkillsChanged()
{
    RefreshSkillViews(-1);
}

void KretdStatusWindows::ShowSkillList(std::span<const SkillEntry> skills)
{
    SkillList shown{};
    // Cut to what the list can hold; if fewer skills come, the entries after them keep the empty
    // value given above.
    std::copy_n(skills.begin(), std::min(skills.size(), shown.size()), shown.begin());
    OpenOnDesktop<CInterfaceSkillGump>(shown);
}
