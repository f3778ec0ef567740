// Opens shops and trades, and passes the server's news on to them.
#pragma once

#include "seam/commerce_ui.h"

struct GumpRegistry;

/// Attaches the rules by which the family's windows open from their art numbers.
void RegisterCommerceOpeners(GumpRegistry& registry);

class CommerceWindows : public CommerceUi {
public:
    CommerceWindows();

    void OpenSellList(Serial vendor, std::vector<ShopSellEntry> entries) override;
    void OnPricesChanged(Serial container) override;
    void ClearShopCart(Serial vendor) override;
    Serial GetOpenBuyVendor() const override;

    void OpenTrade(const Trade& trade) override;
    void CloseTrade(Serial container) override;
    void ShowTradeAcceptance(Serial container, bool own, bool partner) override;
};

/// Has the shop of whoever carries that container read its wares anew.
void ValidateShopOf(Serial container);
