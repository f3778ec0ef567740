/*
 * Opens, refreshes and closes windows as world objects change. The constructor fills the shared
 * `GumpRegistry` with openers, which choose a place for a window, and factories, which build it.
 * After that, requests by art number go through the registry, while a few windows are opened
 * directly by their type. Changes in the world arrive through the `On...` methods, which find the
 * affected windows by `owner` and redraw or close them. Closing goes through
 * `CloseObjectWindowsIf` in most cases, so that windows with rules of their own are spared.
 */
#include "client2d/windows/game/items/object_windows.h"

#include "client2d/ui/gump_manager.h"
#include "client2d/ui/gump_registry.h"
#include "client2d/windows/game/commerce/commerce_windows.h"
#include "client2d/windows/game/commerce/shop_gump.h"
#include "client2d/windows/game/documents/board_gumps.h"
#include "client2d/windows/game/items/container_gump.h"
#include "client2d/windows/game/items/drag_gump.h"
#include "client2d/windows/game/items/object_gumps.h"
#include "client2d/windows/game/items/stack_gump.h"
#include "client2d/windows/game/magic/spellbook_gump.h"
#include "client2d/windows/game/paperdoll/paperdoll_gump.h"
#include "client2d/windows/game/paperdoll/profile_gump.h"
#include "client2d/windows/mahjong/board_gump.h"
#include "client2d/windows/window_kinds.h"
#include "mahjong/mahjong_game.h"
#include "platform/input.h"
#include "settings/window_settings.h"
#include "world/items/container_rules.h"
#include "world/map/reach.h"
#include "world/objects/world_objects.h"

namespace {

/// These have an owner, but end by rules of their own.
constexpr GumpKind kOutliveTheirObject[] = {
    WindowKind::Bark,    WindowKind::EquipmentInfo, WindowKind::HuePicker, WindowKind::ItemProperties,
    WindowKind::Profile, WindowKind::ServerGump,    WindowKind::Status};

bool IsTiedToObject(const CGump& window)
{
    return window.owner != 0 && std::ranges::count(kOutliveTheirObject, window.kind) == 0;
}

template <class Test>
void CloseObjectWindowsIf(Test test)
{
    // The search starts afresh after each close, so no place in the window list is kept while the
    // list may change. The loop ends when nothing matches, which requires that a closed window is
    // no longer found.
    while (CGump* window = FindGumpIf<CGump>([&](const CGump& each) { return IsTiedToObject(each) && test(each); }))
        window->Close();
}

/// Tests the item that a window has open.
template <class Test>
void CloseItemWindowsIf(Test test)
{
    CloseObjectWindowsIf([&test](const CGump& window) {
        const CItem* item = FindObjectBySerial(window.owner);
        // Name bars and the mahjong table stay open whatever the test says. So do the windows of
        // mobiles and of objects that cannot be found, as there is no item to test.
        const bool needsItem = window.kind != WindowKind::NameBar && window.kind != WindowKind::Mahjong;
        return needsItem && item != nullptr && !item->IsMobile() && test(*item);
    });
}

void RedrawItemsOf(Serial holder)
{
    ForEachGump<CItemWindow>([holder](CItemWindow& window) {
        if (window.Shows(holder))
            window.Redraw();
    });
}

void OnContentsChanged(Serial container)
{
    // A change of contents may matter to an item window, a shop and a spellbook alike, so all
    // three are told. Those without a window for this container are simply not found.
    RedrawItemsOf(container);
    ValidateShopOf(container);
    if (auto* book = FindGump<CSpellbookGump>(container))
        book->OnSpellsChanged();
}

std::unique_ptr<CGump> MakeContainer(const GumpRequest& request)
{
    return std::make_unique<CContainerGump>(request.at, request.owner, request.art);
}

std::unique_ptr<CGump> MakeAmountPicker(const GumpRequest& request)
{
    // The stack may be gone by the time the window is built, and then the request yields no
    // window.
    const CItem* stack = FindObjectBySerial(request.owner);
    return stack != nullptr ? std::make_unique<CStackGump>(request.at, *stack) : nullptr;
}

std::unique_ptr<CGump> MakePaperdoll(const GumpRequest& request)
{
    return FindMobile(request.owner) != nullptr ? std::make_unique<CPaperdollGump>(Paperdoll{request.owner}) : nullptr;
}

constexpr Point kStackGrip{50, 37};
constexpr int kCascadeStep = 16;
constexpr int kContainerMargin = 10;

// Without offsets each container opens in the top right corner: one 200 wide on a screen 800 wide
// starts at 590.
Point NextContainerPlace(Size size)
{
    const Size screen = GumpManager::Get().screenSize;
    if (!WindowSettings::Get().offsetGumps)
        return {screen.width - size.width - kContainerMargin, kContainerMargin};
    const auto step = [](int at, int length, int room) {
        // Each axis steps and wraps by itself. On a screen 800 wide, a window 200 wide goes from
        // 560 to 576, since 560 + 16 + 200 = 776 is below 784. From 576 the sum is 792, so the
        // next one starts at 16 again.
        return at + kCascadeStep + length >= room - kCascadeStep ? kCascadeStep : at + kCascadeStep;
    };
    // The last place is kept in the registry by reference, so each call moves the cascade on, even
    // if the window is not opened afterwards.
    Point& at = GumpRegistry::Get().cascade;
    at = {step(at.x, size.width, screen.width), step(at.y, size.height, screen.height)};
    return at;
}

} // namespace

void RegisterObjectWindowOpeners(GumpRegistry& registry)
{
    // Translates an art number into wanted flags. Art that is neither the paperdoll's nor the
    // shop's, without `status`, leaves all of them unset, which accepts any general window of the
    // object.
    registry.findOwned = [](Serial owner, GumpArtId art, bool status) {
        return FindGumpForObject(owner, {art == kPaperdollGumpArt, art == kShopGumpArt, status});
    };
    registry.openers[kPaperdollGumpArt] = [](Serial owner, GumpArtId art, const OpenGumpOptions& options) {
        return KeptBelowMenuBar(
            OpenRegisteredGump(WindowKind::Paperdoll, {owner, art, TopRightPlace(art)}, options.parent));
    };
    // The picker is placed so that the mouse is over its grip: at (300, 200) its corner goes to
    // (250, 163).
    registry.openers[kStackGumpArt] = [](Serial owner, GumpArtId art, const OpenGumpOptions& options) {
        return OpenRegisteredGump(WindowKind::Stack, {owner, art, Input::Get().mouse - kStackGrip}, options.parent);
    };
    registry.openContainer = [](Serial owner, GumpArtId art, const OpenGumpOptions& options) {
        return OpenRegisteredGump(WindowKind::Container, {owner, art, NextContainerPlace(GetGumpArtSize(art))},
                                  options.parent);
    };
}

ObjectWindows::ObjectWindows()
{
    RegisterObjectWindowOpeners(GumpRegistry::Get());
    auto& factories = GumpRegistry::Get().factories;
    factories[WindowKind::Container] = MakeContainer;
    factories[WindowKind::Stack] = MakeAmountPicker;
    factories[WindowKind::Paperdoll] = MakePaperdoll;
}

void ObjectWindows::OpenContainer(Serial container, ServerWindowId look)
{
    OpenNumberedWindow(container, look);
}

void ObjectWindows::OpenShop(Serial vendor)
{
    OpenNumberedWindow(vendor, kShopWindow);
}

void ObjectWindows::OpenRadar(bool large)
{
    OpenNumberedWindow(0, RadarWindow(large));
}

/// The server's numbers for windows are those of their gump art.
void ObjectWindows::OpenNumberedWindow(Serial owner, ServerWindowId window)
{
    // Whether the owner is a container is looked up at this moment, so the container must be known
    // to the world before its window is asked for.
    OpenGumpByArt(owner, window, {.container = FindContainer(owner) != nullptr});
}

void ObjectWindows::OpenSpellbook(Serial book)
{
    OpenSpellbookGump(book);
}

void ObjectWindows::OpenPaperdoll(const Paperdoll& paperdoll)
{
    // A mobile has its open paperdoll updated and raised, so a second request does not make a
    // second window.
    if (CPaperdollGump* open = FindGump<CPaperdollGump>(paperdoll.mobile)) {
        open->SetDetails(paperdoll);
        open->OnReopened();
    } else {
        OpenGump<CPaperdollGump>(paperdoll).KeepBelowMenuBar();
    }
}

void ObjectWindows::ShowProfile(const CharacterProfile& profile)
{
    // The open one stays, because the player may have written in it.
    if (CProfileGump* open = FindGump<CProfileGump>(profile.mobile))
        open->OnReopened();
    else
        OpenGump<CProfileGump>(profile);
}

// Opens nothing itself. The result tells the caller whether a map was already there to be raised.
bool ObjectWindows::RaiseCourseMap(Serial map)
{
    CGump* window =
        FindGumpIf<CGump>([map](const CGump& each) { return each.kind == WindowKind::Course && each.owner == map; });
    if (window != nullptr)
        window->OnReopened();
    return window != nullptr;
}

void ObjectWindows::CloseRadar()
{
    if (CGump* radar = FindGumpOfKind(WindowKind::Radar))
        radar->Close();
}

void ObjectWindows::RefreshRadar()
{
    if (CGump* radar = FindGumpOfKind(WindowKind::Radar))
        radar->Redraw();
}

// An owner of 0 closes nothing, because only windows with an owner are tied to an object.
void ObjectWindows::CloseShop(Serial vendor)
{
    CloseObjectWindowsIf(
        [vendor](const CGump& window) { return window.kind == WindowKind::Shop && window.owner == vendor; });
}

void ObjectWindows::CloseBankContainer()
{
    CloseItemWindowsIf(IsInBank);
}

void ObjectWindows::CloseUnreachableWindows()
{
    CloseItemWindowsIf([](const CItem& item) { return !IsObjectReachable(item); });
}

// The contents are refreshed first. A bulletin board then also has to ask for the summary of the
// new message, as the item alone does not give it.
void ObjectWindows::OnContentAdded(Serial container, CItem& item)
{
    OnContentsChanged(container);
    if (auto* board = FindGump<CBulletinBoardGump>(container))
        board->Board().RequestSummary(item.GetSerial());
}

void ObjectWindows::OnContentRemoved(Serial container, const CItem& item)
{
    OnContentsChanged(container);
    if (auto* board = FindGump<CBulletinBoardGump>(container))
        board->RemoveSummary(item.GetSerial());
}

// The layer is ignored: each window that shows this mobile is redrawn whole.
void ObjectWindows::OnEquipmentChanged(Serial mobile, int)
{
    RedrawItemsOf(mobile);
}

void ObjectWindows::OnSpellbookChanged()
{
    ForEachGump<CSpellbookGump>([](CSpellbookGump& book) { book.OnSpellsChanged(); });
}

void ObjectWindows::OnObjectLeftWorld(Serial object)
{
    // Windows of mobiles are left alone here and close in `OnMobileHidden` or `OnObjectDestroyed`.
    if (!IsItemSerial(object))
        return;
    // An item that leaves the world may still exist, for instance inside a container. Its
    // container window, course map and name bar therefore stay until the object is destroyed,
    // while an amount picker for it closes now.
    CloseObjectWindowsIf([object](const CGump& window) {
        return window.owner == object && window.kind != WindowKind::Container && window.kind != WindowKind::Course &&
               window.kind != WindowKind::NameBar;
    });
}

// Takes the kinds that `OnObjectLeftWorld` keeps as well. Those in `kOutliveTheirObject` remain
// even now.
void ObjectWindows::OnObjectDestroyed(Serial object)
{
    CloseObjectWindowsIf([object](const CGump& window) { return window.owner == object; });
}

void ObjectWindows::OnMobileHidden(Serial mobile)
{
    // A hidden mobile loses its windows as a destroyed one does: the paperdoll closes, and the
    // status window stays.
    OnObjectDestroyed(mobile);
}

void ObjectWindows::CloseWindowsOnDeath()
{
    CloseGumpsOnDeath();
}

void ObjectWindows::OpenAmountPicker(Serial stack)
{
    CGump* opened = OpenGumpByArt(stack, kStackGumpArt);
    // The opener may return null or a window of another type, so the picker is moved only after
    // the cast succeeds.
    if (auto* picker = opened != nullptr ? opened->As<CStackGump>() : nullptr)
        picker->PutUnderMouse();
}

void ObjectWindows::ShowHeldItem()
{
    // The drag window reads the held item once, when it is built. Replacing it shows a changed
    // item and keeps two pictures from following the cursor.
    HideHeldItem();
    OpenGump<CDragGump>();
}

void ObjectWindows::HideHeldItem()
{
    CloseGumps<CDragGump>();
}

void ObjectWindows::OnPropertyListChanged(Serial object)
{
    // The object may be a player at the table, whose properties the board shows, or a ware in a
    // shop. Both are checked, since neither window needs to have the object as its owner.
    if (auto* board = FindGump<CMahjongTableGump>(); board != nullptr && board->Game().FindPlayerBySerial(object))
        board->Refresh();
    ForEachGump<CShopGump>([object](CShopGump& shop) {
        if (shop.Order().FindWare(object) != nullptr)
            shop.ValidateEntries();
    });
}

bool ObjectWindows::IsListedInShop(Serial item) const
{
    // A ware counts in whichever shop window lists it, so the result does not depend on the
    // vendor.
    return FindGumpIf<CShopGump>([item](const CShopGump& shop) { return shop.Order().FindWare(item); }) != nullptr;
}
