// What a vendor offers to sell or to buy, and what the player has chosen of it.
#pragma once

#include <span>

#include "base/text.h"
#include "net/requests/window_requests.h"
#include "seam/commerce_ui.h"

/// Every amount is above 0, and no serial is there twice.
using ShopCart = std::vector<CartItem>;
constexpr std::size_t kMaxCartItems = 200;

int GetCartAmount(const ShopCart& cart, Serial serial);
/// Amount 0 takes the item out and moves the last one into its place. A full cart takes nothing new.
void SetCartAmount(ShopCart& cart, const CartItem& item);

struct Ware {
    Serial serial = 0;
    GraphicId graphic = 0; ///< Of its picture: a creature shows as its figurine.
    HueId hue = 0;
    int offered = 0;
    std::uint32_t price = 0;
    CUnicodeString name; ///< Plain text.
    std::uint8_t layer = 0;
};

class ShopOrder {
public:
    /// For buying what lies in the vendor's shop containers.
    explicit ShopOrder(Serial vendor);
    ShopOrder(Serial vendor, std::vector<ShopSellEntry> entries);

    static bool HasShop(Serial vendor);
    bool IsSale() const { return isSale_; }

    /// Reads the wares anew and cuts the cart down to what is offered.
    void Refresh();
    /// As of the last refresh.
    std::span<const Ware> Wares() const { return wares_; }
    const Ware* FindWare(Serial serial) const;

    int GetChosen(Serial serial) const { return GetCartAmount(cart_, serial); }
    /// The amount is kept between 0 and what is offered.
    void Choose(Serial serial, int amount);
    void ClearCart() { cart_.clear(); }
    bool IsCartEmpty() const { return cart_.empty(); }
    std::uint64_t GetTotal() const;

    /// Sends the purchase or the sale.
    void Accept();

private:
    void ListStock(int layer, int mostOfOne);

    Serial vendor_;
    bool isSale_;
    std::vector<ShopSellEntry> entries_;
    std::vector<Ware> wares_;
    ShopCart cart_;
};
