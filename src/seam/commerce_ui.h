// Selling to vendors and trading with other players. A shop to buy from opens through `ObjectWindowsUi::OpenShop`.
#pragma once

#include <string>
#include <vector>

#include "base/ids.h"
#include "base/singleton.h"

/// One of the player's things that a vendor would buy. The client need not know the item.
struct ShopSellEntry {
    Serial serial = 0;
    GraphicId graphic = 0;
    HueId hue = 0;
    std::uint16_t amount = 0;
    std::uint16_t price = 0;
    std::string name;
};

struct Trade {
    Serial partner = 0;
    Serial ownContainer = 0;
    Serial partnerContainer = 0;
    std::string partnerName;

    bool Uses(Serial container) const { return container == ownContainer || container == partnerContainer; }
};

class CommerceUi : public Singleton<CommerceUi> {
public:
    virtual ~CommerceUi() = default;

    /// Replaces the vendor's open shop.
    virtual void OpenSellList(Serial vendor, std::vector<ShopSellEntry> entries) = 0;
    /// The wares in that container of a vendor have new prices and names.
    virtual void OnPricesChanged(Serial container) = 0;
    /// A program that passes over the server's answer to a purchase never hears this.
    virtual void ClearShopCart(Serial /*vendor*/) {}
    /// The vendor whose wares the open buying window shows; 0 while none is open.
    virtual Serial GetOpenBuyVendor() const = 0;

    virtual void OpenTrade(const Trade& trade) = 0;
    // These name the trade by either of its containers, and send nothing back.
    virtual void CloseTrade(Serial container) = 0;
    virtual void ShowTradeAcceptance(Serial container, bool own, bool partner) = 0;
};
