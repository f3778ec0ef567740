// The vendors' windows: what a vendor sells or would buy in one list, what the player has chosen in the other, the
// total, and the purchase or the sale on accepting. Both read the core's order, which keeps the cart.
#pragma once

#include "client3d/windows/game/status/status_gump.h"
#include "world/items/shop_order.h"

class CBaseList;

namespace ShopId {
constexpr int kAvailable = 140001;
constexpr int kInCart = 140002;
constexpr int kPrice = 140003;
constexpr int kName = 140004;
constexpr int kMore = 140005;
constexpr int kFewer = 140006;
constexpr int kAvailableList = 140007;
constexpr int kCartList = 140008;
constexpr int kTotal = 140009;
constexpr int kPicture = 140010;
constexpr int kSmallRows = 140011;
constexpr int kRow = 140012;
constexpr int kBuyingGump = 140013;
constexpr int kSellingGump = 140014;
} // namespace ShopId

class CInterfaceShopGump : public CInterfaceGump {
public:
    /// The largest total that the counter shows; a larger one shows as this.
    static constexpr int kMaxTotal = 0x7FFFFFFF;

    /// Buying when the order is no sale. Put on the screen.
    CInterfaceShopGump(Serial seller, ShopOrder wares);

    void OnChildAdded(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    /// Reads the wares anew and rebuilds both lists from them and the cart.
    void Refresh() override;

    bool IsSale() const { return order.IsSale(); }
    /// How many of the item the shop offers, 0 for one it does not.
    int ItemAvailable(Serial item) const;

    Serial vendor;
    ShopOrder order;
    WeakHandle<CBaseList> availableList;
    WeakHandle<CBaseList> cartList;

private:
    void Choose(Serial item, int amount);
    void FillAvailable();
    void FillCart();
    void ShowTotal();
};

class CShopItemRow : public CInterfaceObjectGump {
public:
    CShopItemRow(const Ware& ware, std::u16string_view layout);

    void OnChildAdded(CElement* child) override;
    void OnLeftDoubleClick(int px, int py) override;
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    bool HitTest(int px, int py, bool force) override;

    /// Both counters, each only when it differs.
    void ShowCounts(int available, int inCart);

    Ware ware;
    int available = 0;
    int inCart = 0;
    WeakHandle<CElement> availableCounter;
    WeakHandle<CElement> inCartCounter;
    WeakHandle<CElement> priceCounter;
    WeakHandle<CElement> nameText;
};

/// The open shop gump, of any vendor.
CInterfaceShopGump* FindShopGump();
/// The vendor's goods for buying, unless a shop gump is open or the vendor has no goods.
CInterfaceShopGump* OpenShopBuyGump(Serial vendor);
/// What the player may sell the vendor, unless a shop gump is open.
CInterfaceShopGump* OpenShopSellGump(Serial vendor, std::vector<ShopSellEntry> entries);
void CloseShopGumps(Serial vendor);
