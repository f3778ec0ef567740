/*
 * Shows a secure trade as two container views with a box each, and turns the player's clicks into
 * packets. The layout's children arrive in OnChildAdded, which binds the views to the trade's
 * containers and keeps handles to the boxes. Notify sends the player's own acceptance or its
 * withdrawal, while ShowAcceptance sets both boxes without sending. Closing sends a cancel unless
 * End has marked the trade as over.
 */
#include "client3d/windows/game/commerce/trade_gump.h"

#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/game/items/container_element.h"
#include "data/cliloc.h"
#include "net/packet_buffer.h"
#include "net/requests/window_requests.h"
#include "pixels/html/html_writer.h"
#include "settings/account_settings.h"
#include "world/objects/container.h"
#include "world/objects/world_objects.h"

namespace {

/// "message (name)"
CUnicodeString Caption(MessageId message, std::u16string_view name)
{
    return GetClilocString(message) + u" (" + CUnicodeString(name) + u")";
}

} // namespace

// The trade is copied before the build, because OnChildAdded takes the containers and the
// partner's name from it.
CInterfaceTradeGump::CInterfaceTradeGump(const Trade& shown) : trade(shown)
{
    description = "interface trade gump";
    id = TradeId::kGump;
    BuildFromInterfaceDef(this, u"tradegump", trade.partner, 0);
}

void CInterfaceTradeGump::OnChildAdded(CElement* child)
{
    switch (child->id) {
    case TradeId::kOwnOffer:
    case TradeId::kPartnerOffer: {
        const bool own = child->id == TradeId::kOwnOffer;
        (own ? ownView : partnerView) = child;
        const Serial offer = own ? trade.ownContainer : trade.partnerContainer;
        // An offer that names no container leaves its view unbound.
        const CContainer* container = FindContainer(offer);
        if (container == nullptr)
            return;
        // The former binding is dropped first, and the serial and corner are set before the
        // refresh, so that the view is complete when it refreshes.
        child->UnregisterReferences();
        if (auto* view = child->As<CContainerElement>()) {
            view->containerSerial = offer;
            view->contentCorner = GetContentCorner(container->graphic);
        }
        child->RegisterReference(offer);
        child->Refresh();
        return;
    }
    case TradeId::kOwnAccept:
    case TradeId::kPartnerAccept:
        // The boxes run from 0 to 1; Notify compares the value with these two ends.
        child->SetAll(0, 0, 1);
        if (child->id == TradeId::kOwnAccept) {
            ownAccept = child;
        } else {
            partnerAccept = child;
            child->suppressed = 1;
        }
        return;
    case TradeId::kOwnCaption:
        SetPlayersText(child, Caption(kOwnOfferMessage, UniStrFromAscii(AccountSettings::Get().playerName)));
        return;
    case TradeId::kPartnerCaption:
        SetPlayersText(child, Caption(kPartnerOfferMessage, UniStrFromAscii(trade.partnerName)));
        return;
    default:
        CInterfaceGump::OnChildAdded(child);
    }
}

bool CInterfaceTradeGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    CElement* box = ownAccept.Get();
    // The null test is needed beside the comparison: with no box in the layout, a null sender
    // would equal the empty handle and be read below.
    if (sender == nullptr || sender != box)
        return CInterfaceGump::Notify(sender, message, from);
    if (FindContainer(trade.ownContainer) != nullptr) {
        // A full box sends 1 and an empty one 0. Once the container has gone nothing is sent, yet
        // the message still counts as handled.
        if (box->GetValue() == box->GetMax())
            SendPacket(BuildTradeActionPacket(TradeAction::Accept, trade.ownContainer, 1));
        else if (box->GetValue() == box->GetMin())
            SendPacket(BuildTradeActionPacket(TradeAction::Accept, trade.ownContainer, 0));
    }
    return true;
}

void CInterfaceTradeGump::OnClosing()
{
    // The cancel names the player's own container, so it is sent only while that container exists.
    if (!ended_ && FindContainer(trade.ownContainer) != nullptr)
        SendPacket(BuildTradeActionPacket(TradeAction::Cancel, trade.ownContainer));
    // A later trade may use the same containers, and must not show what is no longer offered.
    for (const Serial offer : {trade.ownContainer, trade.partnerContainer})
        if (CContainer* container = FindContainer(offer))
            container->DeleteContents();
    CInterfaceGump::OnClosing();
}

void CInterfaceTradeGump::End()
{
    // Set before closing, because OnClosing reads it to decide on the cancel.
    ended_ = true;
    CloseElement(this);
}

void CInterfaceTradeGump::ShowAcceptance(bool own, bool partner)
{
    const std::pair<CElement*, bool> boxes[] = {{ownAccept.Get(), own}, {partnerAccept.Get(), partner}};
    for (const auto& [box, accepted] : boxes) {
        // A box that the layout did not supply is skipped, and the other is still set.
        if (box == nullptr)
            continue;
        // Set quietly: the server's news is not the player's click, and sends nothing.
        box->value = accepted ? 1 : 0;
        box->Refresh();
    }
}

CInterfaceTradeGump* FindTradeGump(Serial container)
{
    // The search goes on from the last gump found, so a trade gump for other containers does not
    // end it.
    for (CElement* e = FindTopLevelGumpById(nullptr, {TradeId::kGump}); e != nullptr;
         e = FindTopLevelGumpById(e, {TradeId::kGump}))
        if (auto* gump = e->As<CInterfaceTradeGump>(); gump != nullptr && gump->trade.Uses(container))
            return gump;
    return nullptr;
}

CInterfaceTradeGump* OpenTradeGump(const Trade& trade)
{
    while (CElement* open = FindTopLevelGumpById(nullptr, {TradeId::kGump})) {
        auto* earlier = open->As<CInterfaceTradeGump>();
        // An element with this id but of another type is not closed, and would be found again
        // without end.
        if (earlier == nullptr)
            break;
        // A cancel names nothing but the container, so for the same container it would hit the
        // trade that is just beginning. End therefore closes the earlier gump without one.
        if (earlier->trade.ownContainer == trade.ownContainer)
            earlier->End();
        else
            CloseElement(earlier);
    }
    return OpenOnDesktop<CInterfaceTradeGump>(trade);
}

void SetPlayersText(CElement* element, std::u16string_view text)
{
    if (auto* area = element != nullptr ? element->As<CTextArea>() : nullptr) {
        // The flag is added to those the area already has, and the angle brackets are escaped as
        // well.
        area->SetTextFlags(area->textFlags | TextFlag::kPlainText);
        area->SetDisplayText(EscapeAngles(text));
        return;
    }
    element->SetDisplayText(text);
}
