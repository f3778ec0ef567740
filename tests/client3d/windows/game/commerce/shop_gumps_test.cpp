/*
 * Drives the shop window for buying and for selling, and checks its rows, cart and total and the
 * packet that OK sends. The fixture gives a vendor a stock container with three wares; a test
 * opens the shop from it, or from a list of sell entries, and then works the rows and buttons. The
 * window's order holds the chosen amounts, and both lists and the total are read back to see that
 * they follow it. While one shop is open another is refused, so a test that wants the other kind
 * has to close the first and free it.
 */
#include <gtest/gtest.h>

#include "client3d/ui/lists.h"
#include "client3d/windows/game/commerce/shop_gumps.h"
#include "data/cliloc.h"
#include "data/enabled_features.h"
#include "data/language.h"
#include "settings/render3d_settings.h"
#include "support3d/interface_fixture.h"
#include "world/objects/world_objects.h"
#include "world/properties/item_props.h"

namespace {

constexpr TilePos kHome{1000, 1000, 0};
constexpr Serial kVendor = 5, kStock = 0x40000001, kSingles = 0x40000002;
constexpr Serial kBread = 0x40000011, kAle = 0x40000012, kNails = 0x40000013, kKnives = 0x40000014;
constexpr GraphicId kWareArt = 0x0E75;

struct ShopGumps : InterfaceFixture, testing::Test {
    ShopGumps()
    {
        InitLocalization("enu");
        // The settings object is shared by all tests and one of them turns the small rows on, so
        // each test starts by turning them off.
        Render3DSettings::Get().smallShopItems = false;
        Tile(kVendorStockGraphic).Set(TileFlag::Container);
        EnterAt(kHome);
        CMobile& vendor = AddMobile(kVendor, kHome + TilePos{1, 0});
        CreateItem(kStock, kVendorStockGraphic).AttachToMobile(vendor, kLayerShopStock);
        for (const Serial ware : {kBread, kAle, kNails}) {
            // The low byte of the serial serves as x and keeps the wares apart: 0x40000011 lies at
            // 17, 0x40000012 at 18 and 0x40000013 at 19.
            CItem& item = AddContent(ware, kWareArt, kStock, {static_cast<int>(ware & 0xFF), 0});
            item.amount = 57;
            item.price = 3;
        }
        // Empties the packet log, so that later comparisons see only what the shop sends.
        TakeSentPackets();
    }

    // Adds a second shop container on the layer for singles. The shop is opened after this call,
    // so that it finds the knives as well as the stock.
    void AddSingles()
    {
        CreateItem(kSingles, kVendorStockGraphic).AttachToMobile(*FindMobile(kVendor), kLayerShopSingles);
        CItem& knives = AddContent(kKnives, kWareArt, kSingles);
        knives.amount = 9;
        knives.price = 10;
    }

    // Gives an empty vector when the list is gone, so callers can count rows without asking first.
    static std::vector<CShopItemRow*> Rows(const WeakHandle<CBaseList>& list)
    {
        std::vector<CShopItemRow*> rows;
        if (CBaseList* shown = list.Get())
            for (CElement* e : shown->Items())
                rows.push_back(dynamic_cast<CShopItemRow*>(e));
        return rows;
    }

    // Null means that the list has no row for this item. The tests look a row up again for each
    // use and do not keep it, because the lists change with the cart.
    static CShopItemRow* RowOf(const WeakHandle<CBaseList>& list, Serial item)
    {
        for (CShopItemRow* row : Rows(list))
            if (row->ware.serial == item)
                return row;
        return nullptr;
    }

    // Presses twice at the same point with no frame between, which makes it a double click, and
    // then runs a frame so that the window can follow. Shift is let go at the end, or the presses
    // after it would still count as shifted.
    void DoubleClick(CElement* element, bool shift = false)
    {
        const Point at = element->ScreenPosition() + Point{6, 6};
        input.SetModifiers(false, shift, false);
        input.MouseMove(at);
        for (int n = 0; n < 2; ++n) {
            input.ButtonDown(MouseButton::Left, at);
            input.ButtonUp(MouseButton::Left, at);
        }
        Frame();
        input.SetModifiers(false, false, false);
    }

    void Press(CElement* gump, int buttonId)
    {
        CElement* button = gump->FindDescendantById(buttonId);
        // A failed ASSERT leaves only this method, not the test that called it, so the id is
        // printed to show which button was missing.
        ASSERT_NE(button, nullptr) << buttonId;
        Click(button->ScreenPosition() + Point{button->width / 2, button->height / 2});
    }

    // Reads the number that the window shows and not the order behind it, so it also proves that
    // the window was brought up to date.
    static int Total(const CElement* shop) { return shop->FindChildById(ShopId::kTotal)->GetValue(); }
};

} // namespace

TEST_F(ShopGumps, ABuyListWithoutSinglesOffersTheStockAndRowsShowTheirCounts)
{
    CInterfaceShopGump* shop = OpenShopBuyGump(kVendor);
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(Rows(shop->availableList).size(), 3U);
    EXPECT_TRUE(Rows(shop->cartList).empty());
    const CShopItemRow* bread = RowOf(shop->availableList, kBread);
    EXPECT_EQ(UniStrToUtf8(bread->availableCounter->GetText()), "57");
    EXPECT_EQ(UniStrToUtf8(bread->priceCounter->GetText()), "3");
    const CElement* picture = bread->FindChildById(ShopId::kPicture);
    ASSERT_NE(picture, nullptr);
    // A pixel other than 0 in the middle shows that the ware's art was really drawn.
    EXPECT_NE(picture->Buffer().At({picture->width / 2, picture->height / 2}), 0);
    EXPECT_EQ(OpenShopBuyGump(kVendor), nullptr);
}

TEST_F(ShopGumps, ASellListLeavesAnOpenShopInPlace)
{
    CInterfaceShopGump* buying = OpenShopBuyGump(kVendor);
    ASSERT_NE(buying, nullptr);
    const std::vector<ShopSellEntry> offer = {{.serial = kKnives, .graphic = kWareArt, .amount = 1, .price = 4}};
    EXPECT_EQ(OpenShopSellGump(kVendor, offer), nullptr);
    EXPECT_EQ(FindShopGump(), buying);
    // Once the buying window is closed and freed, the same offer opens, so only the open shop
    // stood in its way.
    CloseElement(buying);
    FreeClosedElements();
    EXPECT_NE(OpenShopSellGump(kVendor, offer), nullptr);
}

TEST_F(ShopGumps, ShiftDoubleClickTakesAllOfferedAndASingleIsOfferedOnePieceAtATime)
{
    AddSingles();
    CInterfaceShopGump* shop = OpenShopBuyGump(kVendor);
    Frame();
    DoubleClick(RowOf(shop->availableList, kAle), true);
    EXPECT_EQ(shop->order.GetChosen(kAle), 57);
    // Nothing is left to take, so the second time changes nothing: 57 stay chosen and the row
    // shows 0.
    DoubleClick(RowOf(shop->availableList, kAle), true);
    EXPECT_EQ(shop->order.GetChosen(kAle), 57);
    EXPECT_EQ(UniStrToUtf8(RowOf(shop->availableList, kAle)->availableCounter->GetText()), "0");

    // The container holds 9 knives, but a ware on the singles layer is offered one at a time, so
    // even a shift double click takes just one.
    EXPECT_EQ(shop->ItemAvailable(kKnives), 1);
    DoubleClick(RowOf(shop->availableList, kKnives), true);
    EXPECT_EQ(shop->order.GetChosen(kKnives), 1);
    DoubleClick(RowOf(shop->availableList, kBread));
    EXPECT_EQ(shop->order.GetChosen(kBread), 1);
    EXPECT_EQ(Rows(shop->cartList).size(), 3U);
    // 57 ale at 3 make 171, one knife adds 10 and one bread adds 3, which gives 184.
    EXPECT_EQ(Total(shop), 57 * 3 + 10 + 3);

    Press(shop, ElementId::kOk);
    // The length 0x1D is 29 bytes: 8 for the id, length, vendor and the byte 02, and 7 for each of
    // the three wares. The wares stand in the order they were chosen, each with the layer of its
    // own container, and 57 is written as 0039.
    EXPECT_EQ(TakeSentPackets(),
              Packets{Hex(Format("3B 001D 00000005 02 %02X 40000012 0039 %02X 40000014 0001 %02X 40000011 0001",
                                 kLayerShopStock, kLayerShopSingles, kLayerShopStock))});
    EXPECT_EQ(FindShopGump(), nullptr);
}

TEST_F(ShopGumps, TheRowButtonsAddAndTakeOneAndTheCartListFollows)
{
    CInterfaceShopGump* shop = OpenShopBuyGump(kVendor);
    Frame();
    Press(RowOf(shop->availableList, kNails), ShopId::kMore);
    Press(RowOf(shop->availableList, kNails), ShopId::kMore);
    EXPECT_EQ(shop->order.GetChosen(kNails), 2);
    ASSERT_EQ(Rows(shop->cartList).size(), 1U);
    EXPECT_EQ(UniStrToUtf8(Rows(shop->cartList)[0]->inCartCounter->GetText()), "2");
    // The first press leaves one piece and the row stays, so it can be pressed again. The second
    // leaves none, and a ware with nothing chosen drops out of the cart.
    Press(Rows(shop->cartList)[0], ShopId::kFewer);
    Press(Rows(shop->cartList)[0], ShopId::kFewer);
    EXPECT_EQ(shop->order.GetChosen(kNails), 0);
    EXPECT_TRUE(Rows(shop->cartList).empty());
    Press(shop, ElementId::kCancel);
    EXPECT_EQ(FindShopGump(), nullptr);
    EXPECT_TRUE(TakeSentPackets().empty());
}

TEST_F(ShopGumps, WaresThatVanishLeaveTheListsAndTheCart)
{
    CInterfaceShopGump* shop = OpenShopBuyGump(kVendor);
    Frame();
    DoubleClick(RowOf(shop->availableList, kAle));
    // The ale is already in the cart when the server deletes it, so Refresh has to take it out of
    // the offer, the cart and the total, which falls from 3 to 0.
    ReceivePacket(BeginPacket(PacketId::DeleteObject).U32(kAle));
    shop->Refresh();
    EXPECT_EQ(RowOf(shop->availableList, kAle), nullptr);
    EXPECT_TRUE(Rows(shop->cartList).empty());
    EXPECT_EQ(Total(shop), 0);
}

TEST_F(ShopGumps, TheSmallRowsToggleRebuildsTheOfferInTheOtherLookAndKeepsTheCart)
{
    CInterfaceShopGump* shop = OpenShopBuyGump(kVendor);
    Frame();
    DoubleClick(RowOf(shop->availableList, kBread));
    // Only the height is kept, because the toggle builds the rows anew and a pointer to the old
    // one would not last.
    const int tallRow = RowOf(shop->availableList, kBread)->height;
    Press(shop, ShopId::kSmallRows);
    EXPECT_TRUE(Render3DSettings::Get().smallShopItems);
    EXPECT_LT(RowOf(shop->availableList, kBread)->height, tallRow);
    EXPECT_EQ(Rows(shop->availableList).size(), 3U);
    EXPECT_EQ(shop->order.GetChosen(kBread), 1);
}

TEST_F(ShopGumps, TheSaleListsTheCartInItsOrderAfterAMiddleItemLeftIt)
{
    std::vector<ShopSellEntry> entries;
    for (const Serial item : {0x40000071U, 0x40000072U, 0x40000073U})
        entries.push_back({.serial = item, .graphic = kWareArt, .amount = 4, .price = 2, .name = "hide"});
    CInterfaceShopGump* shop = OpenShopSellGump(kVendor, entries);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->id, ShopId::kSellingGump);
    Frame();
    // Each double click takes one of the four pieces, which puts the three items in the cart in
    // the order of the list.
    for (const Serial item : {0x40000071U, 0x40000072U, 0x40000073U})
        DoubleClick(RowOf(shop->availableList, item));
    // This takes away the only piece of the middle item. The packet must close the gap: a count of
    // 2, then the first and third items, in 0x15 or 21 bytes, 9 of them before the entries and 6
    // for each entry.
    Press(RowOf(shop->cartList, 0x40000072), ShopId::kFewer);
    Press(shop, ElementId::kOk);
    EXPECT_EQ(TakeSentPackets(), Packets{Hex("9F 0015 00000005 0002 40000071 0001 40000073 0001")});
}

TEST_F(ShopGumps, ATotalPastTheCounterShowsTheLargestItHolds)
{
    std::vector<ShopSellEntry> entries;
    for (Serial item = 0x40000100; item < 0x40000100 + 200; ++item)
        entries.push_back({.serial = item, .graphic = kWareArt, .amount = 0xFFFF, .price = 0xFFFF, .name = "gem"});
    // Each entry is worth 65535 times 65535, or 4294836225, and 200 of them come to 858967245000.
    // A 32-bit sum would wrap, so the total has to stop at kMaxTotal.
    CInterfaceShopGump* shop = OpenShopSellGump(kVendor, entries);
    for (Serial item = 0x40000100; item < 0x40000100 + 200; ++item)
        shop->order.Choose(item, 0xFFFF);
    // The amounts were put straight into the order without a click, so the window has to be told
    // to read them.
    shop->Refresh();
    EXPECT_EQ(Total(shop), CInterfaceShopGump::kMaxTotal);
}

TEST_F(ShopGumps, ASellEntrysNameIsAMessageNumberOnlyWhenWrittenAsOneAndOtherwiseShowsAsWritten)
{
    // Only the first name is looked up as a message number. A leading zero, a bare 0, letters
    // after the digits and markup each leave the name as it was written.
    const std::pair<std::string, std::string> cases[] = {
        {"3000382", UniStrToUtf8(GetClilocString(3000382))},  {"03000382", "03000382"}, {"0", "0"}, {"12ab", "12ab"},
        {"<a href=\"x\">free</a>", "<a href=\"x\">free</a>"},
    };
    std::vector<ShopSellEntry> offer;
    for (std::size_t n = 0; n < std::size(cases); ++n)
        offer.push_back({.serial = static_cast<Serial>(0x40000100 + n),
                         .graphic = kWareArt,
                         .amount = 1,
                         .price = 4,
                         .name = cases[n].first});
    CInterfaceShopGump* selling = OpenShopSellGump(kVendor, offer);
    ASSERT_NE(selling, nullptr);
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        // The serial carries the index of the case, so each row is matched with its expected name
        // whatever the order of the rows.
        const CShopItemRow* row = RowOf(selling->availableList, 0x40000100 + static_cast<Serial>(n));
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->nameText.Get(), nullptr);
        EXPECT_EQ(UniStrToUtf8(row->nameText->GetText()), cases[n].second) << cases[n].first;
    }
}

TEST_F(ShopGumps, TheItemPropertiesOfAHoveredRowEndWithItsShop)
{
    // The hover test needs the object properties turned on and set to follow the mouse before the
    // shop opens.
    SetClientFeatureFlags(static_cast<std::uint32_t>(CharacterListFlag::ObjectProperties));
    SetItemPropsMode(ItemPropsDisplay::FollowMouse);
    CInterfaceShopGump* shop = OpenShopBuyGump(kVendor);
    Frame();
    const CShopItemRow* bread = RowOf(shop->availableList, kBread);
    input.MouseMove(bread->ScreenPosition() + Point{6, 6});
    Frame();
    ASSERT_EQ(ItemProps::Get().serial, kBread);

    // Accepted with the mouse still on the row: the shop goes before the mouse has left anything.
    CloseElement(shop);
    // The mouse does not move here, so one frame alone has to clear the properties of the row that
    // has gone.
    Frame();
    EXPECT_EQ(ItemProps::Get().serial, 0U);
}
