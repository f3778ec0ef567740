// The status bars, the health bars of a fight, the damage numbers, the skills and the party of the 3D program
// against the test server, through their real windows.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "base/text.h"
#include "client3d/scene/world/game_view_3d.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/lists.h"
#include "client3d/windows/chat/input_line.h"
#include "client3d/windows/chat/party_windows.h"
#include "client3d/windows/game/combat/target_bars.h"
#include "client3d/windows/game/hud/damage_numbers_3d.h"
#include "client3d/windows/game/skills/skill_windows.h"
#include "client3d/windows/game/status/status_gump.h"
#include "net/packet_buffer.h"
#include "sample_data/catalog.h"
#include "support3d/played_kretd.h"
#include "test_server/scene/vitals.h"
#include "world/combat/target_cycling.h"
#include "world/objects/world_objects.h"
#include "world/party/party.h"
#include "world/status/skill_groups.h"
#include "world/status/status_subscriptions.h"
#include "world/war_mode.h"
#include "world/world_actions.h"

namespace {

// The sixth byte of a mobile query tells what is asked for, so status and skills requests share
// one packet id and are told apart by these values.
constexpr std::uint8_t kStatusQuery = 4;
constexpr std::uint8_t kSkillsQuery = 5;
constexpr std::uint16_t kCloseStatus = 0x0C;

struct PlayedStatus : testing::Test, PlayedKretd {
    PlayedStatus()
    {
        // A constructor cannot hold a fatal gtest assertion, so a failed entry is only reported
        // here and the test goes on.
        EXPECT_TRUE(EnterTheWorldWithoutPaperdoll());
        // Entering the world may already ask for statuses; taking those packets here leaves
        // Queried and Closed with just what a test causes.
        TakeReceived(PacketId::MobileQuery);
        TakeReceived(PacketId::Extended);
    }

    /// The mobiles whose status the client asked for, in that order.
    std::vector<Serial> Queried(std::uint8_t kind)
    {
        std::vector<Serial> serials;
        // Bytes 0 to 5 are the id, a fixed four-byte pattern and the kind, and the serial fills 6
        // to 9, hence the minimum of ten. Taking removes packets of the other kind too, so a call
        // for status loses any skills requests that were waiting.
        for (const Bytes& packet : TakeReceived(PacketId::MobileQuery))
            if (packet.size() >= 10 && packet[5] == kind)
                serials.push_back(ReadBigEndian32(packet, 6));
        return serials;
    }

    /// The mobiles whose status the client let go.
    std::vector<Serial> Closed()
    {
        std::vector<Serial> serials;
        // After the id and a two-byte length the subcommand stands at 3 and 4: 00 0C gives 12, the
        // value of kCloseStatus. The serial at 5 to 8 needs nine bytes.
        for (const Bytes& packet : TakeReceived(PacketId::Extended))
            if (packet.size() >= 9 && (packet[3] << 8 | packet[4]) == kCloseStatus)
                serials.push_back(ReadBigEndian32(packet, 5));
        return serials;
    }

    static Serial ReadBigEndian32(const Bytes& packet, std::size_t at)
    {
        // The shifted bytes are widened first, because as a plain int a first byte of 0x80 or more
        // would run into the sign bit. 40 00 00 2C becomes 0x4000002C. The caller must have
        // checked that four bytes are there.
        return static_cast<Serial>(packet[at]) << 24 | static_cast<Serial>(packet[at + 1]) << 16 |
               static_cast<Serial>(packet[at + 2]) << 8 | packet[at + 3];
    }

    /// The scene's mobile of that name, once the client knows it.
    Serial Known(std::string_view name)
    {
        Serial serial = 0;
        // The last object of that name wins, so the name should be unique in the scene. The server
        // knows the serial at once, but a test may use the mobile only after the client has it
        // too.
        for (const SceneObject* object : server.NewestScene()->ContentsOf(0))
            if (object->name == name)
                serial = object->serial;
        EXPECT_TRUE(WaitUntil([serial] { return FindMobile(serial) != nullptr; })) << name;
        return serial;
    }

    static Serial Player() { return GetPlayer().GetSerial(); }

    static std::string Text(const CElement* element)
    {
        // Null gives an empty text, so a wait can poll for an element that has not been made yet.
        return element != nullptr ? UniStrToUtf8(element->GetText()) : std::string();
    }
};

} // namespace

TEST_F(PlayedStatus, AFightShowsTheAttackBarTheFoesHealthAndTheDamageNumbersOfBoth)
{
    const Serial troll = Known("a troll");
    ToggleWarMode(true);
    AttackMobile(*FindMobile(troll));
    ASSERT_TRUE(WaitUntil([troll] {
        const CTargetGumpElement* bar = FindTargetBar(TargetBarKind::Attack);
        return bar != nullptr && bar->serial == troll;
    }));
    Wait(kAnswerTime);
    // Each bar asks; both share one subscription.
    const std::vector<Serial> asked = Queried(kStatusQuery);
    EXPECT_FALSE(asked.empty());
    EXPECT_EQ(std::ranges::count(asked, troll), std::ssize(asked)) << "the bars ask for the troll's status";
    EXPECT_TRUE(WaitUntil([troll] {
        const CTargetGumpElement* bar = FindTargetBar(TargetBarKind::LastTarget);
        return bar != nullptr && bar->serial == troll;
    })) << "the server's attack target becomes the current target";

    // The troll comes over from its lair and the blows fall both ways.
    ASSERT_TRUE(WaitUntil(
        [troll] {
            // All three must hold at the same moment, because damage numbers do not stay: the foe
            // has lost hits, and a number stands for each of the two fighters.
            const CTargetGumpElement* bar = FindTargetBar(TargetBarKind::Attack);
            return bar != nullptr && bar->currentHits < bar->maximumHits &&
                   std::ranges::any_of(GetDamageNumbers(),
                                       [](const CDamageNumber* n) { return n->serial == Player(); }) &&
                   std::ranges::any_of(GetDamageNumbers(),
                                       [troll](const CDamageNumber* n) { return n->serial == troll; });
        },
        10'000));
    for (const CDamageNumber* number : GetDamageNumbers())
        EXPECT_TRUE(Text(number) == "7" || Text(number) == "14") << Text(number);

    // A status bar of the troll shares the attack bar's subscription: closing the bar lets nothing go.
    CInterfaceStatusGump* bar = OpenStatusGump(troll);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->id, StatusId::kStatusBar);
    Wait(kAnswerTime);
    CloseElement(bar);
    Wait(kAnswerTime);
    EXPECT_TRUE(Closed().empty());
    ToggleWarMode(false);
    // Closing the first of these two bars leaves the other one watching, so just one release for
    // the troll may arrive, after the second.
    CloseTargetBar(TargetBarKind::Attack);
    CloseTargetBar(TargetBarKind::LastTarget);
    Wait(kAnswerTime);
    EXPECT_EQ(Closed(), std::vector<Serial>{troll}) << "the last window of the troll lets its status go";
}

TEST_F(PlayedStatus, AFloodOfFoesAttacksAndStatusesKeepsOneBarOfEachKindAndTenMobilesFollowed)
{
    constexpr int kFoes = 300;
    Scene& scene = *server.NewestScene();
    const TilePos at = scene.Player().position;
    std::vector<Serial> foes;
    for (int n = 0; n < kFoes; ++n) {
        // The foes fill a square of 6 by 6 tiles next to the player: number 0 stands at +1, +1,
        // number 7 at +2, +2, and number 36 starts over at +1, +1.
        SceneObject& foe = scene.AddMobile({.name = "a rat",
                                            .graphic = SampleBody::kWolf,
                                            .position = {at.x + 1 + n % 6, at.y + 1 + n / 6 % 6, at.z},
                                            .notoriety = 5});
        scene.Send(BeginPacket(PacketId::AttackTarget).U32(foe.serial));
        SendStatus(scene, foe);
        foes.push_back(foe.serial);
    }
    // Packets are handled in the order sent, so once the bar shows the last foe, the attacks of
    // those before it have been dealt with.
    ASSERT_TRUE(WaitUntil([&foes] {
        const CTargetGumpElement* bar = FindTargetBar(TargetBarKind::Attack);
        return bar != nullptr && bar->serial == foes.back();
    }));
    Wait(kAnswerTime);

    std::map<TargetBarKind, std::vector<Serial>> bars;
    // A closed window can stay in the chain until it is freed, so such ones are skipped. Comparing
    // whole vectors below then proves both that one bar of a kind is open and whose it is.
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        if (const auto* bar = dynamic_cast<const CTargetGumpElement*>(e); bar != nullptr && !e->IsClosed())
            bars[bar->kind].push_back(bar->serial);
    EXPECT_EQ(bars[TargetBarKind::Attack], std::vector<Serial>{foes.back()});
    EXPECT_EQ(bars[TargetBarKind::LastTarget], std::vector<Serial>{foes.back()});
    int followed = 0;
    // The limit covers neither the player nor party members, and a serial of 0 marks an empty
    // slot, so these three are left out of the count.
    for (const StatusSubscriptions::Slot& slot : StatusSubscriptions::Get().Slots())
        followed += slot.serial != 0 && slot.serial != Player() && !FindPartyMember(slot.serial) ? 1 : 0;
    EXPECT_LE(followed, StatusSubscriptions::kMostOutsideParty);
    const std::vector<Serial> queried = Queried(kStatusQuery), let = Closed();
    // Several windows may ask for one mobile, so sets count each serial once. With the ten of the
    // test's name still followed, at least 290 of the 300 must have been let go.
    const std::set<Serial> asked(queried.begin(), queried.end()), closed(let.begin(), let.end());
    EXPECT_EQ(asked.size(), static_cast<std::size_t>(kFoes));
    EXPECT_GE(closed.size() + StatusSubscriptions::kMostOutsideParty, asked.size())
        << "every mobile asked for but the last few is let go again";
}

TEST_F(PlayedStatus, TheServerRemovingTheCurrentTargetTakesTheAttackBarOfAnotherMobileWithIt)
{
    const Serial troll = Known("a troll");
    const Serial pet = Known("Ash");
    ToggleWarMode(true);
    AttackMobile(*FindMobile(troll));
    ASSERT_TRUE(WaitUntil([troll] {
        const CTargetGumpElement* bar = FindTargetBar(TargetBarKind::LastTarget);
        return bar != nullptr && bar->serial == troll && FindTargetBar(TargetBarKind::Attack) != nullptr;
    }));
    // The attack put the current target on the troll; this moves it to the pet and leaves the
    // attack bar alone. The asserts below make sure that the two bars differ before the pet is
    // deleted.
    OpenTargetGump(*FindMobile(pet));
    Wait(kAnswerTime);
    ASSERT_NE(FindTargetBar(TargetBarKind::LastTarget), nullptr);
    ASSERT_EQ(FindTargetBar(TargetBarKind::LastTarget)->serial, pet);
    ASSERT_NE(FindTargetBar(TargetBarKind::Attack), nullptr);
    ASSERT_EQ(FindTargetBar(TargetBarKind::Attack)->serial, troll);

    server.NewestScene()->Send(BeginPacket(PacketId::DeleteObject).U32(pet));
    ASSERT_TRUE(WaitUntil([pet] { return FindMobile(pet) == nullptr; }));
    Wait(kPassTime);
    EXPECT_EQ(FindTargetBar(TargetBarKind::LastTarget), nullptr);
    EXPECT_EQ(FindTargetBar(TargetBarKind::Attack), nullptr) << "the troll is still there, but its bar goes too";
    EXPECT_NE(FindMobile(troll), nullptr);
    ToggleWarMode(false);
}

TEST_F(PlayedStatus, ThePlayersBarAsksForItsStatusShowsItAndGrowsByADoubleClick)
{
    CInterfaceStatusGump* bar = OpenStatusGump(Player());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->id, StatusId::kBigStatusBar);
    Wait(kAnswerTime);
    // The bar and each of its numbers ask, and all of them share the one subscription.
    const std::vector<Serial> asked = Queried(kStatusQuery);
    EXPECT_FALSE(asked.empty());
    EXPECT_EQ(std::ranges::count(asked, Player()), std::ssize(asked));
    const Point middle = bar->ScreenPosition() + Point{bar->width / 2, bar->height / 2};
    // Two presses posted at one point without a pause between them make the double click.
    for (int press = 0; press < 2; ++press) {
        Post(MouseMoveEvent{middle});
        Post(MouseButtonEvent{MouseButton::Left, true, middle});
        Post(MouseButtonEvent{MouseButton::Left, false, middle});
    }
    Wait(kAnswerTime);
    EXPECT_EQ(bar->id, StatusId::kHugeStatusBar);
    CloseElement(bar);
    Wait(kAnswerTime);
    EXPECT_EQ(Closed(), std::vector<Serial>{Player()});
}

TEST_F(PlayedStatus, SkillsAreAskedForUsedAndLockedThroughTheirLines)
{
    // The desktop may have brought the window back already; a new one asks for the skills.
    CloseElement(Shown(SkillId::kSkillGump));
    Wait(kAnswerTime);
    CInterfaceSkillGump* gump = OpenInterfaceSkillGump();
    Wait(kAnswerTime);
    // The server's answer is in once skill 1 has the sample's value, so the request has certainly
    // been received when it is counted next.
    ASSERT_TRUE(WaitUntil([] { return Skills::Get().player[1].value == 137; }));
    EXPECT_EQ(Queried(kSkillsQuery), std::vector<Serial>{Player()});
    auto* list = dynamic_cast<CBaseList*>(gump->FindDescendantById(SkillId::kList));
    ASSERT_NE(list, nullptr);
    // The groups come back closed: the toggle of the group of the first skill that can be used opens it.
    CInterfaceSkillLine* line = nullptr;
    CElement* header = nullptr;
    // The header is followed until the first usable line is found, then both stay fixed, so header
    // ends as the one whose group holds the line. The button's own flag tells whether a skill can
    // be used, even while the line itself is hidden.
    for (CElement* item : list->Items()) {
        if (dynamic_cast<CSkillCategoryHeader*>(item) != nullptr && line == nullptr)
            header = item;
        else if (auto* each = dynamic_cast<CInterfaceSkillLine*>(item); each != nullptr && line == nullptr)
            if (const CElement* use = each->FindChildById(SkillId::kUse); use != nullptr && use->visible)
                line = each;
    }
    ASSERT_NE(line, nullptr) << "no skill of the sample can be used";
    Click(*header->FindDescendantById(CVGCategorizedList::kHeaderToggleId));
    ASSERT_TRUE(line->visible);
    // The click below goes to the line's place on the screen, so a line under the lower edge of
    // the view would be missed.
    ASSERT_LE(line->y + line->height, list->GetViewRect().bottom);
    const int skill = line->skill;
    const int before = Skills::Get().player[skill].value;

    Click(*line->FindChildById(SkillId::kUse));
    const std::vector<Bytes> used = TakeReceived(PacketId::TextCommand);
    ASSERT_EQ(used.size(), 1U);
    EXPECT_EQ(used.front(),
              PacketBuffer(BeginPacket(PacketId::TextCommand).U8(0x24).Text(Format("%d 0", skill))).Data());
    // The sample server raises a used skill by 10 tenths: a skill at 137 would become 147 and its
    // line would read 14.7.
    ASSERT_TRUE(WaitUntil([skill, before] { return Skills::Get().player[skill].value == before + 10; }));
    EXPECT_EQ(Text(line->number.Get()), Format("%.1f", (before + 10) / 10.0));

    Click(*line->lock.Get());
    const std::vector<Bytes> locked = TakeReceived(PacketId::Skills);
    ASSERT_EQ(locked.size(), 1U) << "one click, one request, and no echo of the server's lists";
    EXPECT_EQ(locked.front(), PacketBuffer(BeginPacket(PacketId::Skills).U16(skill).U8(1)).Data());
}

TEST_F(PlayedStatus, APartyListsItsMembersAndOnlyTheLeaderMayRemoveOne)
{
    Say(u".party");
    Say(u"/accept");
    ASSERT_TRUE(WaitUntil([] { return IsInParty(); }));
    const Serial maren = PartyMemberTable::Get().members[0].serial;
    EXPECT_FALSE(PartyMemberTable::Get().isLeader);
    CInterfacePartyGump* party = OpenInterfacePartyGump();
    auto* rows = dynamic_cast<CBaseList*>(party->list.Get());
    ASSERT_NE(rows, nullptr);
    // The rows are made again when the members' names arrive.
    ASSERT_TRUE(WaitUntil([rows] {
        return rows->GetItemCount() == 2 && Text(rows->ItemAt(0)->FindDescendantById(PartyId::kName)) == "Maren";
    }));
    // Fetched only after the wait, because a row taken earlier may be one of those that were
    // replaced.
    CElement* first = rows->ItemAt(0);
    EXPECT_FALSE(first->FindDescendantById(PartyId::kRemove)->visible) << "only the leader removes";

    Click(*first->FindDescendantById(PartyId::kTell));
    // The number counts members from 1, so row 0 gives /t1, and the text lands in the default
    // input line, which now has the keyboard.
    EXPECT_EQ(Text(Interface().keyboardFocus), "/t1");
    EXPECT_EQ(Interface().keyboardFocus, Interface().defaultKeyboardFocus);
    // Calls the removal directly, past the hidden button: the leader check must hold there too,
    // not only in what the row shows.
    RemovePartyMemberAt(0);
    EXPECT_TRUE(FindPartyMember(maren)) << "nobody but the leader may";
}

TEST_F(PlayedStatus, PullingAFigureOutOfTheWorldAsksOnceForItsNewBarAndNotForTheBarThatIsOpen)
{
    const Serial healer = Known("Ione the healer"); // she stands still
    CGameView3D& view = *CGameView3D::Find();
    CMobile& mobile = *FindMobile(healer);
    // The figure's rectangle includes the view's scroll, which is subtracted to get a point inside
    // the view; adding the game window's place below turns that into the screen point the mouse
    // events need.
    const Point inView = mobile.View().GetScreenRect().Center() - view.Scroll();
    ASSERT_TRUE(Rect::At({}, view.GetViewSize()).Contains(inView));
    ASSERT_EQ(view.PickObjectAt(inView), &mobile);
    const Point figure = GetGameWindowScreenPos() + inView;
    const auto bar = [healer] {
        CInterfaceStatusGump* found = nullptr;
        for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
            if (auto* each = dynamic_cast<CInterfaceStatusGump*>(e);
                each != nullptr && !e->IsClosed() && each->serial == healer)
                found = each;
        return found;
    };
    // Each drag ends somewhere else, so that where the bar lies tells which drag took it.
    const auto pullTo = [&](Point drop) {
        // Each event gets time to be handled before the next: the short move of 10, 10 turns the
        // press into a drag, and the bar should be in hand before the mouse carries it on to the
        // drop.
        Post(MouseMoveEvent{figure});
        Post(MouseButtonEvent{MouseButton::Left, true, figure});
        Wait(kPassTime * 2);
        Post(MouseMoveEvent{figure + Point{10, 10}});
        Wait(kPassTime * 3);
        Post(MouseMoveEvent{drop});
        Wait(kPassTime * 3);
        Post(MouseButtonEvent{MouseButton::Left, false, drop});
        Wait(kAnswerTime);
        const CInterfaceStatusGump* pulled = bar();
        // A dragged bar hangs with its middle at the mouse, so a middle exactly at the drop shows
        // that this drag moved it; a bar left elsewhere gives false.
        return pulled != nullptr && pulled->ScreenPosition() + Point{pulled->width / 2, pulled->height / 2} == drop;
    };
    // Below the figure, which the bars must leave free.
    const Point drops[] = {figure + Point{0, 120}, figure + Point{30, 170}, figure + Point{60, 220}};

    EXPECT_TRUE(pullTo(drops[0])) << "a new bar";
    EXPECT_EQ(Queried(kStatusQuery), std::vector<Serial>{healer}) << "one question for one new bar";
    EXPECT_TRUE(pullTo(drops[1])) << "the open bar, raised and carried at once";
    EXPECT_TRUE(Queried(kStatusQuery).empty()) << "the open bar asks nothing";
    // With its last window closed the subscription ends, so the third pull has to ask again,
    // unlike the second.
    CloseElement(bar());
    Wait(kAnswerTime);
    EXPECT_EQ(Closed(), std::vector<Serial>{healer});
    EXPECT_TRUE(pullTo(drops[2])) << "a new bar, at the first try";
    EXPECT_EQ(Queried(kStatusQuery), std::vector<Serial>{healer});
}
