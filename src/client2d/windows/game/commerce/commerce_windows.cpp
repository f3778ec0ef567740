/*
 * Opens, finds and closes shop and trade windows. A buy list goes through the registry, by art
 * number to OpenShopWindow and on by window kind to MakeShop, while a sell list is built directly
 * from the entries handed in. Shops are found by vendor, trades by partner or by container. News
 * about a window that is not open is dropped.
 */
#include "client2d/windows/game/commerce/commerce_windows.h"

#include "client2d/ui/gump_manager.h"
#include "client2d/ui/gump_registry.h"
#include "client2d/windows/game/commerce/shop_gump.h"
#include "client2d/windows/game/commerce/trade_gump.h"
#include "client2d/windows/window_kinds.h"
#include "world/objects/world_objects.h"

namespace {

constexpr Point kSellListPlace{100, 0};

std::unique_ptr<CGump> MakeShop(const GumpRequest& request)
{
    // Without a shop for this owner no window is made.
    if (!ShopOrder::HasShop(request.owner))
        return nullptr;
    return std::make_unique<CShopGump>(request.at, request.owner, ShopOrder(request.owner));
}

CTradeGump* FindTrade(Serial container)
{
    return FindGumpIf<CTradeGump>([container](const CTradeGump& trade) { return trade.Shows(container); });
}

constexpr Point kShopPlace{150, 5};

/// A shop replaces any other that is open.
CGump* OpenShopWindow(Serial vendor, GumpArtId /*art*/, const OpenGumpOptions& options)
{
    // Loops until none is left, sell lists included, as CShopGump gives both the same kind. Vendor
    // 0 therefore just closes the shops.
    while (CGump* shop = FindGumpOfKind(WindowKind::Shop))
        shop->Close();
    return vendor == 0 ? nullptr
                       : KeptBelowMenuBar(
                             OpenRegisteredGump(WindowKind::Shop, {vendor, kShopGumpArt, kShopPlace}, options.parent));
}

} // namespace

void RegisterCommerceOpeners(GumpRegistry& registry)
{
    registry.openers[kShopGumpArt] = OpenShopWindow;
}

CommerceWindows::CommerceWindows()
{
    GumpRegistry::Get().factories[WindowKind::Shop] = MakeShop;
    RegisterCommerceOpeners(GumpRegistry::Get());
}

void CommerceWindows::OpenSellList(Serial vendor, std::vector<ShopSellEntry> entries)
{
    // Unlike OpenShopWindow, this closes only a window of the same vendor.
    if (CShopGump* open = FindGump<CShopGump>(vendor))
        open->Close();
    OpenGump<CShopGump>(kSellListPlace, vendor, ShopOrder(vendor, std::move(entries))).KeepBelowMenuBar();
}

void CommerceWindows::OnPricesChanged(Serial container)
{
    ValidateShopOf(container);
}

void CommerceWindows::ClearShopCart(Serial vendor)
{
    if (CShopGump* shop = FindGump<CShopGump>(vendor))
        shop->ClearCart();
}

Serial CommerceWindows::GetOpenBuyVendor() const
{
    // Sell lists are passed over; a result of 0 means that no buy list is open.
    const CShopGump* shop = FindGumpIf<CShopGump>([](const CShopGump& window) { return !window.Order().IsSale(); });
    return shop != nullptr ? shop->owner : 0;
}

void CommerceWindows::OpenTrade(const Trade& trade)
{
    // An open window for this partner makes way first: it is ended if it already shows the new
    // trade's own container, and closed otherwise.
    if (CTradeGump* open = FindGump<CTradeGump>(trade.partner))
        open->Shows(trade.ownContainer) ? open->End() : open->Close();
    OpenGump<CTradeGump>(trade);
}

void CommerceWindows::CloseTrade(Serial container)
{
    if (CTradeGump* trade = FindTrade(container))
        trade->End();
}

void CommerceWindows::ShowTradeAcceptance(Serial container, bool own, bool partner)
{
    if (CTradeGump* trade = FindTrade(container))
        trade->ShowAcceptance(own, partner);
}

void ValidateShopOf(Serial container)
{
    const CItem* stock = FindObjectBySerial(container);
    // The wares lie in a container whose parent is the vendor, so the shop is found one step up.
    // If any link is missing, nothing happens.
    const CItem* vendor = stock != nullptr ? stock->GetParent() : nullptr;
    if (CShopGump* shop = vendor != nullptr ? FindGump<CShopGump>(vendor->GetSerial()) : nullptr)
        shop->ValidateEntries();
}
