// Records what the handlers tell shops and trades.
#pragma once

#include "seam/commerce_ui.h"
#include "support/call_log.h"

// Logs shop and trade calls by serial, keeps the entries of the latest sell list, and answers
// which vendor is being bought from with a value that the test sets.
struct FakeCommerceUi : CommerceUi, CallLog {
    void OpenSellList(Serial vendor, std::vector<ShopSellEntry> entries) override
    {
        // The log holds the vendor alone; the entries go to `sellList`, replacing those of an
        // earlier call.
        Log("OpenSellList", vendor);
        sellList = std::move(entries);
    }
    void OnPricesChanged(Serial container) override { Log("OnPricesChanged", container); }
    void ClearShopCart(Serial vendor) override { Log("ClearShopCart", vendor); }
    Serial GetOpenBuyVendor() const override { return buyingFrom; }

    void OpenTrade(const Trade& trade) override { Log("OpenTrade", trade.partner); }
    void CloseTrade(Serial container) override { Log("CloseTrade", container); }
    void ShowTradeAcceptance(Serial container, bool own, bool partner) override
    {
        // Flags are logged as 1 or 0: container 5 with own true and partner false gives
        // "ShowTradeAcceptance 5 1 0".
        Log("ShowTradeAcceptance", container, own, partner);
    }

    std::vector<ShopSellEntry> sellList;
    Serial buyingFrom = 0;
};
