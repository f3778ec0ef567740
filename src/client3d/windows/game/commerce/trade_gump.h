// The secure trade with another player: the two offers, a box each to accept, and the two names.
#pragma once

#include "client3d/windows/interface_gump.h"
#include "seam/commerce_ui.h"
#include "seam/object_windows_ui.h"

class CTextArea;

namespace TradeId {
constexpr int kGump = 60011;
constexpr int kOwnOffer = 70002;
constexpr int kPartnerOffer = 70003;
constexpr int kOwnAccept = 140100;
constexpr int kPartnerAccept = 140101;
constexpr int kOwnCaption = 140102;
constexpr int kPartnerCaption = 140103;
} // namespace TradeId

class CInterfaceTradeGump : public CInterfaceGump {
public:
    bool ClosesForHouseDesign() const override { return true; }
    static constexpr MessageId kOwnOfferMessage = 3000382;
    static constexpr MessageId kPartnerOfferMessage = 3000383;

    explicit CInterfaceTradeGump(const Trade& shown);

    void OnChildAdded(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    /// Closing by the player cancels the trade; the trade's offers are emptied either way.
    void OnClosing() override;

    /// The server's word: nothing goes back.
    void End();
    void ShowAcceptance(bool own, bool partner);

    Trade trade;
    WeakHandle<CElement> ownView;
    WeakHandle<CElement> partnerView;
    WeakHandle<CElement> ownAccept;
    WeakHandle<CElement> partnerAccept;

private:
    bool ended_ = false;
};

/// The trade gump that shows that container, either side's.
CInterfaceTradeGump* FindTradeGump(Serial container);
/// Closes any trade gump that is open first: the same trade begun again ends it quietly, another cancels it.
CInterfaceTradeGump* OpenTradeGump(const Trade& trade);

/// Text that a player wrote, into a text element so that it shows as written: no markup of it is obeyed.
void SetPlayersText(CElement* element, std::u16string_view text);
