/*
 * Decides whose properties are on show from the mouse, the clock and the arrival of lists, with
 * the ItemProps singleton as the shared state. A hover only notes a serial and a start time, and
 * ItemPropsTick shows the list after the delay. A click shows its list at once, or waits for
 * OnPropertyListArrived if the list is invalidated, and the tick ends it later. Changes of `shown`
 * go through SetShown or ResetItemProps, which tell the HUD.
 */
#include "world/properties/item_props.h"

#include <utility>

#include "net/requests/world_requests.h"
#include "platform/clock.h"
#include "seam/hud_ui.h"
#include "settings/options.h"
#include "settings/settings_in_use.h"
#include "world/objects/item.h"
#include "world/objects/world_objects.h"
#include "world/properties/property_lists.h"

namespace {

using enum ItemPropsDisplay;

constexpr Ticks kHoverDelay = 400;

/// How long a click shows a list: there is more to read in a longer one.
Ticks GetReadingTime(Serial serial)
{
    // A list of 4 entries stays for (4 + 6) * 500 = 5000 ms.
    constexpr Ticks kTimePerLine = 500;
    constexpr int kSpareLines = 6;
    return (GetPropertyCount(serial) + kSpareLines) * kTimePerLine;
}

void SetShown(Serial serial)
{
    // Only a change from 0 to 0 is silent. Setting the same serial again still tells the HUD,
    // which is how a list that arrives for the shown object gets redrawn.
    if (std::exchange(ItemProps::Get().shown, serial) != 0 || serial != 0)
        HudUi::Get().OnItemPropsChanged();
}

void RequestIfMissing(Serial serial)
{
    if (FindPropertyList(serial) == nullptr || IsPropertyListInvalidated(serial))
        QueuePropertyRequest(serial);
}

void ApplyItemPropsMode()
{
    const ItemPropsDisplay mode = GetItemPropsMode();
    const ItemPropsDisplay former = std::exchange(ItemProps::Get().appliedMode, mode);
    if (mode == former)
        return;
    // Cancelling leaves the lists invalidated until a click asks for them. The hover modes have no
    // such click, so leaving the single-click mode asks for all of them at once.
    if (mode == SingleClick)
        CancelPropertyRequests();
    else if (former == SingleClick)
        RequestInvalidatedLists();
    ResetItemProps();
}

} // namespace

// `appliedMode` is declared before `modeWatch` and so is set first, which gives ApplyItemPropsMode
// a former mode to compare with.
ItemProps::ItemProps() : appliedMode(GetItemPropsMode()), modeWatch(ConfigKey::ItemPropsMode, ApplyItemPropsMode) {}

ItemPropsDisplay GetItemPropsMode()
{
    return SettingsInUse::Get().itemPropsDisplay;
}

void SetItemPropsMode(ItemPropsDisplay mode)
{
    SetTextOption("ItemPropsMode", kItemPropsModeNames[static_cast<std::size_t>(mode)]);
}

void CycleItemPropsMode()
{
    const ItemPropsDisplay mode = GetItemPropsMode();
    SetItemPropsMode(mode == SingleClick ? AtIcon : ItemPropsDisplay{static_cast<int>(mode) + 1});
}

bool ShowsItemProps(const CItem& object)
{
    return ArePropertyListsInUse() &&
           (object.IsMovable() || object.IsMobile() || object.IsCorpse() || IsPropertyListObject(object));
}

void BeginItemPropsHover(Serial serial, bool withAmount)
{
    ItemProps& props = ItemProps::Get();
    // Without the test for the same serial, a call on every tick would restart the delay and the
    // list would never appear.
    if (GetItemPropsMode() == SingleClick || serial == props.serial)
        return;
    EndItemPropsHover();
    if (serial == 0 || !ArePropertyListsInUse())
        return;
    props.serial = serial;
    props.withAmount = withAmount;
    props.hoverStart = GetTimeMs();
}

void EndItemPropsHover()
{
    if (GetItemPropsMode() == SingleClick)
        return;
    ItemProps& props = ItemProps::Get();
    props.serial = 0;
    props.hoverStart.reset();
    if (GetItemPropsMode() != AlwaysUp)
        SetShown(0);
}

void ItemPropsClick(Serial serial, bool withAmount)
{
    if (GetItemPropsMode() != SingleClick)
        return;
    ItemProps& props = ItemProps::Get();
    props.serial = serial;
    props.withAmount = withAmount;
    props.clickTime = GetTimeMs();
    RequestIfMissing(serial);
    // Showing 0 here is what marks the click as still waiting: OnPropertyListArrived looks for a
    // click time together with an empty `shown`.
    SetShown(IsPropertyListInvalidated(serial) ? 0 : serial);
}

void ItemPropsTick()
{
    ItemProps& props = ItemProps::Get();
    const Ticks now = GetTimeMs();
    if (props.hoverStart && (now - *props.hoverStart > kHoverDelay || GetItemPropsMode() == AlwaysUp)) {
        // Clearing the start makes a hover fire once, while `serial` stays set so that
        // BeginItemPropsHover still recognises the object.
        props.hoverStart.reset();
        RequestIfMissing(props.serial);
        SetShown(props.serial);
    }
    // An invalidated list has no entries, so a click that waits for one is given up after 6 * 500
    // = 3000 ms.
    if (props.clickTime && now - *props.clickTime > GetReadingTime(props.serial))
        ResetItemProps();
}

void OnPropertyListArrived(Serial serial)
{
    ItemProps& props = ItemProps::Get();
    const bool awaited = props.clickTime && serial == props.serial && props.shown == 0;
    // The reading time counts from the arrival, so a slow reply does not shorten it.
    if (awaited)
        props.clickTime = GetTimeMs();
    if (awaited || serial == props.shown)
        SetShown(serial);
}

void ResetItemProps()
{
    ItemProps& props = ItemProps::Get();
    props.serial = props.shown = 0;
    props.hoverStart = props.clickTime = std::nullopt;
    HudUi::Get().OnItemPropsChanged();
}

void SingleClickObject(Serial object)
{
    const CItem* item = FindObjectBySerial(object);
    if (item == nullptr)
        return;
    // In the hover modes the list shows on its own, and the click asks the server for the name as it always did.
    if (ShowsItemProps(*item) && GetItemPropsMode() == ItemPropsDisplay::SingleClick)
        ItemPropsClick(object);
    else
        SendPacket(BuildSingleClickPacket(object));
}
