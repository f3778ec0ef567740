/*
 * Drives the secure trade window and the profile window, and compares the packets they send with
 * the expected bytes. The fixture sets a partner beside the player and lays out two pairs of offer
 * containers, so that a second trade can follow the first. The player's own box reports to the
 * server when it is clicked, while the partner's box changes only through ShowAcceptance. Sent
 * packets are taken after each step, which empties the log for the next check.
 */
#include <gtest/gtest.h>

#include "client3d/ui/interface_manager.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/game/commerce/trade_gump.h"
#include "client3d/windows/game/items/container_element.h"
#include "client3d/windows/game/paperdoll/profile_gump.h"
#include "data/cliloc.h"
#include "data/language.h"
#include "net/requests/text_requests.h"
#include "support3d/interface_fixture.h"
#include "world/objects/world_objects.h"

namespace {

constexpr Serial kPartner = 5;
constexpr Serial kOwnOffer = 0x40000030, kTheirOffer = 0x40000031;
constexpr GraphicId kOfferArt = 0x1E5E;
constexpr TilePos kHome{1000, 1000, 0};

struct TradeGumps : InterfaceFixture, testing::Test {
    TradeGumps()
    {
        InitLocalization("enu");
        Tile(kOfferArt).Set(TileFlag::Container);
        EnterAt(kHome);
        AddMobile(kPartner, kHome + TilePos{1, 0});
        // The serials two higher are the second pair, needed by the test that opens one trade over
        // another.
        for (const Serial offer : {kOwnOffer, kTheirOffer, kOwnOffer + 2, kTheirOffer + 2})
            AddItem(offer, kOfferArt, kHome);
        TakeSentPackets();
    }

    // The partner's name holds a link tag, which the caption must show letter for letter and not
    // treat as markup.
    static Trade MakeTrade(Serial own = kOwnOffer, Serial theirs = kTheirOffer)
    {
        return {
            .partner = kPartner, .ownContainer = own, .partnerContainer = theirs, .partnerName = "Ma<a href=\"x\">ry"};
    }

    void ClickOn(const CElement* element) { Click(element->ScreenPosition() + Point{3, 3}); }
};

// Writes a trade packet as hex text. The length 0x11 is 17 bytes: 3 for the id and length, 1 for
// the action, 12 for three 32-bit numbers and 1 for the last zero. The tests use action 1 to
// cancel and 2 for the own box, with value 1 when it is ticked and 0 when it is cleared.
std::string Action(int action, Serial container, int value)
{
    return Format("6F 0011 %02X %08X %08X 00000000 00", action, container, value);
}

} // namespace

TEST_F(TradeGumps, TheOffersShowTheTradeContainersTheOwnBoxSendsAcceptanceThePartnersFollowsTheServer)
{
    CInterfaceTradeGump* trade = OpenTradeGump(MakeTrade());
    Frame();
    for (const auto& [view, offer] :
         {std::pair{trade->ownView, kOwnOffer}, std::pair{trade->partnerView, kTheirOffer}}) {
        // The views are held as plain elements, so the cast also proves that each offer is shown
        // by a container element.
        const auto* shown = dynamic_cast<const CContainerElement*>(view.Get());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->containerSerial, offer);
        EXPECT_EQ(GetElementSerial(shown), offer);
    }
    ASSERT_NE(trade->ownAccept.Get(), nullptr);
    ASSERT_NE(trade->partnerAccept.Get(), nullptr);
    ClickOn(trade->ownAccept.Get());
    EXPECT_EQ(TakeSentPackets(), Packets{Hex(Action(2, kOwnOffer, 1))});
    ClickOn(trade->ownAccept.Get());
    EXPECT_EQ(TakeSentPackets(), Packets{Hex(Action(2, kOwnOffer, 0))});

    // A click on the partner's box must change nothing and send nothing; the empty log is checked
    // at the end, after the server's word has ticked the box.
    ClickOn(trade->partnerAccept.Get());
    EXPECT_EQ(trade->partnerAccept->GetValue(), 0);
    trade->ShowAcceptance(false, true);
    EXPECT_EQ(trade->partnerAccept->GetValue(), 1);
    EXPECT_TRUE(TakeSentPackets().empty());
}

TEST_F(TradeGumps, ThePartnersNameShowsAsWrittenBesideTheirOffer)
{
    CInterfaceTradeGump* trade = OpenTradeGump(MakeTrade());
    const CElement* caption = trade->FindChildById(TradeId::kPartnerCaption);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(UniStrToUtf8(caption->GetText()),
              UniStrToUtf8(GetClilocString(CInterfaceTradeGump::kPartnerOfferMessage)) + " (Ma<a href=\"x\">ry)");
}

TEST_F(TradeGumps, ThePlayerClosingCancelsTheServerEndingDoesNotAndTheOffersEmpty)
{
    // Puts an item in the partner's offer, so that the check for an empty container after closing
    // has something to prove.
    AddContent(kItemSerialBit | 0x77, 0x0EED, kTheirOffer);
    CInterfaceTradeGump* trade = OpenTradeGump(MakeTrade());
    Frame();
    Click(trade->ScreenPosition() + Point{8, 8}, MouseButton::Right);
    EXPECT_EQ(TakeSentPackets(), Packets{Hex(Action(1, kOwnOffer, 0))});
    EXPECT_EQ(FindTradeGump(kOwnOffer), nullptr);
    EXPECT_TRUE(FindContainer(kTheirOffer)->GetContents().empty());

    OpenTradeGump(MakeTrade());
    // A trade is found by either of its containers, here by the partner's. End closes it on the
    // server's behalf, so no cancel goes back.
    FindTradeGump(kTheirOffer)->End();
    FreeClosedElements();
    EXPECT_EQ(FindTradeGump(kOwnOffer), nullptr);
    EXPECT_TRUE(TakeSentPackets().empty());
}

TEST_F(TradeGumps, ASecondTradeCancelsTheFirstAndIsBuiltWhole)
{
    OpenTradeGump(MakeTrade());
    CInterfaceTradeGump* second = OpenTradeGump(MakeTrade(kOwnOffer + 2, kTheirOffer + 2));
    FreeClosedElements();
    // The cancel names the first trade's own container, although the second trade is already open
    // by now.
    EXPECT_EQ(TakeSentPackets(), Packets{Hex(Action(1, kOwnOffer, 0))});
    EXPECT_EQ(FindTradeGump(kOwnOffer), nullptr);
    EXPECT_EQ(FindTradeGump(kOwnOffer + 2), second);
    // The first trade closes while the second is being opened, and that must not cost the second
    // its box or its caption.
    EXPECT_NE(second->ownAccept.Get(), nullptr);
    EXPECT_NE(second->FindChildById(TradeId::kOwnCaption), nullptr);
}

TEST_F(TradeGumps, TheOwnProfileIsEditableAndGoesBackOnClosingAnotherIsShownAsWrittenAndNotSent)
{
    // The carriage return in the incoming text becomes a line feed in the text area, and it is the
    // line feed that goes back.
    CInterfaceProfile* own = OpenProfileGump(
        {.mobile = GetPlayer().GetSerial(), .title = "Ada", .fixedText = u"Member", .text = u"one\rtwo"});
    auto* text = dynamic_cast<CTextArea*>(own->profileElement.Get());
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->Is<CTextArea>() && (text->textFlags & TextFlag::kEditable) != 0);
    EXPECT_EQ(UniStrToUtf8(text->PlainText()), "one\ntwo");
    // Nothing was typed, yet closing the own profile sends its text.
    CloseElement(own);
    EXPECT_EQ(TakeSentPackets(), Packets{BuildProfilePacket(GetPlayer().GetSerial(), u"one\ntwo").Data()});

    CInterfaceProfile* other = OpenProfileGump({.mobile = kPartner, .title = "Bo", .text = u"<a href=\"x\">hi</a>"});
    auto* theirs = dynamic_cast<CTextArea*>(other->profileElement.Get());
    ASSERT_NE(theirs, nullptr);
    // Another's profile can only be read, and its plain text flag keeps the tags as letters. For
    // the same reason closing it sends nothing.
    EXPECT_EQ(theirs->textFlags & TextFlag::kEditable, 0U);
    EXPECT_NE(theirs->textFlags & TextFlag::kPlainText, 0U);
    EXPECT_EQ(UniStrToUtf8(theirs->PlainText()), "<a href=\"x\">hi</a>");
    CloseElement(other);
    EXPECT_TRUE(TakeSentPackets().empty());
}
