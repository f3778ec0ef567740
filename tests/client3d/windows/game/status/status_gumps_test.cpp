/*
 * Tests the status bars of mobiles, the target bars and the elements that show objects by calling
 * them directly and reading back their state and the packets they send. The fixture places an orc
 * and a party member near the player and holds the status subscriptions that the windows share. A
 * bar that opens asks for its mobile's status, and the last window to close lets it go, so tests
 * empty the packet list first to see just what an action adds. Frame runs the work that elements
 * leave for the next pass.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "client3d/windows/game/combat/target_bars.h"
#include "client3d/windows/game/status/object_elements.h"
#include "client3d/windows/game/status/status_gump.h"
#include "client3d/windows/game/status/status_values.h"
#include "client3d/windows/login/message_boxes.h"
#include "data/enabled_features.h"
#include "platform/input.h"
#include "support3d/interface_fixture.h"
#include "world/object_actions.h"
#include "world/objects/target_mode.h"
#include "world/party/party.h"
#include "world/properties/item_props.h"
#include "world/status/status_record.h"
#include "world/status/status_subscriptions.h"

namespace {

constexpr TilePos kHere{100, 100, 0};
constexpr Serial kOrc = 10, kFriend = 11;

// The ten bytes of a status request: for the orc, serial 10, they are 34 EDEDEDED 04 0000000A.
Bytes Query(Serial serial)
{
    return Hex(Format("34 EDEDEDED 04 %08X", serial));
}

// The length field counts all nine bytes: id 1, length 2, subcommand 2, serial 4.
Bytes Close(Serial serial)
{
    return Hex(Format("BF 0009 000C %08X", serial));
}

struct StatusGumps : InterfaceFixture, testing::Test {
    StatusSubscriptions subscriptions{CloseEvictedWatcher};
    ShownStatus shown;

    StatusGumps()
    {
        RegisterStatusGumps(state.registry);
        EnterAt(kHere);
        GetPlayer().hits = {40, 50};
        AddMobile(kOrc, kHere + TilePos{2, 0}).SetNotoriety(6);
        AddMobile(kFriend, kHere + TilePos{0, 2}).SetNotoriety(1);
        // A place in the party table is what makes the friend's bar open with the party layout
        // instead of the plain one the orc gets.
        PartyMemberTable::Get().members[0].serial = kFriend;
    }

    // A missing element gives a text that no test expects, so a wrong id fails the comparison
    // instead of dereferencing null. It also lets a search run over windows that lack the id.
    static std::string TextOf(const CElement& gump, int id)
    {
        const CElement* text = gump.FindDescendantById(id);
        return text != nullptr ? UniStrToUtf8(text->GetText()) : "(none)";
    }
};

} // namespace

TEST_F(StatusGumps, EachMobileGetsItsLayoutOnceAndShowsItsValues)
{
    const struct {
        Serial mobile;
        int id;
    } cases[] = {{TestCore::kPlayer, StatusId::kBigStatusBar},
                 {kOrc, StatusId::kStatusBar},
                 {kFriend, StatusId::kPartyStatusBar}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.id);
        CInterfaceStatusGump* bar = OpenStatusGump(each.mobile);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->id, each.id);
        EXPECT_EQ(OpenStatusGump(each.mobile), bar);
        const Packets sent = TakeSentPackets();
        ASSERT_FALSE(sent.empty());
        // Only the first packet is compared, because the elements inside a bar may ask for the
        // status too.
        EXPECT_EQ(sent.front(), Query(each.mobile));
    }
    EXPECT_EQ(OpenStatusGump(kItemSerialBit | 5), nullptr);

    CInterfaceStatusGump* own = FindStatusGump(TestCore::kPlayer);
    EXPECT_EQ(TextOf(*own, ValueId::kHits), "40/50") << "from the world, before any status arrives";
    StatusRecord status;
    status.name = "Ada the Bold";
    status.hits = {45, 50};
    ShowStatusValues(TestCore::kPlayer, status);
    EXPECT_EQ(TextOf(*own, ValueId::kHits), "45/50");
    EXPECT_EQ(TextOf(*own, ValueId::kName), "Ada the Bold");
    EXPECT_EQ(TextOf(*FindStatusGump(kOrc), ValueId::kHits), "0/0") << "another mobile's bar is not the player's";
}

TEST_F(StatusGumps, ThePlayersBarSwitchesSizeByDoubleClickAndByItsButtons)
{
    CInterfaceStatusGump* bar = OpenStatusGump(TestCore::kPlayer);
    bar->OnLeftDoubleClick(5, 5);
    EXPECT_EQ(bar->id, StatusId::kHugeStatusBar);
    EXPECT_NE(bar->FindDescendantById(ValueId::kStrength), nullptr);
    bar->Restore();
    EXPECT_EQ(bar->id, StatusId::kHugeStatusBar) << "restore does nothing to a huge bar";
    bar->Minimize();
    EXPECT_EQ(bar->id, StatusId::kBigStatusBar);
    bar->Restore();
    EXPECT_EQ(bar->id, StatusId::kHugeStatusBar);
    // Changing the size can make the bar subscribe again; such requests are cleared here so that
    // the close below stands alone in the packets.
    Frame();
    TakeSentPackets();
    CloseElement(bar);
    EXPECT_EQ(TakeSentPackets(), Packets{Close(TestCore::kPlayer)}) << "closed once, however often it subscribed";
}

TEST_F(StatusGumps, OpeningWithTheSizeToggleSwitchesEveryBarOfTheMobileAndANewOneOnlyWhenBig)
{
    // The flag asks to switch the size, and its effect depends on whether the bar exists: a new
    // big bar opens huge, a new small one ignores it, and an open huge bar goes back to big.
    CInterfaceStatusGump* own = OpenStatusGump(TestCore::kPlayer, true);
    EXPECT_EQ(own->id, StatusId::kHugeStatusBar) << "a new big bar";
    CInterfaceStatusGump* orc = OpenStatusGump(kOrc, true);
    EXPECT_EQ(orc->id, StatusId::kStatusBar) << "a new small bar stays small";
    EXPECT_EQ(state.topFront, orc);

    EXPECT_EQ(OpenStatusGump(TestCore::kPlayer, true), own);
    EXPECT_EQ(own->id, StatusId::kBigStatusBar);
    EXPECT_EQ(state.topFront, own);
    EXPECT_EQ(OpenStatusGump(TestCore::kPlayer), own);
    EXPECT_EQ(own->id, StatusId::kBigStatusBar) << "without the toggle only raised";
}

TEST_F(StatusGumps, ABarWhoseMobileLeavesIsDisabledAndSubscribedAgainOnItsReturn)
{
    CInterfaceStatusGump* bar = OpenStatusGump(kOrc);
    const WeakHandle<CElement> kept(bar);
    TakeSentPackets();
    CMobile* orc = FindMobile(kOrc);
    // Giving the mobile serial 110 makes a lookup of 10 fail, as if it had left, while the object
    // itself lives on and can return.
    orc->SetSerial(kOrc + 100);
    Frame();
    EXPECT_EQ(bar->GetDisabledState(), 1);
    bar->OnLeftDoubleClick(5, 5);
    EXPECT_TRUE(TakeSentPackets().empty()) << "a disabled bar uses nothing";
    orc->SetSerial(kOrc);
    Frame();
    EXPECT_EQ(bar->GetDisabledState(), 0);
    EXPECT_EQ(TakeSentPackets(), Packets{Query(kOrc)});
    EXPECT_NE(kept.Get(), nullptr);
}

TEST_F(StatusGumps, TwoWindowsOfOneMobileCloseItsStatusOnlyWhenBothHaveGone)
{
    CInterfaceStatusGump* bar = OpenStatusGump(kOrc);
    // OpenStatusGump would return the bar that is already open, so the second window is made
    // directly and needs its own SubscribeStatus call.
    CElement* other = CreateInterfaceGump(u"statusbar", kOrc, 0);
    SubscribeStatus(kOrc, other);
    TakeSentPackets();
    CloseElement(bar);
    EXPECT_TRUE(TakeSentPackets().empty());
    CloseElement(other);
    EXPECT_EQ(TakeSentPackets(), Packets{Close(kOrc)});
}

TEST_F(StatusGumps, ARejectedPetNameIsToldAndAnAcceptedOneIsSent)
{
    CInterfaceStatusGump* bar = OpenStatusGump(kOrc);
    CElement* entry = bar->FindDescendantById(StatusId::kNameEntry);
    ASSERT_NE(entry, nullptr);
    TakeSentPackets();
    CElementValue pressed;
    pressed.kind = CElementValue::kSubmitted;

    entry->SetValueFromText(u"R2D2");
    bar->Notify(entry, pressed, entry);
    bool told = false;
    for (CElement* e = state.topFront; e != nullptr; e = e->NextSibling())
        told |= TextOf(*e, BoxId::kMessageText) == "Unacceptable Name";
    EXPECT_TRUE(told);
    EXPECT_TRUE(TakeSentPackets().empty());

    entry->SetValueFromText(u"Grunt");
    bar->Notify(entry, pressed, entry);
    const Packets sent = TakeSentPackets();
    ASSERT_EQ(sent.size(), 1U);
    // Only the first ten bytes are compared: id 1, serial 4 and the five letters of Grunt. The
    // rest of the packet is left open.
    EXPECT_EQ(Bytes(sent[0].begin(), sent[0].begin() + 10), Hex(Format("75 %08X 'Grunt'", kOrc)));
}

TEST_F(StatusGumps, AStatLockButtonStoresTheLockAndSendsItAndAnUnknownStateSendsNothing)
{
    CInterfaceStatusGump* bar = OpenStatusGump(TestCore::kPlayer);
    bar->OnLeftDoubleClick(5, 5);
    // The lock buttons have consecutive ids; offset 1 is dexterity, and the same 1 goes out as the
    // stat's number in the packet below.
    CElement* dexterity = bar->FindDescendantById(StatusId::kFirstStatLock + 1);
    ASSERT_NE(dexterity, nullptr);
    EXPECT_FALSE(dexterity->visible);
    StatusState::Get().statLocks = StatLocks{0, 0, 0};
    TakeSentPackets();
    CElementValue pressed;
    pressed.kind = CElementValue::kSubmitted;

    // State 2 on stat 1 gives BF 0007 001A 01 02, and the same lock is stored locally, turning {0,
    // 0, 0} into {0, 2, 0}.
    dexterity->SetValueClamped(2);
    bar->Notify(dexterity, pressed, dexterity);
    EXPECT_EQ(TakeSentPackets(), Packets{Hex("BF 0007 001A 01 02")});
    EXPECT_EQ(StatusState::Get().statLocks, (StatLocks{0, 2, 0})) << "the core knows the lock it was told";

    dexterity->SetValueClamped(3);
    bar->Notify(dexterity, pressed, dexterity);
    EXPECT_TRUE(TakeSentPackets().empty()) << "no lock has that state";
    EXPECT_EQ(StatusState::Get().statLocks, (StatLocks{0, 2, 0}));
}

TEST_F(StatusGumps, TheHealButtonCastsAndTheNextTargetCursorTakesTheBarsMobile)
{
    CInterfaceStatusGump* bar = OpenStatusGump(kFriend);
    CElement* heal = bar->FindDescendantById(StatusId::kHealButton);
    ASSERT_NE(heal, nullptr);
    TakeSentPackets();
    // The click alone picks no target: it casts and marks the bar as waiting for a cursor.
    Click(heal->ScreenPosition() + Point{heal->width / 2, heal->height / 2});
    EXPECT_TRUE(bar->autoTargetPending);
    const Packets cast = TakeSentPackets();
    ASSERT_FALSE(cast.empty());

    // Stands for the cursor that the cast brings. On the next frame the bar gives its mobile as
    // the target, which ends target mode and clears the mark, so that a later cursor is not
    // answered as well.
    EnterTargetMode(SendTargetResponse);
    Frame();
    EXPECT_FALSE(bar->autoTargetPending);
    EXPECT_FALSE(IsTargetMode());
    const Packets answer = TakeSentPackets();
    ASSERT_EQ(answer.size(), 1U);
    EXPECT_EQ(answer[0][0], 0x6C);
}

TEST_F(StatusGumps, OtherMobilesBarsTakeTheirNotorietysHueAndThePlayersNever)
{
    CInterfaceStatusGump* orc = OpenStatusGump(kOrc);
    CInterfaceStatusGump* own = OpenStatusGump(TestCore::kPlayer);
    Frame();
    EXPECT_NE(orc->shownHue, 0);
    EXPECT_EQ(own->shownHue, 0);
    // Notoriety 3 gives hue 0, so the same bar loses its colour; the hue is looked up again after
    // opening, not kept from then.
    FindMobile(kOrc)->SetNotoriety(3);
    Frame();
    EXPECT_EQ(orc->shownHue, 0);
}

namespace {

/// How many columns of the bar's middle row the bar covers: its pixels differ from the frame's.
int BarColumns(const CTargetGumpElement& bar)
{
    // The last pixel of the middle row serves as the frame's colour. Counting starts at the left
    // edge and stops at the first pixel of that colour; as the last pixel matches itself, the
    // result is at most the width less one.
    const ElementBuffer& pixels = bar.Buffer();
    const int row = pixels.GetSize().height / 2;
    const Pixel frame = pixels.At({pixels.GetSize().width - 1, row});
    int columns = 0;
    while (columns < pixels.GetSize().width && pixels.At({columns, row}) != frame)
        ++columns;
    return columns;
}

} // namespace

TEST_F(StatusGumps, TheTargetsHealthBarIsAsLongAsItsHitPointsAndANewTargetReplacesIt)
{
    CTargetGumpElement* bar = OpenTargetBar(TargetBarKind::LastTarget, kOrc);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->width, 36);
    const struct {
        // A full bar covers 34 of the 36 columns, so 5 of 10 gives 34 * 5 / 10 = 17. More hits
        // than the maximum are capped at 34, and a maximum of 0 shows a full bar, so it must not
        // reach a division.
        int current, maximum, columns;
    } cases[] = {{10, 10, 34}, {0, 10, 0}, {5, 10, 17}, {20, 10, 34}, {3, 0, 34}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.current);
        SetTargetBarHits(kOrc, each.current, each.maximum);
        EXPECT_EQ(BarColumns(*bar), each.columns);
    }
    SetTargetBarHits(kOrc, 10, 10);
    const Pixel healthy = bar->Buffer().At({1, 4});
    FindMobile(kOrc)->flags |= 0x04;
    bar->Paint();
    EXPECT_NE(bar->Buffer().At({1, 4}), healthy) << "a poisoned mobile's bar takes another hue";

    const WeakHandle<CElement> first(bar);
    CTargetGumpElement* second = OpenTargetBar(TargetBarKind::LastTarget, kFriend);
    // Closed elements are freed here, the replaced bar among them, so its plain pointer must not
    // be used from now on; the weak handle turns null instead.
    FreeClosedElements();
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(FindTargetBar(TargetBarKind::LastTarget), second);
    EXPECT_EQ(OpenTargetBar(TargetBarKind::LastTarget, kItemSerialBit | 3), nullptr);
    // Asking for a bar on an item opens none and still takes away the old one of that kind.
    EXPECT_EQ(FindTargetBar(TargetBarKind::LastTarget), nullptr);
}

TEST_F(StatusGumps, DraggingAStacksWindowTakesOneWithShiftAndAltAllWithShiftAndOtherwiseAsks)
{
    const struct {
        // 41 is 0x29, so the first serial goes out as 40000029, followed by the amount: 1 for a
        // single coin, 5 for the whole stack.
        Serial coins;
        KeyModifiers keys;
        const char* sent;
    } cases[] = {{kItemSerialBit | 41, {.alt = true, .shift = true}, "07 40000029 0001"},
                 {kItemSerialBit | 42, {.shift = true}, "07 4000002A 0005"},
                 {kItemSerialBit | 43, {}, ""}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.sent);
        ObjectActions::Get().pickUpPending = false;
        AddItem(each.coins, 0x0EED, kHere + TilePos{1, 0}, 5);
        auto* window = CElement::Adopt(nullptr, std::make_unique<CInterfaceObjectGump>(each.coins));
        TakeSentPackets();
        // The modifiers are global, so they are set just for the drag and cleared right after,
        // before another case or test can see them.
        Input::Get().modifiers = each.keys;
        window->OnLeftDrag(0, 0, 10, 0);
        Input::Get().modifiers = {};
        EXPECT_EQ(TakeSentPackets(), *each.sent != 0 ? Packets{Hex(each.sent)} : Packets{});
        CloseElement(window);
        FreeClosedElements();
    }
}

TEST_F(StatusGumps, ThePaperdollShowsThePlayersBackpackAsAMinimizedContainerThatOpensIt)
{
    constexpr Serial kPack = kItemSerialBit | 44;
    constexpr int kBackpackId = 140729;
    RegisterObjectElements(state.registry);
    // The backpack, on layer 21, must be worn before the window is made, since its element is read
    // straight away with no frame between.
    ReceivePacket(BeginPacket(PacketId::WornItem).U32(kPack).U16(0x0E75).U8(0).U8(21).U32(TestCore::kPlayer).U16(0));
    CElement* doll = CreateInterfaceGump(u"bigpaperdoll", TestCore::kPlayer, 0);
    ASSERT_NE(doll, nullptr);
    auto* pack = dynamic_cast<CMinimizedContainerElement*>(doll->FindDescendantById(kBackpackId));
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->serial, kPack) << "the backpack's id stands for the backpack, not for the paperdoll's mobile";
    EXPECT_EQ(pack->width, 68) << "the look comes from its own definition";
    TakeSentPackets();
    pack->OnLeftDoubleClick(0, 0);
    EXPECT_EQ(TakeSentPackets(), Packets{Hex("06 4000002C")});
}

TEST_F(StatusGumps, AWornItemsPictureFollowsItsItemAndAnyHueIsLookedUpSafely)
{
    constexpr Serial kHat = kItemSerialBit | 40;
    constexpr int kHeadLayer = 6;
    // Sending the same serial again changes the worn item rather than adding another, which is how
    // the hue varies below.
    const auto wear = [&](HueId hue) {
        ReceivePacket(
            BeginPacket(PacketId::WornItem).U32(kHat).U16(5).U8(0).U8(kHeadLayer).U32(TestCore::kPlayer).U16(hue));
    };
    wear(0);
    CElement* window = CreateInterfaceGump(u"loginmenu", TestCore::kPlayer, 0);
    ASSERT_NE(window, nullptr);
    auto* accessor = CElement::Adopt(window, std::make_unique<CEquipmentAccessor>(0, 0, kHeadLayer, TestCore::kPlayer));
    ASSERT_NE(accessor->GetObject(), nullptr);
    Frame();
    EXPECT_EQ(accessor->shownGraphic, 5);
    // The expected hue is read back from the object, so the test needs no rule for how large
    // values such as 0xFFFF are stored.
    for (const HueId hue : {HueId{1}, HueId{60000}, HueId{60001}, HueId{0xFFFF}}) {
        SCOPED_TRACE(hue);
        wear(hue);
        Frame();
        EXPECT_EQ(accessor->shownHue, FindObjectBySerial(kHat)->hue);
    }
}

TEST_F(StatusGumps, TheItemPropertiesOfAHoveredWornItemOrMinimizedContainerEndWithItsWindow)
{
    constexpr Serial kPack = kItemSerialBit | 44, kHat = kItemSerialBit | 40;
    constexpr int kHeadLayer = 6, kBackpackId = 140729;
    SetClientFeatureFlags(static_cast<std::uint32_t>(CharacterListFlag::ObjectProperties));
    SetItemPropsMode(ItemPropsDisplay::FollowMouse);
    RegisterObjectElements(state.registry);
    ReceivePacket(BeginPacket(PacketId::WornItem).U32(kPack).U16(0x0E75).U8(0).U8(21).U32(TestCore::kPlayer).U16(0));
    ReceivePacket(
        BeginPacket(PacketId::WornItem).U32(kHat).U16(0x0E75).U8(0).U8(kHeadLayer).U32(TestCore::kPlayer).U16(0));

    const struct {
        const char* what;
        Serial shown;
        CElement* (*find)(CElement& window);
    } cases[] = {
        {"backpack", kPack, [](CElement& doll) { return doll.FindDescendantById(kBackpackId); }},
        {"hat", kHat,
         [](CElement& window) -> CElement* {
             // The braces make a temporary: make_unique takes its arguments by reference, which
             // would need kHeadLayer captured, and a lambda with a capture could not become the
             // table's function pointer.
             auto accessor = std::make_unique<CEquipmentAccessor>(0, 0, int{kHeadLayer}, TestCore::kPlayer);
             accessor->width = accessor->height = 128;
             return window.Adopt(std::move(accessor));
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        CElement* window = CreateInterfaceGump(u"bigpaperdoll", TestCore::kPlayer, 0);
        ASSERT_NE(window, nullptr);
        CElement* element = each.find(*window);
        ASSERT_NE(element, nullptr);
        Frame();
        input.MouseMove(element->ScreenPosition() + Point{element->width / 2, element->height / 2});
        Frame();
        ASSERT_EQ(ItemProps::Get().serial, each.shown);

        // The window goes with the mouse still on the element, so nothing is ever left.
        CloseElement(window);
        // The mouse has not moved, so it is the closing of the window that must clear the shown
        // serial.
        Frame();
        EXPECT_EQ(ItemProps::Get().serial, 0U);
        input.MouseMove({0, 0});
        Frame();
    }
}
