/*
 * Feeds trade and target packets, written as hex with quoted text, through the real packet
 * handling and checks three results: the state of the wares, the calls that the commerce and
 * window fakes recorded, and the packets sent back. Many of the packets are cut short or claim
 * more entries than they carry, and the whole entries must still count.
 */
#include <gtest/gtest.h>

#include "data/cliloc.h"
#include "settings/filter_lists.h"
#include "support/core/test_world.h"
#include "world/items/shop_order.h"
#include "world/objects/world_objects.h"

namespace {

constexpr TilePos kHome = {100, 100, 0};
constexpr Serial kVendor = 5, kStock = 0x40000001, kSingles = 0x40000002;
constexpr Serial kBread = 0x40000011, kAle = 0x40000012, kNails = 0x40000013, kKnives = 0x40000014;
constexpr GraphicId kWareArt = 2000;

// A vendor beside the player with two stock containers on separate layers: three wares of 60,000
// pieces each in the first and nine knives in the second.
struct Commerce : TestWorld, testing::Test {
    Commerce()
    {
        Tile(kVendorStockGraphic).Set(TileFlag::Container);
        Tile(kWareArt).Set(TileFlag::ArticleAn);
        // Serves as the fallback name: with the flag above, a ware without a name of its own reads
        // "an oddment".
        Tile(kWareArt).name = "oddment";
        EnterAt(kHome);
        CMobile& vendor = AddMobile(kVendor, kHome + TilePos{1, 0});
        CreateItem(kStock, kVendorStockGraphic).AttachToMobile(vendor, kLayerShopStock);
        CreateItem(kSingles, kVendorStockGraphic).AttachToMobile(vendor, kLayerShopSingles);
        // The low byte of the serial gives each ware its own x in the container: 17, 18 and 19.
        for (const Serial ware : {kBread, kAle, kNails})
            AddContent(ware, kWareArt, kStock, {static_cast<int>(ware & 0xFF), 0}).amount = 60'000;
        AddContent(kKnives, kWareArt, kSingles).amount = 9;
        // Drops whatever the setup sent, so that a test sees its own packets only.
        TakeSentPackets();
    }

    static void Receive(PacketId id, std::string_view body) { ReceivePacket(BeginPacket(id).Append(Hex(body))); }
};

} // namespace

TEST_F(Commerce, PricesGoToTheWaresInOrderAndNameThem)
{
    MegaCliloc::Get().Add(77, "<i>ale</i>");
    // Starts at a price other than 0, so the 0 expected below proves that the cut entry changed
    // it.
    FindObjectBySerial(kNails)->price = 5;
    // The first name lacks its terminator, the second is a message, and the third entry is cut off.
    Receive(PacketId::BuyPrices, "40000001 03  FFFFFFFF 06 'breadX'  00000003 03 '77' 00  00000009 09 'na'");

    ShopOrder order(kVendor);
    ASSERT_EQ(order.Wares().size(), 4u);
    // The last of the six bytes is dropped as the terminator whatever it holds, so "breadX"
    // becomes "bread". The name "77" is looked up as message 77 and loses its markup.
    EXPECT_EQ(order.Wares()[0].name, u"bread");
    EXPECT_EQ(order.Wares()[1].name, u"ale");
    EXPECT_EQ(order.Wares()[2].name, u"an oddment");
    EXPECT_EQ(order.Wares()[2].price, 0u);
    order.Choose(kBread, 100'000);
    // The wish for 100,000 is held to the 60,000 in stock. At the highest price the total is
    // 257,698,037,700,000, which needs more than 32 bits.
    EXPECT_EQ(order.GetTotal(), 60'000 * 0xFFFFFFFFull);

    // A name length of 0 gives no name, and a length of 1 holds nothing but the terminator, so
    // both leave the name empty.
    Receive(PacketId::BuyPrices, "40000001 02  00000001 00  00000002 01 'x'");
    EXPECT_EQ(FindObjectBySerial(kAle)->price, 2u);
    EXPECT_EQ(FindObjectBySerial(kAle)->shopName, "");
}

TEST_F(Commerce, ThePurchaseHoldsOnlyWhatIsStillOffered)
{
    ShopOrder order(kVendor);
    for (const Serial ware : {kBread, kAle, kNails, kKnives})
        order.Choose(ware, 7);
    // The stock changes after the choice: the bread is gone and only 2 of the 7 chosen ales are
    // left.
    FindObjectBySerial(kBread)->Release();
    FindObjectBySerial(kAle)->amount = 2;
    order.Accept();
    // Bread is missing, ale is down to 2 and nails keep their 7. The knives, on layer 1B, go out
    // as 1 although 7 were chosen and 9 are there. The length 001D is 29: 8 bytes of header and
    // three entries of 7.
    EXPECT_EQ(TakeSentPackets(),
              Packets{Hex("3B 001D 00000005 02  1B 40000014 0001  1A 40000012 0002  1A 40000013 0007")});
}

TEST_F(Commerce, ACutSellListKeepsItsWholeEntries)
{
    // Claims FFFF entries but carries one whole entry and the first six bytes of another, so
    // reading must stop at the end of the data and not at the count.
    Receive(PacketId::SellList, "00000005 FFFF  40000020 07D0 0000 0003 0004 0002 'ox'  40000021 07D0");
    ASSERT_EQ(commerce.sellList.size(), 1u);
    EXPECT_EQ(commerce.sellList[0].name, "ox");

    // The fixture adds no mobile with serial 6, so no sell list may open for it.
    Receive(PacketId::SellList, "00000006 0001  40000020 07D0 0000 0003 0004 0000");
    Receive(PacketId::BuyItems, "00000005 01");
    Receive(PacketId::BuyItems, "00000005");
    EXPECT_EQ(commerce.Count("OpenSellList", 6), 0);
    // Of the two buy packets above, the second ends before its last byte. Together they clear the
    // cart once and close no window.
    EXPECT_EQ(commerce.Count("ClearShopCart", kVendor), 1);
    EXPECT_EQ(windows.Count("CloseShop", kVendor), 0);
}

TEST_F(Commerce, ATradeWithAnIgnoredPlayerIsDeclined)
{
    IgnoreList::Get().players.push_back({.serial = kVendor});
    Receive(PacketId::SecureTrade, "00 00000005 40000030 40000031 00");
    // The refusal names 40000030, the first of the two containers in the request, and no call
    // reaches the trade windows.
    EXPECT_EQ(TakeSentPackets(), Packets{Hex("6F 0011 01 40000030 00000000 00000000 00")});
    EXPECT_TRUE(commerce.calls.empty());
}

TEST_F(Commerce, AServersCancelIsAnsweredWithTheOldCursor)
{
    Receive(PacketId::Target, "00 00000011 02");
    // Type 03 cancels. The answer must carry the number and type of the cursor that was open, 11
    // and 02, and not the 22 that came with the cancel.
    Receive(PacketId::Target, "00 00000022 03");
    EXPECT_EQ(TakeSentPackets(), Packets{Hex("6C 00 00000011 02 00000000 FFFF FFFF 0000 0000")});
    EXPECT_FALSE(IsTargetMode());

    Receive(PacketId::Target, "00 00000033 00");
    PickTarget(*FindMobile(kVendor));
    Receive(PacketId::TargetList, "01 00000044 0000 0000 0000 FFFF  07D0 0000 0001");
    // No placement starts from this list, yet its cursor 44 is live and is answered by the
    // ordinary pick below.
    EXPECT_FALSE(CMultiPlacement::Get().IsActive());
    PickTarget(GetPlayer());
    EXPECT_EQ(TakeSentPackets().back(), Hex("6C 00 00000044 00 00000001 0064 0064 0000 0190"));
    // Picking oneself does not replace the last target, so it is still the vendor from the pick
    // before.
    EXPECT_EQ(TargetMode::Get().lastTarget->serial, kVendor);
}
