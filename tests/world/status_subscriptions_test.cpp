/*
 * Checks which mobiles' status the program follows for its windows, and when it tells the server
 * to start or stop. A mobile has one slot however many windows show it, and its status is closed
 * once the last of them lets go. Ten mobiles outside the party fit; one more makes the table close
 * the windows of the mobile requested longest ago. The callback then unsubscribes, so the table is
 * changed while Subscribe is still at work.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "support/core/test_world.h"
#include "world/party/party.h"
#include "world/status/status_subscriptions.h"

namespace {

Bytes Query(Serial serial)
{
    return Hex(Format("34 EDEDEDED 04 %08X", serial));
}

Bytes Close(Serial serial)
{
    return Hex(Format("BF 0009 000C %08X", serial));
}

struct Subscriptions : testing::Test, TestWorld {
    std::vector<StatusWatcher> closed;
    StatusSubscriptions table{[this](StatusWatcher watcher) {
        closed.push_back(watcher);
        // A closing window lets go of its subscriptions, as the program's windows do.
        table.Unsubscribe(watcher);
    }};
    /// Stand-ins for windows: only their addresses matter.
    int windows[16]{};

    StatusWatcher Window(int n) { return &windows[n]; }
};

} // namespace

TEST_F(Subscriptions, TwoWindowsShareOneSlotAndOnlyTheLastToGoClosesTheStatus)
{
    table.Subscribe(20, Window(0));
    table.Subscribe(20, Window(1));
    // The second window shares the slot but still asks, so that it gets a status too.
    EXPECT_EQ(TakeSentPackets(), (Packets{Query(20), Query(20)}));
    EXPECT_EQ(std::ranges::count(table.Slots(), Serial{20}, &StatusSubscriptions::Slot::serial), 1);

    table.Unsubscribe(Window(0));
    EXPECT_TRUE(TakeSentPackets().empty());
    EXPECT_TRUE(table.IsSubscribed(20));
    table.Unsubscribe(Window(1));
    EXPECT_EQ(TakeSentPackets(), Packets{Close(20)});
    EXPECT_FALSE(table.IsSubscribed(20));
}

TEST_F(Subscriptions, AMobileKeepsItsSlotWhenAnEarlierSlotHasBeenFreed)
{
    table.Subscribe(20, Window(0));
    table.Subscribe(21, Window(1));
    table.Unsubscribe(Window(0));
    // The slot before that of 21 is free now. Taking the first free one without looking further
    // would list 21 twice.
    table.Subscribe(21, Window(2));
    EXPECT_EQ(std::ranges::count(table.Slots(), Serial{21}, &StatusSubscriptions::Slot::serial), 1);
    TakeSentPackets();
    table.Unsubscribe(Window(1));
    EXPECT_TRUE(TakeSentPackets().empty()) << "the second window still shows the mobile";
    table.Unsubscribe(Window(2));
    EXPECT_EQ(TakeSentPackets(), Packets{Close(21)});
}

TEST_F(Subscriptions, TheEleventhMobileOutsideThePartyLetsTheOldestGoAndPartyMembersNeverCount)
{
    PartyMemberTable::Get().members[0].serial = 90;
    table.Subscribe(90, Window(15));
    table.Subscribe(20, Window(0));
    table.Subscribe(20, Window(0));
    for (Serial mobile = 21; mobile < 30; ++mobile) {
        // The clock has to move between requests, as their times decide which mobile is the
        // oldest.
        Advance(10);
        table.Subscribe(mobile, Window(static_cast<int>(mobile - 20)));
    }
    // Asked for again, it is now the newest.
    Advance(10);
    table.Subscribe(21, Window(1));
    TakeSentPackets();

    // Mobiles 20 to 29 fill the ten places, with 90 left out as a party member. The old status is
    // closed before the new one is requested.
    table.Subscribe(30, Window(10));
    EXPECT_EQ(closed, std::vector<StatusWatcher>{Window(0)}) << "closed once, though it asked twice";
    EXPECT_EQ(TakeSentPackets(), (Packets{Close(20), Query(30)}));
    // 21 was renewed above, so 22 is now the oldest.
    table.Subscribe(31, Window(11));
    EXPECT_EQ(closed.back(), Window(2));
    EXPECT_TRUE(table.IsSubscribed(21));
    EXPECT_FALSE(table.IsSubscribed(22));
    EXPECT_TRUE(table.IsSubscribed(90));
}

TEST_F(Subscriptions, AStatusAskedForAgainElsewhereMakesItsMobileTheLastToGo)
{
    for (Serial mobile = 20; mobile < 30; ++mobile) {
        Advance(10);
        table.Subscribe(mobile, Window(static_cast<int>(mobile - 20)));
    }
    Advance(10);
    // A request made elsewhere renews the age of a mobile already followed, so 21 goes first
    // below.
    table.NoteRequest(20);
    table.NoteRequest(77);
    EXPECT_FALSE(table.IsSubscribed(77)) << "nothing is followed that was not asked for by a window";
    TakeSentPackets();

    table.Subscribe(30, Window(10));
    EXPECT_EQ(closed, std::vector<StatusWatcher>{Window(1)});
    EXPECT_EQ(TakeSentPackets(), (Packets{Close(21), Query(30)}));
    EXPECT_TRUE(table.IsSubscribed(20));
}

TEST_F(Subscriptions, AOneTimeRequestAsksAndClosesUnlessTheMobileIsFollowed)
{
    // A null watcher asks once: with no window following the mobile, the status is closed straight
    // away.
    table.Subscribe(20, nullptr);
    EXPECT_EQ(TakeSentPackets(), (Packets{Query(20), Close(20)}));
    EXPECT_FALSE(table.IsSubscribed(20));

    table.Subscribe(21, Window(0));
    table.Subscribe(21, nullptr);
    // The null watcher still holds the slot, so the window's leaving sends no close.
    table.Unsubscribe(Window(0));
    EXPECT_EQ(TakeSentPackets(), (Packets{Query(21), Query(21)}));
    EXPECT_TRUE(table.IsSubscribed(21)) << "the one-time request stays listed";
}
