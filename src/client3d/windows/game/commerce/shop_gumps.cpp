/*
 * Shows one ShopOrder as two lists of rows, the wares on offer and the cart, with a total below.
 * Clicks in the rows end in Notify, which passes the new amount to the order through Choose.
 * Refresh then brings both lists and the total in line with the order, so the rows only mirror it
 * and hold no amounts of their own that count. The buying and the selling gump are the same class,
 * told apart by IsSale, and the open functions allow one of them at a time.
 */
#include "client3d/windows/game/commerce/shop_gumps.h"

#include <algorithm>

#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/game/commerce/trade_gump.h"
#include "platform/input.h"
#include "settings/config_file.h"
#include "settings/render3d_settings.h"
#include "world/objects/world_objects.h"
#include "world/properties/item_props.h"

namespace {

constexpr int kCounterMax = 0x7FFFFFFF;
// The amount that a shift-click asks for, whatever the ware's own offer is.
constexpr int kAllOffered = 0xFFFF;

// Rows are matched by serial, and elements that are no rows are passed over. The fill functions
// look here before they add a row, which keeps an item from being listed twice.
CShopItemRow* FindRow(const CBaseList* list, Serial item)
{
    if (list == nullptr)
        return nullptr;
    for (CElement* e : list->Items())
        if (auto* row = e->As<CShopItemRow>(); row != nullptr && row->ware.serial == item)
            return row;
    return nullptr;
}

// Value and text are set together so that they cannot disagree. A null counter is accepted because
// a layout may lack it and leave the row's handle empty.
void SetCounter(CElement* counter, int shown)
{
    if (counter == nullptr)
        return;
    counter->SetValue(shown);
    counter->SetDisplayText(UniStrFromAscii(std::to_string(shown)));
}

/// The rows of the list that offers the wares, in the look the player chose.
std::u16string_view AvailableLayout(bool sale)
{
    // The selling gump has no small rows.
    return !sale && Render3DSettings::Get().smallShopItems ? u"shopitemavailsmall" : u"shopitemavail";
}

/// The item's picture, its drawn part in the middle of the element.
void DrawWarePicture(CElement& picture, const Ware& ware)
{
    if (picture.Buffer().IsEmpty())
        picture.CreateBuffer();
    picture.ClearBuffer();
    picture.DrawItemArt(0, 0, ware.graphic, ware.hue);
    // The first drawing only measures. The rectangle starts inside out, so that the first drawn
    // pixel sets all four edges; right and bottom lie one past the last pixel.
    Rect drawn{picture.width, picture.height, 0, 0};
    for (int py = 0; py < picture.height; ++py)
        for (int px = 0; px < picture.width; ++px)
            if (picture.Buffer().At({px, py}) != 0)
                drawn = {std::min(drawn.left, px), std::min(drawn.top, py), std::max(drawn.right, px + 1),
                         std::max(drawn.bottom, py + 1)};
    if (drawn.IsEmpty())
        return;
    picture.ClearBuffer();
    // Moves the drawn part, not the whole art, to the middle. In an element 40 wide, pixels from 4
    // to 24 give 20 - 10 - 4 = 6, and so land on 10 to 30.
    picture.DrawItemArt(picture.width / 2 - drawn.Width() / 2 - drawn.left,
                        picture.height / 2 - drawn.Height() / 2 - drawn.top, ware.graphic, ware.hue);
}

} // namespace

CInterfaceShopGump::CInterfaceShopGump(Serial seller, ShopOrder wares) : vendor(seller), order(std::move(wares))
{
    // IsSale asks the member order; the parameter wares has been moved from by now.
    description = IsSale() ? "interface gump : selling gump" : "interface gump : buying gump";
    id = IsSale() ? ShopId::kSellingGump : ShopId::kBuyingGump;
    BuildFromInterfaceDef(this, IsSale() ? u"shopsell" : u"shopbuy", 0, BuildFlag::kNoAttach);
    // Bound to the vendor, whose windows the server closes together.
    ElementRefList::Add(this, vendor);
    // Must follow the build, which supplies the lists through OnChildAdded; without them the fills
    // do nothing.
    Refresh();
    SetContainer(nullptr);
    ClampToScreen();
}

void CInterfaceShopGump::OnChildAdded(CElement* child)
{
    switch (child->id) {
    case ShopId::kAvailableList:
        TakeChild(availableList, child, ShopId::kAvailableList, "list");
        return;
    case ShopId::kCartList:
        TakeChild(cartList, child, ShopId::kCartList, "list");
        return;
    case ShopId::kTotal:
        child->SetAll(0, 0, kMaxTotal);
        return;
    case ShopId::kSmallRows:
        // The box starts at the saved setting: 1, its maximum, means small rows, which is how
        // Notify reads it back.
        if (!IsSale())
            child->SetAll(0, Render3DSettings::Get().smallShopItems ? 1 : 0, 1);
        return;
    default:
        return;
    }
}

// Returns true for what is dealt with here; the rest goes to the base class.
bool CInterfaceShopGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (sender == nullptr)
        return CInterfaceGump::Notify(sender, message, from);
    auto* row = sender->ParentAs<CShopItemRow>();
    switch (sender->id) {
    case ElementId::kOk:
        // The order is a member of the gump, so it is accepted before the gump is closed.
        order.Accept();
        CloseElement(this);
        return true;
    case ElementId::kCancel:
        CloseElement(this);
        return true;
    case ShopId::kMore:
    case ShopId::kFewer:
        if (row == nullptr)
            break;
        // With 3 in the cart, more asks for 4 and fewer for 2. Going from 1 to 0 makes the refresh
        // remove the cart row that holds the sender, so neither is touched afterwards.
        Choose(row->ware.serial, order.GetChosen(row->ware.serial) + (sender->id == ShopId::kMore ? 1 : -1));
        return true;
    case ShopId::kSmallRows: {
        const bool small = sender->GetValue() == sender->GetMax();
        Render3DSettings::Get().smallShopItems = small;
        WriteConfigValue(ConfigKey::SmallShopItems, small ? "on" : "off");
        // A row takes its layout when it is made, and FillAvailable keeps the rows it finds. The
        // old ones must go before Refresh can build them in the new look; cart rows have a single
        // layout and stay.
        if (CBaseList* list = availableList.Get())
            for (CElement* old : list->Items())
                CloseElement(old);
        Refresh();
        return CInterfaceGump::Notify(sender, message, from);
    }
    case ShopId::kRow:
        if (auto* clicked = sender->As<CShopItemRow>();
            clicked != nullptr && message.kind == CElementValue::kSubmitted) {
            const Serial item = clicked->ware.serial;
            Choose(item, Interface().pointer.shift ? kAllOffered : order.GetChosen(item) + 1);
            return true;
        }
        break;
    default:
        break;
    }
    return CInterfaceGump::Notify(sender, message, from);
}

// A negative amount counts as none, as when fewer is pressed at 0. The whole window is refreshed
// after the change, since one amount shows in both lists and in the total.
void CInterfaceShopGump::Choose(Serial item, int amount)
{
    order.Choose(item, std::max(amount, 0));
    Refresh();
}

void CInterfaceShopGump::Refresh()
{
    // The order comes first, because the fills and the total read the wares and amounts from it.
    order.Refresh();
    FillAvailable();
    FillCart();
    ShowTotal();
}

void CInterfaceShopGump::FillAvailable()
{
    CBaseList* list = availableList.Get();
    if (list == nullptr)
        return;
    // The rows of wares that have gone go with them; the order has let go of their cart amounts.
    for (CElement* e : list->Items())
        if (auto* row = e->As<CShopItemRow>(); row != nullptr && order.FindWare(row->ware.serial) == nullptr)
            list->RemoveItem(row, true, false);
    for (const Ware& ware : order.Wares()) {
        const int inCart = order.GetChosen(ware.serial);
        CShopItemRow* row = FindRow(list, ware.serial);
        if (row == nullptr) {
            row = list->AddItem(std::make_unique<CShopItemRow>(ware, AvailableLayout(IsSale())), false);
        }
        // A kept row gets the fresh copy of its ware before ShowCounts, which writes the name from
        // it.
        row->ware = ware;
        // Of 20 offered with 5 in the cart, the row shows 15 and 5.
        row->ShowCounts(ware.offered - inCart, inCart);
    }
    list->Layout();
}

// Works like FillAvailable, except that a ware has a row here only while its chosen amount is not
// 0.
void CInterfaceShopGump::FillCart()
{
    CBaseList* list = cartList.Get();
    if (list == nullptr)
        return;
    for (CElement* e : list->Items())
        if (auto* row = e->As<CShopItemRow>(); row != nullptr && order.GetChosen(row->ware.serial) == 0)
            list->RemoveItem(row, true, false);
    for (const Ware& ware : order.Wares()) {
        const int inCart = order.GetChosen(ware.serial);
        if (inCart == 0)
            continue;
        CShopItemRow* row = FindRow(list, ware.serial);
        if (row == nullptr) {
            row = list->AddItem(std::make_unique<CShopItemRow>(ware, u"shopitemcart"), false);
        }
        row->ware = ware;
        row->ShowCounts(ware.offered - inCart, inCart);
    }
    list->Layout();
}

// The limit is applied in 64 bits, before the narrowing: a total of 3,000,000,000 shows as
// 2,147,483,647 and not as a negative number.
void CInterfaceShopGump::ShowTotal()
{
    // A cart of many costly wares is worth more than the counter holds.
    const int total = static_cast<int>(std::min<std::uint64_t>(order.GetTotal(), kMaxTotal));
    for (CElement* child : Children())
        if (child->id == ShopId::kTotal)
            SetCounter(child, total);
}

// The whole offer, with nothing taken off for what is already in the cart.
int CInterfaceShopGump::ItemAvailable(Serial item) const
{
    const Ware* ware = order.FindWare(item);
    return ware != nullptr ? ware->offered : 0;
}

// The ware is stored before the build, since OnChildAdded reads its price and name as the children
// arrive.
CShopItemRow::CShopItemRow(const Ware& shown, std::u16string_view layout)
    : CInterfaceObjectGump(shown.serial), ware(shown)
{
    description = "interface gump : shop item row";
    id = ShopId::kRow;
    BuildFromInterfaceDef(this, layout, ware.serial, BuildFlag::kNoAttach);
    // The picture's keyword gives it its id only once it is attached.
    if (CElement* picture = FindChildById(ShopId::kPicture))
        DrawWarePicture(*picture, ware);
}

void CShopItemRow::OnChildAdded(CElement* child)
{
    switch (child->id) {
    case ShopId::kAvailable:
        availableCounter = child;
        child->SetDetached(true);
        child->SetAll(0, 0, kCounterMax);
        SetCounter(child, available);
        return;
    case ShopId::kInCart:
        inCartCounter = child;
        child->SetDetached(true);
        child->SetAll(0, 0, kCounterMax);
        SetCounter(child, inCart);
        return;
    case ShopId::kPrice:
        priceCounter = child;
        child->SetDetached(true);
        child->SetAll(0, 0, kCounterMax);
        // The price is unsigned and may exceed an int, so it is limited before the cast.
        SetCounter(child, static_cast<int>(std::min<std::uint32_t>(ware.price, kCounterMax)));
        return;
    case ShopId::kName:
        if (child->Is<CTextElement>())
            nameText = child;
        SetPlayersText(child, ware.name);
        return;
    default:
        return;
    }
}

// The old counts are compared before they are overwritten. Skipping equal ones is right from the
// start, as OnChildAdded has shown the members' first values.
void CShopItemRow::ShowCounts(int nowAvailable, int nowInCart)
{
    if (nowAvailable != available)
        SetCounter(availableCounter.Get(), nowAvailable);
    if (nowInCart != inCart)
        SetCounter(inCartCounter.Get(), nowInCart);
    available = nowAvailable;
    inCart = nowInCart;
    if (CElement* label = nameText.Get())
        SetPlayersText(label, ware.name);
}

// Hands the row itself to the shop as the sender of a submitted message, which Notify answers in
// its kRow case.
void CShopItemRow::OnLeftDoubleClick(int /*px*/, int /*py*/)
{
    CElementValue carrier;
    carrier.kind = CElementValue::kSubmitted;
    if (auto* shop = GetRoot()->As<CInterfaceShopGump>())
        shop->Notify(this, carrier, nullptr);
}

void CShopItemRow::OnLeftDrag(int grabX, int grabY, int dx, int dy)
{
    // The grab point is turned into the parent's coordinates: (10, 3) in a row at (5, 40) becomes
    // (15, 43).
    if (CElement* above = Parent())
        above->OnLeftDrag(grabX + x, grabY + y, dx, dy);
}

void CShopItemRow::OnMouseEnter()
{
    BeginPropsHover(ware.serial, false);
}

void CShopItemRow::OnMouseLeave()
{
    EndPropsHover();
}

// The whole rectangle of a visible row counts as hit, gaps between its children included. Outside
// it the base class decides.
bool CShopItemRow::HitTest(int px, int py, bool force)
{
    if (visible && !minimized && px >= 0 && py >= 0 && px < width && py < height)
        return true;
    return CInterfaceGump::HitTest(px, py, force);
}

CInterfaceShopGump* FindShopGump()
{
    return FindTopLevelGumpAs<CInterfaceShopGump>({ShopId::kBuyingGump, ShopId::kSellingGump});
}

CInterfaceShopGump* OpenShopBuyGump(Serial vendor)
{
    // A gump of either kind blocks the opening, and the vendor must be a mobile the world knows.
    if (FindShopGump() != nullptr || FindMobile(vendor) == nullptr || !ShopOrder::HasShop(vendor))
        return nullptr;
    return OpenOnDesktop<CInterfaceShopGump>(vendor, ShopOrder(vendor));
}

CInterfaceShopGump* OpenShopSellGump(Serial vendor, std::vector<ShopSellEntry> entries)
{
    if (FindShopGump() != nullptr || vendor == 0 || entries.empty())
        return nullptr;
    return OpenOnDesktop<CInterfaceShopGump>(vendor, ShopOrder(vendor, std::move(entries)));
}

void CloseShopGumps(Serial vendor)
{
    // Vendor 0 closes the shop of any vendor. Another vendor's gump ends the loop, since the
    // search would find the same one again.
    while (CInterfaceShopGump* shop = FindShopGump()) {
        if (vendor != 0 && shop->vendor != vendor)
            return;
        CloseElement(shop);
    }
}
