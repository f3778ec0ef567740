/*
 * Passes shop and trade calls on to the gumps, looking up the open one each time instead of
 * keeping a pointer. Price, closing and acceptance calls that match no open gump do nothing.
 */
#include "client3d/windows/game/commerce/kretd_commerce.h"

#include "client3d/windows/game/commerce/shop_gumps.h"
#include "client3d/windows/game/commerce/trade_gump.h"
#include "world/objects/world_objects.h"

void KretdCommerceWindows::OpenSellList(Serial vendor, std::vector<ShopSellEntry> entries)
{
    OpenShopSellGump(vendor, std::move(entries));
}

void KretdCommerceWindows::OnPricesChanged(Serial container)
{
    // The wares of that container lie in the vendor's shop, whose gump reads them anew.
    const CItem* stock = FindObjectBySerial(container);
    // The container's parent is taken as the vendor, and only a shop of that same vendor is
    // refreshed.
    const CItem* vendor = stock != nullptr ? stock->GetParent() : nullptr;
    if (CInterfaceShopGump* shop = FindShopGump();
        shop != nullptr && vendor != nullptr && shop->vendor == vendor->GetSerial())
        shop->Refresh();
}

Serial KretdCommerceWindows::GetOpenBuyVendor() const
{
    const CInterfaceShopGump* shop = FindShopGump();
    // Gives 0 both when no shop is open and when the open one is a sale.
    return shop != nullptr && !shop->IsSale() ? shop->vendor : 0;
}

void KretdCommerceWindows::OpenTrade(const Trade& trade)
{
    OpenTradeGump(trade);
}

void KretdCommerceWindows::CloseTrade(Serial container)
{
    // A trade is identified by its container's serial.
    if (CInterfaceTradeGump* trade = FindTradeGump(container))
        trade->End();
}

void KretdCommerceWindows::ShowTradeAcceptance(Serial container, bool own, bool partner)
{
    if (CInterfaceTradeGump* trade = FindTradeGump(container))
        trade->ShowAcceptance(own, partner);
}
