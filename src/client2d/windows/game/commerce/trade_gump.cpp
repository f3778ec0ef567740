/*
 * Shows both offers of one trade side by side and turns the player's actions into trade packets.
 * Each offer is a ContentsView over a container and a rectangle, and painting, picking and
 * dropping go through these two views. The player's toggle sends the acceptance, while
 * ShowAcceptance sets both toggles from outside. End marks the trade as over before it closes the
 * window; without that mark OnClose sends a cancel. Either way the two containers are emptied.
 */
#include "client2d/windows/game/commerce/trade_gump.h"

#include "client2d/ui/controls/toggle.h"
#include "client2d/ui/pieces/pictures.h"
#include "client2d/windows/window_kinds.h"
#include "data/cliloc.h"
#include "net/requests/window_requests.h"
#include "settings/account_settings.h"
#include "world/objects/world_objects.h"

namespace {

constexpr GumpArtId kTradeArt = 2175;
constexpr MessageId kOwnOfferMessage = 3000382;
constexpr MessageId kPartnerOfferMessage = 3000383;
constexpr Rect kOwnArea{18, 62, 178, 172};
constexpr Rect kPartnerArea{198, 62, 358, 172};
constexpr GumpFont kFont = GumpFont::Unicode(1);

} // namespace

// The views must stay declared before the toggles, because AddSide reads their areas while the
// members are still being initialised.
CTradeGump::CTradeGump(const Trade& trade)
    : CItemWindow({}, kTradeArt),
      trade_(trade), own_{trade.ownContainer, kOwnArea, kOwnArea.Origin()}, partner_{trade.partnerContainer,
                                                                                     kPartnerArea,
                                                                                     kPartnerArea.Origin()},
      ownBox_(&AddSide(own_, kOwnOfferMessage, AccountSettings::Get().playerName)),
      partnerBox_(&AddSide(partner_, kPartnerOfferMessage, trade.partnerName))
{
    kind = WindowKind::Trade;
    closesWithWorld = true;
    owner = trade.partner;
    // The partner's toggle takes no clicks, so it shows only what ShowAcceptance gives it.
    partnerBox_->hitShape = HitShape::None;
    ownBox_->onChanged = [this](bool accepted) {
        SendPacket(BuildTradeActionPacket(TradeAction::Accept, trade_.ownContainer, accepted));
    };
}

ToggleControl& CTradeGump::AddSide(const ContentsView& offer, MessageId caption, std::string_view name)
{
    // The caption stands 22 above the area and the toggle 10 below it: for the own side, at
    // heights 40 and 182, both from x 18.
    const Rect& area = offer.area;
    Add<CLabelGump>({area.left, area.top - 22}, GetClilocString(caption) + u" (" + UniStrFromAscii(name) + u")", kFont,
                    LabelLayout{.width = area.Width(), .cut = true});
    return Add<ToggleControl>({area.left, area.bottom + 10}, ToggleArts{}, false, u"Agreed", kFont);
}

void CTradeGump::ShowAcceptance(bool own, bool partner)
{
    ownBox_->SetChecked(own);
    partnerBox_->SetChecked(partner);
}

void CTradeGump::End()
{
    // Set before Close, since OnClose reads it to decide whether to send the cancel.
    ended_ = true;
    Close();
}

void CTradeGump::OnClose()
{
    if (!ended_)
        SendPacket(BuildTradeActionPacket(TradeAction::Cancel, trade_.ownContainer));
    // A later trade may use the same containers, and must not show what is no longer offered.
    for (const Serial offer : {trade_.ownContainer, trade_.partnerContainer}) {
        if (CContainer* container = FindContainer(offer))
            container->DeleteContents();
    }
}

void CTradeGump::Paint(Surface canvas)
{
    CItemWindow::Paint(canvas);
    // Clipped, so that a large thing cannot hide a part of the other offer.
    for (const ContentsView* offer : {&own_, &partner_})
        offer->Draw(canvas.Clipped(offer->area), HoveredItem());
}

Serial CTradeGump::ObjectAtPoint(Point at)
{
    // A point outside the own area is tried against the partner's, so one that lies in neither
    // gives 0.
    const ContentsView& offer = kOwnArea.Contains(at) ? own_ : partner_;
    const CItem* item = offer.area.Contains(at) ? offer.ItemAt(at) : nullptr;
    return item != nullptr ? item->GetSerial() : 0;
}

DropPlan CTradeGump::PlanDrop(Point mouse, const Rect& picture)
{
    // Only the partner's area refuses outright; a drop elsewhere, even beside the own area, is
    // left to the own view to plan.
    return kPartnerArea.Contains(mouse) ? std::nullopt : own_.PlanDrop(mouse, picture);
}

bool CTradeGump::LetsTake(const CItem& item) const
{
    // Only a thing lying directly in the own container passes; one inside a bag there has the bag
    // as its parent.
    return item.GetParent() != nullptr && item.GetParent()->GetSerial() == trade_.ownContainer;
}
