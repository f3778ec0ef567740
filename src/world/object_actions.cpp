/*
 * Carries out what the player does with objects: using, picking up, putting back and naming them.
 * `ObjectActions` is the shared state, holding the last object and bandage used, the description
 * of the held item and whether a pick-up is pending. `BeginPickUp` fills in that description
 * before it releases the item, and `PutHeldItemBack` builds the item anew from it. Using an object
 * either ends on this side or sends a double click to the server.
 */
#include "world/object_actions.h"

#include "net/packet_buffer.h"
#include "net/requests/world_requests.h"
#include "platform/input.h"
#include "seam/object_windows_ui.h"
#include "seam/world_presenter.h"
#include "world/map/reach.h"
#include "world/objects/overhead_texts.h"
#include "world/objects/target_mode.h"
#include "world/objects/telling_hues.h"
#include "world/objects/world_objects.h"

namespace {

constexpr GraphicId kBandageGraphic = 3617;

/// These scrolls are aimed on our side before the server hears of them.
constexpr std::pair<GraphicId, TargetKind> kAimedScrolls[] = {
    {3827, TargetKind::Location}, {3828, TargetKind::Location}, {3829, TargetKind::None},   {3830, TargetKind::None},
    {3833, TargetKind::None},     {899, TargetKind::Object},    {3831, TargetKind::Object}, {3832, TargetKind::Object},
};

// An amount of 0 stands for the whole stack. `amount` is what is taken and `stackAmount` what was
// there, so taking 5 of 60 records both numbers. A former parent of 0 means that nothing held the
// item.
HeldItem DescribeHeldItem(const CItem& item, int amount)
{
    return {
        .serial = item.GetSerial(),
        .graphic = item.graphic,
        .displayGraphic = item.displayGraphic,
        .increment = item.increment,
        .amount = amount != 0 ? static_cast<std::uint16_t>(amount) : item.amount,
        .stackAmount = item.amount,
        .hue = item.hue,
        .displayHue = item.displayHue,
        .flags = item.flags,
        .direction = item.direction,
        .tileFlags = item.GetTileFlags(),
        .formerPosition = item.Position(),
        .formerParent = item.GetParent() ? item.GetParent()->GetSerial() : 0,
        .formerLayer = item.IsWorn() ? std::optional(item.GetLayer()) : std::nullopt,
    };
}

/// False when what held the item has gone meanwhile.
bool ReturnToFormerPlace(CItem& item, const HeldItem& held)
{
    // The layer is checked first, because a worn item has a parent as well and would otherwise be
    // looked for in a container.
    if (held.formerLayer) {
        CMobile* wearer = FindMobile(held.formerParent);
        return wearer && item.AttachToMobile(*wearer, *held.formerLayer);
    }
    if (held.formerParent != 0) {
        CContainer* container = FindContainer(held.formerParent);
        return container && container->AddContent(item, held.formerPosition);
    }
    item.PlaceAt(held.formerPosition);
    return true;
}

} // namespace

// Returns true when the player is dead, so the caller can stop there; the message has then been
// shown.
bool RefuseGhost()
{
    if (GetPlayer().IsDead())
        ShowOverheadText(GetPlayer(), "I am dead and cannot do that.", kGhostHue);
    return GetPlayer().IsDead();
}

void UseObject(CTileObject& object)
{
    const CItem* item = AsItem(&object);
    if (!item)
        return;
    const Serial serial = item->GetSerial();
    ObjectActions& actions = ObjectActions::Get();
    // These are recorded before any of the early returns below, so an aimed scroll or a map
    // already open also counts as the last object.
    actions.lastObject = serial;
    actions.lastObjectGraphic = item->graphic;
    if (IsBandage(*item))
        actions.lastBandage = serial;

    if (item->IsCourseMap() && ObjectWindowsUi::Get().RaiseCourseMap(serial))
        return;
    for (const auto& [graphic, kind] : kAimedScrolls) {
        if (item->graphic == graphic)
            return RequestTargetByName("scroll", kind, serial);
    }
    SendPacket(BuildDoubleClickPacket(serial));
}

void UseItemOnTarget(Serial item, Serial target)
{
    SendPacket(BuildUseItemOnTargetPacket(item, target));
}

bool IsBandage(const CItem& item)
{
    return item.graphic == kBandageGraphic;
}

CItem* FindBandage()
{
    const Serial last = ObjectActions::Get().lastBandage;
    // The remembered bandage is preferred while its serial still finds an object. After that, only
    // the backpack's direct contents are searched, not the bags inside it.
    if (CItem* bandage = last != 0 ? FindObjectBySerial(last) : nullptr)
        return bandage;
    if (const CContainer* backpack = AsContainer(GetPlayer().GetEquipment(kLayerBackpack))) {
        for (CItem* item : backpack->GetContents()) {
            if (IsBandage(*item))
                return item;
        }
    }
    return nullptr;
}

bool MayPickUp(const CItem& item)
{
    return !ObjectActions::Get().pickUpPending && !GetPlayer().IsDead() && item.IsMovable();
}

void BeginPickUp(CItem& item, int amount)
{
    if (!IsObjectReachable(item))
        return;
    // Without a chosen amount a stack opens the picker and nothing is picked up yet. With shift
    // held the whole stack is taken at once.
    if (amount == 0 && item.IsStackOfSeveral() && !Input::Get().modifiers.shift)
        return ObjectWindowsUi::Get().OpenAmountPicker(item.GetSerial());

    ObjectActions& actions = ObjectActions::Get();
    // The description has to be copied before `Release`. From then on the packet is built from the
    // copy and the item is not touched.
    actions.held = DescribeHeldItem(item, amount);
    actions.pickUpPending = true;
    item.Release();
    SendPacket(BuildPickUpItemPacket(actions.held.serial, actions.held.amount));
    ObjectWindowsUi::Get().ShowHeldItem();
}

void PutHeldItemBack()
{
    const HeldItem& held = ObjectActions::Get().held;
    // If an object with this serial exists again, the item is already back in the world, and
    // creating it here would make a second one.
    if (!ObjectActions::Get().pickUpPending || FindObjectBySerial(held.serial))
        return;
    CItem& item = CreateItem(held.serial, held.graphic, held.increment);
    item.SetHue(held.hue);
    item.SetFlags(held.flags);
    // The whole former stack is restored, not just the part that was taken.
    item.amount = held.stackAmount;
    item.direction = held.direction;
    // When the former wearer or container is gone, the new item has no place to go and is released
    // again.
    if (!ReturnToFormerPlace(item, held))
        item.Release();
}

void ShowStaticName(CTileObject& object)
{
    constexpr HueId kLabelHue = 995;
    // A static that already has text above it gets no second label, so repeated clicks do not pile
    // up names.
    if (!object.IsDynamic() && !HasOverheadTexts(object))
        ShowOverheadText(object, {.text = object.GetLocalizedName(), .wide = true, .hue = kLabelHue});
}

CTileObject* PickWorldObjectAt(Point point, bool nearest)
{
    return AsTileObject(WorldPresenter::Get().PickObjectAtPoint(point, nearest));
}
