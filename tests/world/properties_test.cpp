/*
 * Follows property lists from the announcement of a revision through the request to the finished
 * tooltip. An announcement merely queues a serial; the next logic tick sends the requests, so a
 * test runs a tick before it looks at the packets. StorePropertyList stands for the answer and
 * fills the cache that the tooltips are built from.
 */
#include <gtest/gtest.h>

#include "settings/settings_in_use.h"
#include "support/core/test_world.h"
#include "world/properties/property_text.h"

namespace {

constexpr TilePos kHome = {100, 100, 0};
constexpr Serial kItem = 0x40000001;

struct Properties : TestWorld, testing::Test {
    Properties() { EnterAt(kHome); }

    static void Announce(Serial serial, int revision)
    {
        ReceivePacket(BeginPacket(PacketId::PropertyRevision).U32(serial).U32(revision));
    }

    /// How many serials the next tick asks for.
    int CountRequested()
    {
        RunLogic();
        const auto packets = TakeSentPackets();
        // A batch has 3 bytes of header and 4 per serial: 63 bytes are 15 serials.
        return packets.empty() ? 0 : static_cast<int>(packets.front().size() - 3) / 4;
    }
};

TEST_F(Properties, FifteenRequestsAreOutAtATime)
{
    for (Serial serial = kItem; serial < kItem + 20; ++serial)
        Announce(AddItem(serial, 30, kHome).GetSerial(), 1);
    EXPECT_EQ(CountRequested(), 15);
    EXPECT_EQ(CountRequested(), 0);
    FinishPropertyList(kItem);
    EXPECT_EQ(CountRequested(), 1);
    // Requests left unanswered for this long no longer hold their places, so the last 20 - 15 - 1
    // = 4 go out.
    Advance(1500);
    EXPECT_EQ(CountRequested(), 4);
}

TEST_F(Properties, OnlyNewerListsOfKnownThingsAreRequested)
{
    StorePropertyList(AddItem(kItem, 30, kHome).GetSerial(), 5, 1, u"");
    // Revision 5 is already stored, -1 is older, and kItem + 1 belongs to no object, so none of
    // the three is requested.
    Announce(kItem, 5);
    Announce(kItem, -1);
    Announce(kItem + 1, 1);
    EXPECT_EQ(CountRequested(), 0);

    // Being listed in a shop is enough to make a serial known without an object.
    windows.listedInShop = kItem + 1;
    QueuePropertyRequest(kItem + 1);
    world.properties.batching = false;
    RunLogic();
    EXPECT_EQ(TakeSentPackets(), std::vector<Bytes>{Hex("BF 0009 0010 40000002")});
}

TEST_F(Properties, SingleClickModeWaitsUntilItEnds)
{
    SettingsInUse::Get().itemPropsDisplay = ItemPropsDisplay::SingleClick;
    Announce(AddItem(kItem, 30, kHome).GetSerial(), 1);
    EXPECT_TRUE(IsPropertyListInvalidated(kItem));
    EXPECT_EQ(CountRequested(), 0);
    // The announcement only marked the list as outdated; this call queues what was marked.
    RequestInvalidatedLists();
    EXPECT_EQ(CountRequested(), 1);
}

TEST_F(Properties, FullCacheDropsVanishedObjectsFirst)
{
    AddItem(kItem, 30, kHome);
    world.actions.held.serial = kItem + 1;
    for (Serial serial = kItem; serial < kItem + 20'002; ++serial)
        StorePropertyList(serial, 1, 1, u"");
    // 2,000 of the 20,002 lists have been dropped. The list of kItem is the oldest, but its object
    // exists, so it stays. Clearing later spares just the list of the held item.
    EXPECT_EQ(world.properties.lists.size(), 18'002U);
    EXPECT_EQ(GetPropertyCount(kItem), 1);

    ClearPropertyLists();
    EXPECT_EQ(world.properties.lists.size(), 1U);
    EXPECT_EQ(GetPropertyCount(kItem + 1), 1);
}

TEST_F(Properties, TooltipsShowNameAndColouredLines)
{
    data.cliloc.Add(1020030, "old boot");
    data.cliloc.Add(1050039, "~1_NUMBER~ ~2_NAME~");
    data.cliloc.Add(1061170, "needs ~1_VAL~");
    data.cliloc.Add(1062613, "by ~1_NAME~");
    AddItem(kItem, 30, kHome);
    EXPECT_EQ(BuildPropertyTooltip(kItem, true, true), u"<CENTER>Old Boot</CENTER>");
    EXPECT_EQ(BuildPropertyTooltip(kPlayer, false, true), u"");

    StorePropertyList(kItem, 1, 1050039, u"12\tboots");
    EXPECT_EQ(BuildPropertyTooltip(kItem, false, true), u"12 Boots");
    // The last argument decides whether the amount is part of the name.
    EXPECT_EQ(BuildPropertyTooltip(kItem, false, false), u"Boots");
    EXPECT_EQ(BuildPropertyTooltipFull(kItem, false, false), u"No significant properties...");

    // A need of 50 is met by a stat of 50 and stays uncoloured; 60 is not met and turns red.
    GetPlayer().stats = {50, 1, 1};
    StorePropertyList(kItem, 1, 1061170, u"50");
    EXPECT_EQ(BuildPropertyTooltipFull(kItem, false, true), u"Needs 50");
    StorePropertyList(kItem, 1, 1062613, u"ann");
    StorePropertyList(kItem, 1, 1061170, u"60");
    EXPECT_EQ(BuildPropertyTooltipFull(kItem, false, true),
              u"<BASEFONT COLOR=#FFCC33>by ann<BASEFONT COLOR=#FFFFFF><BR>"
              u"<BASEFONT COLOR=#FF0000>Needs 60<BASEFONT COLOR=#FFFFFF>");
}

} // namespace
