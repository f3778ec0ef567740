#include "client3d/gumps/commerce/kretd_commerce.h"

#include "client3d/gumps/commerce/trade_gump.h"

void KretdCommerceWindows::OpenSellList(Serial /*vendor*/, std::vector<ShopSellEntry> /*entries*/)
{
    // The selling gump is not made here yet: the list is not shown.
}

void KretdCommerceWindows::OnPricesChanged(Serial /*container*/)
{
    // No shop gump is open while none is made.
}

void KretdCommerceWindows::ClearShopCart(Serial /*vendor*/)
{
    // No shop gump is open while none is made.
}

void KretdCommerceWindows::OpenTrade(const Trade& trade)
{
    OpenTradeGump(trade);
}

void KretdCommerceWindows::CloseTrade(Serial container)
{
    if (CInterfaceTradeGump* trade = FindTradeGump(container))
        trade->End();
}

void KretdCommerceWindows::ShowTradeAcceptance(Serial container, bool own, bool partner)
{
    if (CInterfaceTradeGump* trade = FindTradeGump(container))
        trade->ShowAcceptance(own, partner);
}
