// Vendors' shops and the secure trade of the 3D program, as the core reaches them.
#pragma once

#include "seam/commerce_ui.h"

class KretdCommerceWindows final : public CommerceUi {
public:
    void OpenSellList(Serial vendor, std::vector<ShopSellEntry> entries) override;
    void OnPricesChanged(Serial container) override;
    Serial GetOpenBuyVendor() const override;

    void OpenTrade(const Trade& trade) override;
    void CloseTrade(Serial container) override;
    void ShowTradeAcceptance(Serial container, bool own, bool partner) override;
};
