// The secure trade: the player's offer, the partner's, and whether each of them agrees.
#pragma once

#include "client2d/windows/game/items/item_window.h"
#include "seam/commerce_ui.h"
#include "world/items/contents_view.h"

class ToggleControl;

/// Closing it cancels the trade.
class CTradeGump : public CItemWindow {
public:
    explicit CTradeGump(const Trade& trade);

    const ContentsView& OwnOffer() const { return own_; }
    const ContentsView& PartnerOffer() const { return partner_; }
    ToggleControl& OwnBox() const { return *ownBox_; }
    void ShowAcceptance(bool own, bool partner);
    /// The server has ended the trade, and need not be told.
    void End();

    bool Shows(Serial holder) const override { return trade_.Uses(holder); }
    Serial ObjectAtPoint(Point at) override;
    DropPlan PlanDrop(Point mouse, const Rect& picture) override;

protected:
    void Paint(Surface canvas) override;
    void OnOpened() override { Centre(); }
    void OnClose() override;
    bool LetsTake(const CItem& item) const override;

private:
    ToggleControl& AddSide(const ContentsView& offer, MessageId caption, std::string_view name);

    Trade trade_;
    ContentsView own_;
    ContentsView partner_;
    ToggleControl* ownBox_;
    ToggleControl* partnerBox_;
    bool ended_ = false;
};
