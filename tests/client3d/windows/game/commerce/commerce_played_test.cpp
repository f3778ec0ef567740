// The shop, the sale, the secure trade and the context menu of the 3D program against the test server, through their
// real windows and the mouse.
#include <gtest/gtest.h>

#include "client3d/ui/interface_manager.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/game/commerce/shop_gumps.h"
#include "client3d/windows/game/commerce/trade_gump.h"
#include "client3d/windows/game/hud/popup_menu.h"
#include "client3d/windows/game/paperdoll/profile_gump.h"
#include "client3d/windows/interface_gump.h"
#include "net/packet_buffer.h"
#include "net/packet_reader.h"
#include "net/requests/text_requests.h"
#include "net/requests/window_requests.h"
#include "support3d/played_kretd.h"
#include "world/context_menu.h"
#include "world/object_actions.h"
#include "world/objects/world_objects.h"

namespace {

// Plays a whole session for each test: the constructor enters the world, and the test body then
// brings up a window, waits for it, uses it with the mouse and reads the packets as the server
// received them.
struct PlayedCommerce : testing::Test, PlayedKretd {
    PlayedCommerce()
    {
        // The ASSERT macros cannot be used in a constructor, so a failed entry is recorded here
        // and the test body still runs.
        EXPECT_TRUE(EnterTheWorld());
        Wait(kAnswerTime);
    }

    // Searches the server's scene, not the client's objects, so the client may not know the serial
    // yet. Callers wait until FindObjectBySerial finds it before they use the object. The result
    // is 0 when nobody has that name.
    Serial Townsperson(std::string_view name)
    {
        for (const SceneObject* object : server.NewestScene()->ContentsOf(0))
            if (object->name == name)
                return object->serial;
        return 0;
    }

    /// The open shop of that kind, once it has come.
    CInterfaceShopGump* AwaitShop(bool sale)
    {
        CInterfaceShopGump* shop = nullptr;
        // A shop of the other kind can still be open during the wait, so its presence alone is not
        // enough.
        WaitUntil([&shop, sale] {
            shop = FindShopGump();
            return shop != nullptr && shop->IsSale() == sale;
        });
        // The wait can run out with the wrong kind of shop in hand, so the same test is made again
        // and such a shop is given back as null.
        return shop != nullptr && shop->IsSale() == sale ? shop : nullptr;
    }

    static CShopItemRow* FirstRow(const CInterfaceShopGump& shop)
    {
        // The cast gives null both for a list that is gone and for an element of another type, and
        // an empty list has no front to take; each case ends in null for the caller's ASSERT.
        const auto* list = dynamic_cast<const CBaseList*>(shop.availableList.Get());
        return list != nullptr && !list->Items().empty() ? dynamic_cast<CShopItemRow*>(list->Items().front()) : nullptr;
    }
};

} // namespace

TEST_F(PlayedCommerce, TheShopSellsWhatTheCartHoldsAndTheSaleListsWhatThePlayerChose)
{
    Say(u".buy");
    CInterfaceShopGump* shop = AwaitShop(false);
    ASSERT_NE(shop, nullptr);
    CShopItemRow* row = FirstRow(*shop);
    ASSERT_NE(row, nullptr);
    // Copied now, because the row goes with the window and the serial is still needed to check the
    // packet.
    const Serial ware = row->ware.serial;
    const CElement* more = row->FindChildById(ShopId::kMore);
    ASSERT_NE(more, nullptr);
    Click(*more);
    Click(*more);
    EXPECT_EQ(shop->order.GetChosen(ware), 2);
    const Serial vendor = shop->vendor; // OK closes the window
    Click(*shop->FindDescendantById(ElementId::kOk));
    // Received leaves the packet in the log, so the take that follows still finds it.
    ASSERT_TRUE(WaitUntil([this] { return !server.Received(PacketId::BuyItems).empty(); }));
    const std::vector<Bytes> purchases = TakeReceived(PacketId::BuyItems);
    ASSERT_EQ(purchases.size(), 1U);
    // The reader starts behind the packet id and length. The fields come as the vendor, a byte
    // that is 2 here, and then the layer, serial and amount of the ware, whose amount is 2 after
    // two clicks.
    PacketReader purchase(purchases[0]);
    EXPECT_EQ(purchase.U32(), vendor);
    EXPECT_EQ(purchase.U8(), 2);
    purchase.Skip(1); // the layer of the shop's container
    EXPECT_EQ(purchase.U32(), ware);
    EXPECT_EQ(purchase.U16(), 2);
    EXPECT_TRUE(WaitUntil([] { return FindShopGump() == nullptr; }));

    Say(u".sell");
    shop = AwaitShop(true);
    ASSERT_NE(shop, nullptr);
    row = FirstRow(*shop);
    ASSERT_NE(row, nullptr);
    // Read before OK for the same reason as the ware above: the row must not be touched once the
    // window has closed.
    const Serial offered = row->ware.serial;
    Click(*row->FindChildById(ShopId::kMore));
    Click(*shop->FindDescendantById(ElementId::kOk));
    ASSERT_TRUE(WaitUntil([this] { return !server.Received(PacketId::SellItems).empty(); }));
    const std::vector<Bytes> sales = TakeReceived(PacketId::SellItems);
    PacketReader sale(sales.front());
    sale.Skip(4); // the vendor
    // Unlike the purchase, the sale gives a 16-bit count of its entries and no layer. One click on
    // one row makes one entry with an amount of 1.
    EXPECT_EQ(sale.U16(), 1);
    EXPECT_EQ(sale.U32(), offered);
    EXPECT_EQ(sale.U16(), 1);
}

TEST_F(PlayedCommerce, TheOwnBoxOfATradeSendsTheAcceptanceAndClosingTheWindowCancels)
{
    const Serial pedlar = Townsperson("Perrin");
    ASSERT_NE(pedlar, 0U);
    ASSERT_TRUE(WaitUntil([pedlar] { return FindObjectBySerial(pedlar) != nullptr; }));
    // Using the pedlar is all the test does to start the trade; the window comes with the server's
    // answer, so it has to be waited for.
    UseObject(*FindObjectBySerial(pedlar));
    CInterfaceTradeGump* trade = nullptr;
    ASSERT_TRUE(WaitUntil([&trade] {
        trade = dynamic_cast<CInterfaceTradeGump*>(Shown(TradeId::kGump));
        return trade != nullptr;
    }));
    ASSERT_NE(trade->ownAccept.Get(), nullptr);
    // Clears the trade packets logged so far, so that the single answer counted below belongs to
    // the click.
    TakeReceived(PacketId::SecureTrade);
    Click(*trade->ownAccept.Get());
    std::vector<Bytes> answers = TakeReceived(PacketId::SecureTrade);
    ASSERT_EQ(answers.size(), 1U);
    // A trade is named by the container of the player's own offer. It is copied here because the
    // cancel packet is compared after the window has gone.
    const Serial offer = trade->trade.ownContainer;
    EXPECT_EQ(answers[0], BuildTradeActionPacket(TradeAction::Accept, offer, 1).Data());
    // The server takes nothing offered for no acceptance: the box follows its word.
    EXPECT_EQ(trade->ownAccept->GetValue(), 1);

    // Half the width across and 8 pixels down: in a window 300 wide that is {150, 8} from its
    // corner. The right click at this point closes the trade.
    const Point middle = trade->ScreenPosition() + Point{trade->width / 2, 8};
    Post(MouseMoveEvent{middle});
    Post(MouseButtonEvent{MouseButton::Right, true, middle});
    Post(MouseButtonEvent{MouseButton::Right, false, middle});
    Wait(kAnswerTime);
    EXPECT_EQ(Shown(TradeId::kGump), nullptr);
    answers = TakeReceived(PacketId::SecureTrade);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0], BuildTradeActionPacket(TradeAction::Cancel, offer).Data());
}

TEST_F(PlayedCommerce, ATownspersonsMenuComesFromTheServerAndARowSendsItsChoice)
{
    const Serial pedlar = Townsperson("Perrin");
    ASSERT_TRUE(WaitUntil([pedlar] { return FindObjectBySerial(pedlar) != nullptr; }));
    RequestContextMenu(pedlar);
    ASSERT_TRUE(WaitUntil([] { return GetPopupMenu() != nullptr; }));
    const auto* rows = dynamic_cast<const CBaseList*>(GetPopupMenu()->list.Get());
    ASSERT_NE(rows, nullptr);
    // The second row is used below, and its static_cast checks nothing at run time, so the number
    // of rows has to be made sure of first.
    ASSERT_GE(rows->Items().size(), 2U);
    const auto* greet = static_cast<const CPopupMenuItemGump*>(rows->Items()[1]);
    // Copied before the click, since choosing a row closes the menu that the row belongs to.
    const std::uint16_t tag = greet->entry.tag;
    TakeReceived(PacketId::Extended);
    Click(*greet);
    EXPECT_EQ(GetPopupMenu(), nullptr);
    const std::vector<Bytes> sent = TakeReceived(PacketId::Extended);
    ASSERT_FALSE(sent.empty());
    // Extended packets carry many commands, so others may have come along with the choice. For
    // that reason the last one is compared and no exact count is asked for.
    EXPECT_EQ(sent.back(),
              PacketBuffer(BeginExtendedPacket(ExtendedCommand::ContextMenuChoice).U32(pedlar).U16(tag)).Data());
}

TEST_F(PlayedCommerce, WhatThePlayerWritesInTheOwnProfileGoesBackOnClosingAndComesBackAsWritten)
{
    const Serial player = GetPlayer().GetSerial();
    // Asks the server for the profile and waits for its window. The result is null when the wait
    // runs out, so both callers check it.
    const auto openProfile = [this, player] {
        SendPacket(BuildProfilePacket(player)); // as the paperdoll's button asks
        CInterfaceProfile* profile = nullptr;
        WaitUntil([&profile] {
            profile = dynamic_cast<CInterfaceProfile*>(Shown(CInterfaceProfile::kId));
            return profile != nullptr;
        });
        return profile;
    };
    CInterfaceProfile* profile = openProfile();
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(profile->profileElement.Get(), nullptr);
    // The click puts the typing into the profile's text; Type names no element itself.
    Click(*profile->profileElement.Get());
    // The tags must travel as plain letters, both in the packet sent on closing and in the text
    // that the server gives back.
    Type(u"Fishes <b>at</b> dawn");
    // Opening the window already sent a profile request, so the log is emptied and the one packet
    // expected below is that of the closing.
    TakeReceived(PacketId::Profile);
    // A point just inside the corner, away from the text that was clicked before. The position is
    // read while the window still stands.
    const Point corner = profile->ScreenPosition() + Point{4, 4};
    Post(MouseMoveEvent{corner});
    Post(MouseButtonEvent{MouseButton::Right, true, corner});
    Post(MouseButtonEvent{MouseButton::Right, false, corner});
    Wait(kAnswerTime);
    const std::vector<Bytes> sent = TakeReceived(PacketId::Profile);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0], BuildProfilePacket(player, u"Fishes <b>at</b> dawn").Data());

    // The first window has closed and its pointer is of no more use. This one is filled from what
    // the server kept, which proves that the text was stored.
    profile = openProfile();
    ASSERT_NE(profile, nullptr);
    const auto* area = dynamic_cast<const CTextArea*>(profile->profileElement.Get());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(UniStrToUtf8(area->PlainText()), "Fishes <b>at</b> dawn");
}
