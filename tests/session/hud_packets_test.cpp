/*
 * Sends packets to the handlers behind the heads-up display and checks properties, context menus,
 * damage numbers, travel data and the journal. The fixture places the player beside a guard,
 * switches object properties on and clears what that sent. Its helpers deliver a packet or move
 * the clock and run the property display, so a test can alternate between server answers and
 * elapsed time. Several packets end early to show which part of them still counts.
 */
#include <gtest/gtest.h>

#include "data/diff_lists.h"
#include "data/journal.h"
#include "settings/options.h"
#include "settings/play_settings.h"
#include "support/core/test_session.h"
#include "world/quest_arrow.h"
#include "world/status/damage.h"

namespace {

constexpr TilePos kHere{100, 100, 0};
constexpr Serial kGuard = 2;

struct Hud : TestSession, testing::Test {
    Hud()
    {
        EnterAt(kHere);
        AddMobile(kGuard, kHere + TilePos{1, 0, 0});
        UseProperties(true);
        TakeSentPackets();
    }

    static void UseProperties(bool on)
    {
        // The flag also decides how the extended packet 0010 is read: as a property revision when
        // on, as equipment information when off.
        SetClientFeatureFlags(on ? static_cast<std::uint32_t>(CharacterListFlag::ObjectProperties) : 0);
    }

    static void Receive(PacketId id, std::string_view hex)
    {
        ByteWriter packet = BeginPacket(id);
        for (const std::uint8_t byte : Hex(hex))
            packet.U8(byte);
        ReceivePacket(packet);
    }

    static void Extended(std::string_view hex) { Receive(PacketId::Extended, hex); }

    /// A list of two lines for the guard.
    static void ReceiveList()
    {
        // After serial 2 and revision 7 come the entries: text number, length of the arguments in
        // bytes, arguments. The first holds 4 bytes of little-endian "AB", the second none, and
        // number 0 ends the list.
        Receive(PacketId::PropertyList, "0001 00000002 0000 00000007  00000001 0004 41004200  00000002 0000  00000000");
    }

    /// Whose properties are on show after that long.
    Serial ShownAfter(Ticks duration)
    {
        // The display is decided in the tick, so time has to move first. The result 0 means that
        // nothing is shown.
        Advance(duration);
        ItemPropsTick();
        return ItemProps::Get().shown;
    }
};

} // namespace

TEST_F(Hud, APropertyReplyReplacesTheListWithItsWholeEntries)
{
    ReceiveList();
    ASSERT_EQ(GetPropertyCount(kGuard), 2);
    EXPECT_EQ(FindPropertyList(kGuard)->entries[0].arguments, u"AB");

    Receive(PacketId::PropertyList, "0002 00000002 0000 00000008  00000000");
    EXPECT_EQ(GetPropertyCount(kGuard), 2) << "an unknown version";
    // Entry 4 claims FFFF bytes and has two, so it is dropped. Entry 3 before it is whole and
    // replaces both old lines.
    Receive(PacketId::PropertyList, "0001 00000002 0000 00000008  00000003 0000  00000004 FFFF 4100");
    EXPECT_EQ(GetPropertyCount(kGuard), 1);

    // Revision 9 differs from the 8 of the stored list, so the list is asked for again.
    Extended("0010 00000002 00000009");
    ProcessPropertyRequests();
    EXPECT_EQ(TakeSentPackets(), Packets{Hex("BF 0009 0010 00000002")});
}

TEST_F(Hud, AHoverShowsPropertiesAsTheModeSays)
{
    BeginItemPropsHover(kGuard);
    EXPECT_EQ(ShownAfter(400), 0u);
    // Hovering over the same object again must not restart the wait: nothing shows at 400 ms, and
    // one more millisecond is enough.
    BeginItemPropsHover(kGuard);
    EXPECT_EQ(ShownAfter(1), kGuard);
    EndItemPropsHover();
    EXPECT_EQ(ShownAfter(0), 0u);

    // In this mode there is no wait, and the properties stay after the hover ends.
    SetItemPropsMode(ItemPropsDisplay::AlwaysUp);
    BeginItemPropsHover(kGuard);
    EXPECT_EQ(ShownAfter(0), kGuard);
    EndItemPropsHover();
    EXPECT_EQ(ShownAfter(0), kGuard);
}

TEST_F(Hud, InTheSingleClickModeAListIsFetchedOnTheClickAndShownForItsReadingTime)
{
    CycleItemPropsMode();
    ASSERT_EQ(GetTextOption("ItemPropsMode"), "Single Click");
    NotePropertyRevision(kGuard, 7);
    BeginItemPropsHover(kGuard);
    // A hover of any length neither shows nor requests the list in this mode; the click does the
    // asking.
    EXPECT_EQ(ShownAfter(1000), 0u);
    EXPECT_TRUE(PropertyListCache::Get().requests.empty());

    ItemPropsClick(kGuard);
    EXPECT_EQ(ShownAfter(200), 0u);
    EXPECT_TRUE(PropertyListCache::Get().requests.contains(kGuard));
    ReceiveList();
    // The list is still up 4000 ms after it arrived and gone one millisecond later.
    EXPECT_EQ(ShownAfter(4000), kGuard);
    EXPECT_EQ(ShownAfter(1), 0u);

    NotePropertyRevision(kGuard, 8);
    CycleItemPropsMode();
    EXPECT_EQ(GetItemPropsMode(), ItemPropsDisplay::AtIcon);
    EXPECT_TRUE(PropertyListCache::Get().requests.contains(kGuard)) << "what was put off is fetched now";
}

TEST_F(Hud, EquipmentInformationGoesIntoTheJournal)
{
    UseProperties(false);
    for (const auto& [number, text] :
         {std::pair{1, "sword"}, {2, "sharp"}, {3, "uses"}, {1037009, "by"}, {1038000, "unknown"}})
        data.cliloc.Add(number, text);

    // FFFFFFFD brings a maker's name, FFFFFFFC marks the item unknown, which hides the "sharp"
    // sent before it, and FFFFFFFF ends the entries. Other numbers are attributes with a count:
    // FFFF means none, 000C gives "uses: 12". The last two cases are cut, and what came whole
    // before the cut is still told.
    const std::pair<std::string, std::u16string> cases[] = {
        {"FFFFFFFF", u"sword"},
        {"FFFFFFFD 0003 'Ann' 00000002 FFFF 00000003 000C FFFFFFFF", u"by Ann [sharp/uses: 12]"},
        {"00000002 FFFF FFFFFFFC", u"[unknown]"},
        {"00000002 FFFF 00000003 00", u"[sharp]"},
        {"FFFFFFFD FFFF 'Ann'", u"sword"},
    };
    for (const auto& [entries, lastLine] : cases) {
        Extended("0010 00000002 00000001" + entries);
        EXPECT_EQ(Journal::Get().entries.back().text, lastLine) << entries;
    }
    // Object 99 doesn't exist, so the number of calls stays at one for each case.
    Extended("0010 00000099 00000001 FFFFFFFF");
    EXPECT_EQ(hud.calls.size(), std::size(cases));
}

TEST_F(Hud, OnlyTheContextMenuThatWasAskedForOpens)
{
    // Each entry has a tag, a text number, flags and the fields those flags call for. The third
    // breaks off and is left out, though the count says three.
    const std::string entries = "03  0007 0001 00E6 1111 2222 03E0  0008 0002 0021 7C00  0009 00";
    // Nobody has asked for a menu yet, so this one is ignored.
    Extended("0014 0001 00000002" + entries);
    PlaySettings::Get().shiftForContext = true;
    OfferContextMenu(kGuard);
    EXPECT_TRUE(TakeSentPackets().empty());

    input.shiftAtRelease = true;
    OfferContextMenu(kGuard);
    EXPECT_EQ(TakeSentPackets(), Packets{Hex("BF 0009 0013 00000002")});
    Extended("0014 0001 00000002 00");
    EXPECT_EQ(hud.Count("OpenContextMenu"), 0);

    Extended("0014 0001 00000002" + entries);
    const std::vector<ContextMenuEntry>& menu = ContextMenu::Get().entries;
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[0].text, 3000001u);
    EXPECT_TRUE(menu[0].fullMenuOnly);
    EXPECT_EQ(GetContextMenuColour(menu[0]), 0x03E0);
    // The second entry carries 7C00 as its colour but has flag bit 01, which the first lacks, and
    // is shown in 4A52 instead.
    EXPECT_EQ(GetContextMenuColour(menu[1]), 0x4A52);

    // With the guard gone, choosing an entry must send nothing.
    FindObjectBySerial(kGuard)->Release();
    ChooseContextMenuEntry(7);
    EXPECT_TRUE(TakeSentPackets().empty());

    ContextMenu::Get().askedAt = {600, 5};
    // The menu starts 10 to the left of where it was asked for. Being 500 high on a screen of 480,
    // it is held at the top instead of getting a negative position.
    EXPECT_EQ(PlaceContextMenu({40, 500}, {640, 480}), (Point{590, 0}));
}

TEST_F(Hud, DamageNumbersRiseFadeAndKeepApart)
{
    Receive(PacketId::Damage, "00000002 0100");
    // Damage of zero shows no number, so only two calls are logged.
    Receive(PacketId::Damage, "00000002 0000");
    Extended("0022 01 00000001 05");
    EXPECT_EQ(hud.calls, (std::vector<std::string>{"ShowDamage 2 256 33", "ShowDamage 1 5 52"}));

    const DamageMotion first;
    Advance(90);
    // Each number is given the one before it and starts 30 below: -3, 27, 57, 87. The fifth would
    // be at 117 and goes back to 0.
    const DamageMotion second(&first), third(&second), fourth(&third), fifth(&fourth);
    EXPECT_EQ(first.Offset(), -3);
    EXPECT_EQ(second.Offset(), 27);
    EXPECT_EQ(fourth.Offset(), 87);
    EXPECT_EQ(fifth.Offset(), 0);
    Advance(1034);
    EXPECT_FLOAT_EQ(first.Opacity(), 0.5f);
    // The first is now 90 + 1034 + 377 = 1501 ms old and over; the second began 90 ms later and
    // isn't.
    Advance(377);
    EXPECT_TRUE(first.IsOver());
    EXPECT_FALSE(second.IsOver());
}

TEST_F(Hud, TravelCommandsTakeOnlyWhatTheirPacketsHold)
{
    Extended("0001 00000001 00000002 00000000 00000004 0000");
    // The single key goes into the first empty slot, the third, and the slot whose key was cut off
    // stays 0.
    Extended("0002 00000009");
    EXPECT_EQ(GetPlayer().GetFastWalkKeys(), (std::array<std::uint32_t, 5>{1, 2, 9, 4, 0}));
    Extended("0026 02");
    EXPECT_EQ(GetPlayer().movementFlags, 2);

    // The count claims far more pairs than follow. Each pair is statics, then map; the lone 7 is
    // dropped. The next packet replaces only the first two of each, so 5 and 6 remain in third
    // place.
    Extended("0018 FFFFFFFF  00000001 00000002  00000003 00000004  00000005 00000006  00000007");
    Extended("0011 00000011 00000012 00000013 00000014");
    EXPECT_EQ(DiffLists::Get().limits.statics, (std::array<std::uint32_t, 5>{0x11, 0x12, 5, 0, 0}));
    EXPECT_EQ(DiffLists::Get().limits.map, (std::array<std::uint32_t, 5>{0x13, 0x14, 6, 0, 0}));

    // Facet 5 is out of range and the last packet has no facet at all; both leave facet 1
    // standing.
    for (const char* packet : {"0008 01", "0008 05", "0008"}) {
        Extended(packet);
        EXPECT_EQ(MapState::Get().facet, 1) << packet;
    }
    Extended("0016 0000000C");
    EXPECT_TRUE(hud.calls.empty()) << "a cut packet closes no windows";
}

// A full turn has 256 steps and north is negative y, so east is 64 and north-west is 256 - 32 =
// 224.
TEST(QuestArrow, AnglesRunClockwiseFromNorth)
{
    const std::pair<TilePoint, int> cases[] = {
        {{0, -5}, 0}, {{5, 0}, 64}, {{0, 5}, 128}, {{-5, 0}, 192}, {{-5, -5}, 224}};
    for (const auto& [to, index] : cases)
        EXPECT_EQ(GetAngleIndex({}, to), index);
}
