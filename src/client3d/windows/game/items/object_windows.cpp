/*
 * Carries out requests from the core to open, close and redraw the windows of world objects,
 * finding each by the serial bound to it. Containers, paperdolls and the radar are raised when
 * already open and built otherwise. Closing goes through two nested filters: the outer one passes
 * gumps bound to an object, the inner one narrows them to items that the world still holds.
 * Changes of contents or equipment redraw whatever is bound to the serial. The class keeps just
 * one piece of state, the list of containers opened through it, while the cascade position is
 * shared in the interface state.
 */
#include "client3d/windows/game/items/object_windows.h"

#include "client3d/ui/interface_manager.h"
#include "client3d/windows/chat/bark_gumps.h"
#include "client3d/windows/desktop/desktop_window.h"
#include "client3d/windows/game/combat/ability_book.h"
#include "client3d/windows/game/commerce/shop_gumps.h"
#include "client3d/windows/game/documents/course_map.h"
#include "client3d/windows/game/hud/item_properties.h"
#include "client3d/windows/game/hud/radar_gump.h"
#include "client3d/windows/game/items/container_element.h"
#include "client3d/windows/game/items/container_gump.h"
#include "client3d/windows/game/items/held_item.h"
#include "client3d/windows/game/items/stack_gump.h"
#include "client3d/windows/game/magic/spellbook_gumps.h"
#include "client3d/windows/game/paperdoll/paperdoll_gump.h"
#include "client3d/windows/game/paperdoll/profile_gump.h"
#include "client3d/windows/server/generic_gump.h"
#include "settings/window_settings.h"
#include "world/items/container_rules.h"
#include "world/map/reach.h"
#include "world/objects/item.h"
#include "world/objects/world_objects.h"

namespace {

constexpr ServerWindowId kPaperdollWindow = 10;
constexpr ServerWindowId kAmountWindow = 49;
constexpr ServerWindowId kAbilityBookWindow = 11010;

const CInterfaceGump* AsGump(const CElement& element)
{
    return element.As<CInterfaceGump>();
}

/// These are bound to an object but end by rules of their own.
bool OutlivesItsObject(const CElement& element)
{
    const CInterfaceGump* gump = AsGump(element);
    // For an element that is not a gump the pointer is null, so only the first two tests can keep
    // it open.
    return element.Is<CInterfaceBarkGump>() || element.Is<CItemPropertiesGump>() ||
           (gump != nullptr && (gump->ClosableKind() == ClosableWindow::Status || gump->Is<CInterfaceGenericGump>()));
}

/// Closes the top-level windows bound to an object for which the test holds.
template <class Test>
void CloseObjectWindowsIf(Test test)
{
    DeleteTopLevelWhere([&test](const CElement& element) {
        const Serial serial = GetElementSerial(&element);
        // A serial of 0 means the window is bound to nothing, so the test is never asked about it
        // and may rely on a real serial.
        return serial != 0 && AsGump(element) != nullptr && !OutlivesItsObject(element) && test(element, serial);
    });
}

/// The same for windows of items that the world holds.
template <class Test>
void CloseItemWindowsIf(Test test)
{
    CloseObjectWindowsIf([&test](const CElement& element, Serial serial) {
        const CItem* item = FindObjectBySerial(serial);
        // Windows whose object can no longer be found are passed over here; OnObjectDestroyed
        // closes those, as it compares serials without a lookup.
        return item != nullptr && !item->IsMobile() && test(element, *item);
    });
}

bool IsContainerWindow(const CElement& element)
{
    return element.Is<CInterfaceContainerGump>();
}

/// Each new window a little lower and further right than the last, starting again near the corner at the edges.
void PlaceAtCascade(CElement& window)
{
    constexpr int kStep = 16;
    InterfaceState& state = Interface();
    const Size screen = Host().ScreenSize();
    state.cascadeX += kStep;
    state.cascadeY += kStep;
    // Each axis wraps by itself. For a window 200 wide on a screen 800 wide the limit is 784: at
    // 576 the right edge is 776 and it stays, but the next step to 592 gives 792 and starts again
    // at 16.
    if (state.cascadeX + window.width >= screen.width - kStep)
        state.cascadeX = kStep;
    if (state.cascadeY + window.height >= screen.height - kStep)
        state.cascadeY = kStep;
    window.x = state.cascadeX;
    window.y = state.cascadeY;
}

/// Where the middle of a new window goes.
void CentreOnMouse(CElement& window)
{
    const Point mouse = GetMousePosition();
    window.x = mouse.x - window.width / 2;
    window.y = mouse.y - window.height / 2;
    // With the mouse near an edge, half of the window would hang off the screen without this.
    window.ClampToScreen();
}

/// Every element bound to the object draws itself again.
void RefreshRegisteredSerial(Serial serial)
{
    // The elements are gathered before any is redrawn, so the walk does not depend on what a
    // redraw does to the bindings.
    std::vector<CElement*> bound;
    for (CElement* e = FindBoundElement(nullptr, {serial}); e != nullptr; e = FindBoundElement(e, {serial}))
        bound.push_back(e);
    for (CElement* element : bound) {
        // Passes over an element that was closed before the walk or by a redraw earlier in this
        // loop.
        if (element->IsClosed())
            continue;
        // Contents come by the hundred: a container view draws once, at its next tick.
        if (auto* contents = element->As<CContainerElement>())
            contents->MarkForRedraw();
        else
            element->Refresh();
    }
}

} // namespace

CInterfaceContainerGump* OpenContainerGump(Serial container)
{
    if (CInterfaceContainerGump* open = FindContainerGump(container)) {
        open->BringToFront();
        open->Restore();
        return open;
    }
    auto* window = OpenOnDesktop<CInterfaceContainerGump>(container);
    // The cascade place comes first because the kept state may replace it; the other way round, a
    // remembered window would be moved off its place.
    if (WindowSettings::Get().offsetGumps)
        PlaceAtCascade(*window);
    // One that the player closed, or that the desktop file asked for, goes back to where and as it was.
    RestoreGumpDesktopState3D(*window);
    return window;
}

void KretdObjectWindows::OpenContainer(Serial container, ServerWindowId /*look*/)
{
    // The window's look comes from the container's own graphic, not from the server's number.
    const bool fresh = FindContainerGump(container) == nullptr;
    // Room is made only for a window that will be added, so raising an open container never costs
    // another one its window. The check has to come before OpenContainerGump, after which the
    // container is no longer without a window.
    if (fresh)
        containers_.MakeRoom([](CInterfaceContainerGump& oldest) {
            // Its pictures go now, so that a flood in one read costs no more than the open ones.
            oldest.ReleaseBuffers();
            CloseElement(&oldest);
        });
    CInterfaceContainerGump* window = OpenContainerGump(container);
    // Only windows first opened here are counted. One opened straight through OpenContainerGump is
    // not fresh when the server asks for it later, and stays outside the limit.
    if (fresh && window != nullptr)
        containers_.Add(*window);
}

void KretdObjectWindows::OpenShop(Serial vendor)
{
    // An open shop, of this vendor or another, stays as it is.
    OpenShopBuyGump(vendor);
}

void KretdObjectWindows::OpenRadar(bool large)
{
    CInterfaceRadarGump* radar = FindRadarGump();
    if (radar == nullptr)
        radar = OpenOnDesktop<CInterfaceRadarGump>();
    // Equality means the wrong size: small when large is wanted, or large when small is wanted. A
    // radar that already has the right size is only raised.
    if (radar->IsSmall() == large)
        radar->ToggleSize();
    radar->BringToFront();
}

void KretdObjectWindows::OpenNumberedWindow(Serial owner, ServerWindowId window)
{
    switch (window) {
    case kPaperdollWindow:
        // The number brings no title or rights, so the other fields of the paperdoll keep their
        // defaults.
        if (owner != 0)
            OpenPaperdoll({.mobile = owner});
        return;
    case kAmountWindow:
        return OpenAmountPicker(owner);
    case kAbilityBookWindow:
        OpenWeaponAbilitiesBook();
        return;
    default:
        // Only containers have a window for any other number; the 3D program has no plain picture windows.
        if (FindContainer(owner) != nullptr)
            OpenContainer(owner, window);
        return;
    }
}

void KretdObjectWindows::OpenSpellbook(Serial book)
{
    ShowSpellbook(book);
}

void KretdObjectWindows::OpenPaperdoll(const Paperdoll& paperdoll)
{
    if (CInterfacePaperdollGump* open = FindPaperdollGump(paperdoll.mobile)) {
        open->BringToFront();
        open->Restore();
        return;
    }
    auto* window = OpenOnDesktop<CInterfacePaperdollGump>(paperdoll.mobile);
    // A layout may lack the figure or the title, so each is filled in only when found.
    if (CPaperdollElement* figure = window->FindDescendantAs<CPaperdollElement>(PaperdollId::kFigure))
        figure->SetAllowPickUp(paperdoll.mayTake);
    if (auto* title = window->FindDescendantAs<CElement>(PaperdollId::kTitle))
        title->SetDisplayText(UniStrFromAscii(paperdoll.title));
}

void KretdObjectWindows::ShowProfile(const CharacterProfile& profile)
{
    OpenProfileGump(profile);
}

bool KretdObjectWindows::RaiseCourseMap(Serial map)
{
    return RaiseCourseMap3D(map);
}

void KretdObjectWindows::CloseRadar()
{
    if (CInterfaceRadarGump* radar = FindRadarGump())
        CloseElement(radar);
}

void KretdObjectWindows::CloseShop(Serial vendor)
{
    CloseShopGumps(vendor);
}

void KretdObjectWindows::CloseBankContainer()
{
    // The window test leaves other windows of banked items open, such as an amount picker bound to
    // a stack there.
    CloseItemWindowsIf(
        [](const CElement& element, const CItem& item) { return IsContainerWindow(element) && IsInBank(item); });
}

void KretdObjectWindows::CloseUnreachableWindows()
{
    // Takes in windows of every kind that the filters let through, not just containers; those of
    // mobiles stay, whatever their distance.
    CloseItemWindowsIf([](const CElement&, const CItem& item) { return !IsObjectReachable(item); });
}

void KretdObjectWindows::RefreshRadar()
{
    if (CInterfaceRadarGump* radar = FindRadarGump())
        radar->InvalidateSubtree();
}

void KretdObjectWindows::OnContentAdded(Serial container, CItem& /*item*/)
{
    RefreshRegisteredSerial(container);
}

void KretdObjectWindows::OnContentRemoved(Serial container, const CItem& /*item*/)
{
    RefreshRegisteredSerial(container);
}

void KretdObjectWindows::OnEquipmentChanged(Serial mobile, int /*layer*/)
{
    RefreshRegisteredSerial(mobile);
}

void KretdObjectWindows::OnSpellbookChanged()
{
    RefreshSpellbookGumps();
}

void KretdObjectWindows::OnPlayerUpdated()
{
    const Serial player = GetPlayer().GetSerial();
    // Other elements bound to the player are passed over, and the walk stops at the first
    // paperdoll figure.
    for (CElement* e = FindBoundElement(nullptr, {player}); e != nullptr; e = FindBoundElement(e, {player}))
        if (auto* figure = e->As<CPaperdollElement>()) {
            figure->UpdateHue();
            return;
        }
}

void KretdObjectWindows::OnObjectLeftWorld(Serial object)
{
    if (!IsItemSerial(object))
        return;
    // Container windows stay open here, and are closed only once the object is destroyed.
    CloseObjectWindowsIf(
        [object](const CElement& element, Serial serial) { return serial == object && !IsContainerWindow(element); });
}

void KretdObjectWindows::OnObjectDestroyed(Serial object)
{
    CloseObjectWindowsIf([object](const CElement&, Serial serial) { return serial == object; });
}

void KretdObjectWindows::OnMobileHidden(Serial mobile)
{
    OnObjectDestroyed(mobile);
}

void KretdObjectWindows::CloseWindowsOnDeath()
{
    CloseGumpsKeepPersistent();
}

void KretdObjectWindows::OpenAmountPicker(Serial stack)
{
    const CItem* item = FindObjectBySerial(stack);
    if (item == nullptr)
        return;
    // The whole stack is both the upper limit and the starting value: for a stack of 60 the box
    // runs from 0 to 60 and starts at 60, so OK alone takes everything.
    auto* picker = OpenOnDesktop<CInterfaceStackGump>(u"", 0, item->amount, item->amount);
    // The picker learns its item only from this binding, which it reads both to pick up and to
    // notice that the stack is gone.
    ElementRefList::Add(picker, stack);
    CentreOnMouse(*picker);
    // The drag starts after centring, so the window is already under the mouse when it begins to
    // follow it.
    BeginElementDrag(picker);
}

void KretdObjectWindows::ShowHeldItem()
{
    // Clearing first keeps a single picture on the cursor when one item replaces another.
    HideHeldItem();
    ShowHeldItemCursor();
}

void KretdObjectWindows::HideHeldItem()
{
    while (CHeldItemCursor* cursor = FindHeldItemCursor())
        CloseElement(cursor);
}

void KretdObjectWindows::OnPropertyListChanged(Serial object)
{
    // An object that the open shop does not list, or has none left of, causes no redraw.
    if (CInterfaceShopGump* shop = FindShopGump(); shop != nullptr && shop->ItemAvailable(object) > 0)
        shop->Refresh();
}

bool KretdObjectWindows::IsListedInShop(Serial item) const
{
    const CInterfaceShopGump* shop = FindShopGump();
    return shop != nullptr && shop->ItemAvailable(item) > 0;
}
