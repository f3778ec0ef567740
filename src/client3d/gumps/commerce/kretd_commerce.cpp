#include "client3d/gumps/commerce/kretd_commerce.h"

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

void KretdCommerceWindows::OpenTrade(const Trade& /*trade*/)
{
    // The trade gump is not made here yet: the trade is not shown.
}

void KretdCommerceWindows::CloseTrade(Serial /*container*/)
{
    // No trade gump is open while none is made.
}

void KretdCommerceWindows::ShowTradeAcceptance(Serial /*container*/, bool /*own*/, bool /*partner*/)
{
    // No trade gump is open while none is made.
}
