// A vendor's wares, or the player's things that the vendor would buy, and beside them the bill.
#pragma once

#include "client2d/ui/window_gump.h"
#include "world/items/shop_order.h"

class CBillGump;
class CButtonGump;
class CLabelGump;
class CRowListGump;

/// A double click on a row, or its button, chooses one more; with Shift, all.
class CShopGump : public CWindowGump {
public:
    CShopGump(Point at, Serial vendor, ShopOrder order);

    const ShopOrder& Order() const { return order_; }
    CRowListGump& List() const { return *list_; }
    /// The wares are read anew before the next frame.
    void ValidateEntries() { stale_ = true; }
    /// By one, or with Shift held by as many as can be.
    void ChangeAmount(Serial ware, int step);
    void ClearCart();
    void Accept();

    void Update() override;

protected:
    void OnOpened() override;
    void OnClose() override;

private:
    void RedrawList();
    void ShowAmounts();

    ShopOrder order_;
    bool stale_ = false;
    CRowListGump* list_;
    std::vector<CLabelGump*> amountsLeft_; ///< One for each ware.
    WeakHandle<CBillGump> bill_;
};

/// Lives as long as its shop; closing it closes the shop.
class CBillGump : public CWindowGump {
public:
    explicit CBillGump(CShopGump& shop);

    void RedrawList();
    CButtonGump& AcceptButton() const { return *accept_; }

    void Update() override;

protected:
    void OnClose() override { shop_.Close(); }

private:
    CShopGump& shop_;
    CRowListGump* list_;
    CLabelGump* total_;
    CLabelGump* gold_;
    CButtonGump* accept_;
};
