#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "net/packet_table.h"
#include "session/handlers/messages.h"
#include "settings/filter_lists.h"
#include "support/core/fake_login_ui.h"
#include "support/core/test_world.h"
#include "world/world_update.h"

namespace {

constexpr TilePos kHome = {100, 100, 0};
constexpr Serial kBag = 0x40000001, kThing = 0x40000002, kStranger = 5;
constexpr GraphicId kBagArt = 20;

struct WorldPackets : TestWorld, testing::Test {
    WorldPackets()
    {
        Tile(kBagArt).Set(TileFlag::Container);
        EnterAt(kHome);
    }

    static void Receive(PacketId id, std::string_view body) { ReceivePacket(BeginPacket(id).Append(Hex(body))); }

    static ByteWriter BeginSpeech(PacketId id, Serial serial, int type)
    {
        return BeginPacket(id).U32(serial).U16(0).U8(type).U16(33).U16(3);
    }

    static ByteWriter BeginStatus(int version, int strength)
    {
        ByteWriter packet =
            BeginPacket(PacketId::MobileStatus).U32(kPlayer).FixedText("Ann", 30).U16(7).U16(9).U8(0).U8(version);
        return packet.U8(0).U16(strength).U16(20).U16(30).U16(1).U16(2).U16(3).U16(4).U32(100'000).U16(-5).U16(12);
    }

    FakeLoginUi loginUi;
};

TEST_F(WorldPackets, WorldItemHasOptionalFields)
{
    Receive(PacketId::WorldItem, "40000002 001E 0065 0066 FB");
    const CItem* item = FindObjectBySerial(kThing);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Position(), (TilePos{101, 102, -5}));
    EXPECT_EQ(item->amount, 1);

    Receive(PacketId::WorldItem, "C0000002 801F 02 0009 8064 C063 03 07 0021 20");
    EXPECT_EQ(std::tuple(item->graphic, item->increment, item->amount, item->direction, item->hue, item->flags),
              std::tuple(31, 2, 9, 3, 33, 0x20));
    EXPECT_EQ(item->Position(), (TilePos{100, 99, 7}));

    Receive(PacketId::WorldItem, "40000002 001E 0065");
    Receive(PacketId::WorldItem, "00000001 001E 0065 0066 00");
    EXPECT_EQ(item->Position(), (TilePos{100, 99, 7}));
    EXPECT_EQ(GetPlayer().graphic, kHumanBody);
}

TEST_F(WorldPackets, ContentsReplaceTheOldOnesAndStopWhereThePacketDoes)
{
    AddItem(kBag, kBagArt, kHome).AttachToMobile(AddMobile(kStranger, kHome), 26);
    AddContent(kThing, 30, kBag);
    Receive(PacketId::ContainerContents, "FFFF 40000003 001E 00 0004 0011 0022 40000001 0005 40000004 001E");
    ASSERT_EQ(FindContainer(kBag)->CountContents(), 1);
    EXPECT_EQ(FindObjectBySerial(0x40000003)->Position(), (TilePos{0x11, 0x22, 0}));
    EXPECT_EQ(windows.Count("CloseShop", kStranger), 1);
}

TEST_F(WorldPackets, OpeningDependsOnArtAndOwner)
{
    AddItem(kBag, kBagArt, kHome);
    AddItem(kThing, 30, kHome);
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"40000001 003C", {CallLog::Describe("OpenContainer", kBag, 60)}},
        {"40000002 003C", {}},
        {"40000009 0030", {"OpenShop 0"}},
        {"40000001 0030", {CallLog::Describe("OpenShop", kBag)}},
        {"40000002 000A", {CallLog::Describe("OpenNumberedWindow", 0x40000002, 10)}},
        {"FFFFFFFF 0007", {"OpenNumberedWindow 0 7"}},
        {"FFFFFFFF 0030", {"OpenShop 0"}},
        {"FFFFFFFF 1393", {"OpenRadar 1"}},
        {"00000001 1393", {"OpenRadar 1"}},
        {"40000001 FFFF", {CallLog::Describe("OpenSpellbook", kBag)}},
        {"40000009 FFFF", {}},
        {"00000000 1392", {"CloseRadar"}},
        {"00000005 1392", {}},
    };
    for (const auto& [body, expected] : cases) {
        windows.calls.clear();
        Receive(PacketId::OpenContainer, body);
        EXPECT_EQ(windows.calls, expected) << body;
    }
}

TEST_F(WorldPackets, RefusedPickUpPutsTheWholeStackBackOnce)
{
    AddItem(kBag, kBagArt, kHome);
    CItem& stack = AddContent(kThing, 30, kBag, {7, 8});
    stack.amount = 10;
    BeginPickUp(stack, 3);
    Receive(PacketId::PickUpReject, "01");
    EXPECT_EQ(textUi.LastMessage(), "That is too far away.");
    CItem* back = FindObjectBySerial(kThing);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::tuple(back->amount, back->x, back->GetParent()), std::tuple(10, 7, FindContainer(kBag)));

    back->Release();
    Receive(PacketId::PickUpReject, "07");
    EXPECT_EQ(FindObjectBySerial(kThing), nullptr);

    BeginPickUp(AddContent(kThing, 30, kBag), 1);
    FindObjectBySerial(kBag)->Release();
    Receive(PacketId::PickUpReject, "00");
    EXPECT_EQ(FindObjectBySerial(kThing), nullptr);
}

TEST_F(WorldPackets, IncomingMobileIsDressedAndAskedItsNameAndStatusOnce)
{
    const char* body = "00000005 0190 0065 0064 00 84 0021 40 06  40000001 8014 15 0007  40000002 001E 63  00000000";
    statusUi.statuses[kStranger]; // A bar that outlived the sight of the mobile.
    Receive(PacketId::MobileIncoming, body);
    Receive(PacketId::MobileIncoming, body);
    const CMobile* mobile = FindMobile(kStranger);
    ASSERT_NE(mobile, nullptr);
    EXPECT_TRUE(mobile->IsPlaced() && mobile->running && mobile->warMode);
    EXPECT_EQ(mobile->GetNotoriety(), 6);
    EXPECT_EQ(mobile->GetEquipment(kLayerBackpack)->hue, 7);
    EXPECT_EQ(FindObjectBySerial(kThing), nullptr) << "layer 99 is no layer";
    EXPECT_EQ(TakeSentPackets(), (std::vector<Bytes>{Hex("34 EDEDEDED 04 00000005"), Hex("09 00000005")}));
    EXPECT_EQ(statusUi.Count("OnStatusAskedAgain", kStranger), 1) << "so that its window's following counts anew";

    Receive(PacketId::WornItem, "40000002 001E 00 01 40000001 0000");
    Receive(PacketId::MobileMove, "00000006 0190 0065 0064 00 04 0000 00 01");
    EXPECT_EQ(FindObjectBySerial(kThing), nullptr) << "a bag wears nothing";
    EXPECT_EQ(FindObjectBySerial(6), nullptr);
}

TEST_F(WorldPackets, MovePacketsChangeThePlayersLooksButNotPlace)
{
    Receive(PacketId::MobileMove, "00000001 0191 0001 0001 00 04 0021 80 01");
    Receive(PacketId::MobileMoveEx, "00000001 0000 0005 0001 0001 00 04 0002 80 01 0064 0065 0066");
    const CPlayerMobile& player = GetPlayer();
    EXPECT_EQ(std::tuple(player.graphic, player.hue, player.Position(), player.modelScale[2]),
              std::tuple(401, 33, kHome, 102));
    EXPECT_EQ(statusUi.Count("RefreshStatusWindows", kPlayer), 1);
}

TEST_F(WorldPackets, PlayerUpdateTeleportsEvenAfterAChangeOfFacet)
{
    AddItem(kThing, 30, kHome);
    ResetWorldView();
    world.walk.blocked = world.walk.resyncSent = true;
    Receive(PacketId::PlayerUpdate, "00000001 0191 00 0021 00 0200 0300 0000 FB 05");
    EXPECT_EQ(GetPlayer().Position(), (TilePos{0x200, 0x300, 5}));
    EXPECT_EQ(GetViewCenter(), GetPlayer().Position());
    EXPECT_EQ(GetPlayer().direction, 3);
    EXPECT_TRUE(GetPlayer().IsPlaced());
    EXPECT_FALSE(world.walk.blocked || world.walk.resyncSent);
    EXPECT_EQ(FindObjectBySerial(kThing), nullptr);
}

TEST_F(WorldPackets, CorpseWearsOnlyWhatStillLiesInIt)
{
    const CCorpse& corpse = *AsCorpse(&AddItem(kBag, kCorpseGraphic, kHome));
    Receive(PacketId::CorpseEquipment, "40000001 1B 40000003 05 40000002 00");
    CItem& shirt = AddContent(kThing, 30, kBag);
    EXPECT_EQ(corpse.GetEquipment(5), &shirt);
    shirt.MoveTo(kHome);
    EXPECT_EQ(corpse.GetEquipment(5), nullptr);
}

TEST_F(WorldPackets, AttributesAreReplacedOrChanged)
{
    using Attributes = std::map<std::uint16_t, std::uint8_t>;
    Receive(PacketId::StatusAttributes, "00000001 0002 0001 03 0007 04");
    Receive(PacketId::StatusAttributeUpdate, "00000001 0001 0001 00");
    EXPECT_EQ(GetPlayer().statusAttributes, (Attributes{{7, 4}}));
    Receive(PacketId::StatusAttributes, "00000001 0001 0009 01");
    EXPECT_EQ(GetPlayer().statusAttributes, (Attributes{{9, 1}}));
    EXPECT_EQ(statusUi.Count("RefreshStatusWindows", kPlayer), 2);
}

TEST_F(WorldPackets, SpeechGoesOverTheSpeakerOrToTheSystemLine)
{
    const CMobile& speaker = AddMobile(kStranger, kHome);
    const auto say = [](Serial serial, int type, std::string_view text) {
        ReceivePacket(
            BeginSpeech(PacketId::AsciiSpeech, serial, type).FixedText(std::string(30, 'n'), 30).Append(AsBytes(text)));
    };
    say(kStranger, 6, "label");
    EXPECT_EQ(data.journal.speaker.kind, SpeakerKind::Label);
    say(kStranger, 5, "never");
    say(kStranger, 1, "%s");
    EXPECT_EQ(textUi.LastMessage(), std::string(29, 'n') + ": %s");
    say(99, 0, "far away");
    EXPECT_EQ(textUi.LastMessage(), "far away");

    presenter.deathFade = true;
    say(kStranger, 0, "unheard");
    EXPECT_EQ(overhead.Over(speaker), "label");
}

TEST_F(WorldPackets, LocalizedMessagesTakeArgumentsAndAffixes)
{
    data.cliloc.Add(7, "hello ~1_NAME~");
    const auto read = [](const PacketBuffer& packet) {
        PacketReader reader(packet.Data());
        return ReadLocalizedSpeech(reader);
    };
    const auto withAffix = [&](int flags) {
        return read(BeginSpeech(PacketId::LocalizedAffixMessage, 9, 0)
                        .U32(7)
                        .U8(flags)
                        .Zeros(30)
                        .Text("!")
                        .WideUnits(u"Ann", std::endian::big));
    };
    const ByteWriter plain = BeginSpeech(PacketId::LocalizedMessage, 9, 0).U32(7).Zeros(30);
    EXPECT_EQ(read(ByteWriter(plain).WideUnits(u"Ann", std::endian::little))->text, u"hello Ann");
    EXPECT_EQ(read(ByteWriter(plain).WideUnits(std::u16string(2000, 'a'), std::endian::little))->text.size(), 1023U);
    EXPECT_EQ(withAffix(4)->text, u"hello Ann!");
    EXPECT_EQ(withAffix(4)->header.serial, 9U);
    EXPECT_EQ(withAffix(3)->text, u"!hello Ann");
    EXPECT_EQ(withAffix(3)->header.serial, 0U);
    EXPECT_FALSE(withAffix(6));
}

TEST_F(WorldPackets, StatusGrowsWithItsVersionAndReportsChanges)
{
    const StatusRecord& status = statusUi.statuses[kPlayer];
    ReceivePacket(BeginStatus(0, 45));
    EXPECT_EQ(GetPlayer().hits, Vital{});

    ReceivePacket(BeginStatus(1, 45));
    EXPECT_EQ(std::tuple(status.gold, status.armour, status.maxWeight, status.statCap),
              std::tuple(100'000U, -5, 197, 225));
    EXPECT_EQ(GetPlayer().mana, (Vital{3, 4}));
    EXPECT_TRUE(textUi.messages.empty());

    ReceivePacket(BeginStatus(5, 47).U16(400).U8(2).U16(250).U8(1).U8(6).Zeros(8).U16(-1).U16(3).U16(8).U32(77));
    EXPECT_EQ(std::tuple(status.maxWeight, status.statCap, status.maxFollowers, status.values[4], status.range[1]),
              std::tuple(400, 250, 6, -1, 8));
    EXPECT_EQ(GetPlayer().tithingPoints, 77);
    EXPECT_EQ(textUi.LastMessage(), "Your strength has changed by 2.  It is now 47.");

    Receive(PacketId::MobileStats, "00000001 000A 0001 000B 0002 000C 0003");
    Receive(PacketId::Mana, "00000001 0014 0005");
    EXPECT_EQ(std::tuple(GetPlayer().hits, GetPlayer().mana, GetPlayer().stamina),
              std::tuple(Vital{1, 10}, Vital{5, 20}, Vital{3, 12}));
}

TEST_F(WorldPackets, SkillListsCountFromOneAndUpdatesFromZero)
{
    SetOpenSkillsOnUpdate(true);
    Receive(PacketId::Skills, "00 0002 01F4 01E0 01 0038 0001 0001 00 0000");
    Receive(PacketId::Skills, "01 0002 0005 0005 00 0320");
    EXPECT_EQ(world.skills.player[1], (SkillEntry{500, 480, 1, 1000}));
    EXPECT_EQ(statusUi.skillList[1].cap, 800);
    EXPECT_EQ(statusUi.Count("OpenSkills"), 1);

    ReceivePacket(BeginPacket(PacketId::Skills)
                      .U8(0xFE)
                      .U16(2)
                      .U8(0)
                      .U8(200)
                      .FixedText(std::string(200, 'x'), 200)
                      .U8(1)
                      .U8(4)
                      .FixedText("Lore", 4));
    EXPECT_EQ(GetSkillEntry(0).name.size(), 79U);
    Receive(PacketId::Skills, "FF 0001 01F9 01E0 01");
    EXPECT_TRUE(textUi.messages.empty());
    Receive(PacketId::Skills, "DF 0001 01FF 01E0 01 04B0");
    EXPECT_EQ(textUi.LastMessage(), "Your skill in Lore has increased by 1.1%.  It is now 51.1%.");
}

TEST_F(WorldPackets, DeathFadesTheViewAndEndsWarMode)
{
    Receive(PacketId::WarMode, "01 00 32 00");
    ShowOverheadText(GetPlayer(), "last words");
    Receive(PacketId::DeathScreen, "01");
    EXPECT_FALSE(presenter.deathFade);
    Receive(PacketId::DeathScreen, "00");
    EXPECT_TRUE(presenter.deathFade && overhead.texts.empty());
    EXPECT_EQ(windows.Count("CloseWindowsOnDeath"), 2);
    EXPECT_EQ(TakeSentPackets(), std::vector<Bytes>{Hex("72 00 00 32 00")});
}

TEST_F(WorldPackets, FollowingWaitsForAcknowledgements)
{
    const CMobile& leader = AddMobile(kStranger, kHome);
    Receive(PacketId::Follow, "00000001 00000005");
    EXPECT_TRUE(world.walk.waitForAcknowledgement);
    Receive(PacketId::Follow, "00000000 00000000");
    EXPECT_FALSE(world.walk.waitForAcknowledgement);
    EXPECT_EQ(overhead.Over(leader), "Now following.");
    EXPECT_EQ(overhead.Over(GetPlayer()), "No longer following.");
}

TEST_F(WorldPackets, EffectsHangOnlyOnMobilesAndKeepEveryField)
{
    AddItem(kThing, 30, kHome);
    const auto particles = [](const std::string& graphic) {
        Receive(PacketId::ParticleEffect,
                "00 00000001 40000002" + graphic +
                    "0001 0002 FE 0003 0004 05 07 09 00 00 01 01 00000021 00000002 1111 2222 3333 40000009 04 05 06");
    };
    particles("0001");
    particles("0036");
    ASSERT_EQ(presenter.effects.size(), 1U);
    const EffectRequest& effect = presenter.effects.front();
    EXPECT_EQ(std::tuple(effect.source.mobile, effect.target.mobile, effect.source.position.z),
              std::tuple(kPlayer, 0U, -2));
    EXPECT_EQ(
        std::tuple(effect.speed, effect.explodes, effect.hue, effect.particles.explodeSound, effect.particles.value),
        std::tuple(7, true, 33U, 0x3333, 6));
}

TEST_F(WorldPackets, SequencesRecordSoundsAndComplainWhenMisused)
{
    Receive(PacketId::Sequence, "03");
    Receive(PacketId::Sequence, "00");
    Receive(PacketId::Sound, "01 05D0 0000 0001 0001 0000");
    Receive(PacketId::Sound, "01 05D1 0000 0001 0001 0000");
    Receive(PacketId::Sequence, "00");
    EXPECT_EQ(presenter.Count("RecordSound", 1488), 1);
    EXPECT_EQ(presenter.Count("RecordSound", 1489), 0);
    EXPECT_EQ(loginUi.messages,
              (std::vector<LoginMessage>{{.text = "not sequencing!"}, {.text = "already sequencing!"}}));
}

TEST_F(WorldPackets, SmallPacketsStoreWhatTheyCarry)
{
    CMobile& stranger = AddMobile(kStranger, kHome);
    const struct {
        PacketId id;
        const char* body;
        std::function<bool()> holds;
    } cases[] = {
        {PacketId::GlobalLight, "14", [&] { return world.environment.globalLight == 20; }},
        {PacketId::GlobalLight, "1F", [&] { return world.environment.globalLight == 20; }},
        {PacketId::GlobalLight, "FF", [&] { return world.environment.globalLight == 20; }},
        {PacketId::GameTime, "0B 1E 05",
         [&] {
             return std::tuple(world.gameClock.hour, world.gameClock.minute, world.gameClock.second) ==
                    std::tuple(11, 30, 5);
         }},
        {PacketId::Swing, "00 00000005 00000007", [&] { return GetPlayer().warTarget == 7U; }},
        {PacketId::CombatantList, "00000000 02 00000005 00 00000009 00",
         [&] {
             return world.status.combatants == std::vector<Serial>{5, 9};
         }},
        {PacketId::SecondCombatantList, "00000000 02 00000005 00000009",
         [&] {
             return world.status.secondCombatants == std::vector<Serial>{5, 9};
         }},
        {PacketId::WalkAck, "00 05", [&] { return GetPlayer().GetNotoriety() == 5; }},
        {PacketId::Hits, "00000005 0032 0014",
         [&] { return std::pair(stranger.hits.current, stranger.hits.maximum) == std::pair(20, 50); }},
        {PacketId::Stamina, "00000005 0028 0003",
         [&] { return std::pair(stranger.stamina.current, stranger.stamina.maximum) == std::pair(3, 40); }},
        {PacketId::GroupMessage, "00000000 00000001",
         [&] { return overhead.Over(GetPlayer()) == "Removed from group."; }},
        {PacketId::GroupMessage, "00000001 00000005", [&] { return overhead.Over(stranger) == "Now grouped."; }},
        {PacketId::Animation, "00000005 0009 0005 0001 00 00 02", [&] { return stranger.action.running; }},
        {PacketId::Extended, "0019 05 00000005 00 00 01 0011 0002",
         [&] { return stranger.pose && stranger.pose->action == 0x11 && stranger.pose->frame == 2; }},
        // Only a pose is set; none is taken away.
        {PacketId::Extended, "0019 05 00000005 00 00 00 0000 0000",
         [&] { return stranger.pose && stranger.pose->action == 0x11; }},
    };
    for (const auto& [id, body, holds] : cases) {
        Receive(id, body);
        EXPECT_TRUE(holds()) << std::hex << static_cast<int>(id) << " " << body;
    }
}

/// Few serials, so that the packets keep hitting the same objects in every possible role.
TEST_F(WorldPackets, RandomTrafficLeavesTheObjectsConsistent)
{
    std::mt19937 random(5);
    const auto serial = [&] { return random() % 4 + 1 + (random() % 2 ? kItemSerialBit : 0); };
    const auto graphic = [&] { return std::array{20, 30, 400, 3834, 8198, 0x4001}[random() % 6]; };
    const auto near = [&] { return 85 + random() % 40; };
    for (int round = 0; round < 20'000; ++round) {
        const ByteWriter packets[] = {
            BeginPacket(PacketId::WorldItem).U32(serial()).U16(graphic()).U16(near()).U16(near()).U8(0),
            BeginPacket(PacketId::ContainerItem).U32(serial()).U16(graphic()).Zeros(7).U32(serial()),
            BeginPacket(PacketId::ContainerContents).U16(1).U32(serial()).U16(graphic()).Zeros(7).U32(serial()).U16(0),
            BeginPacket(PacketId::WornItem).U32(serial()).U16(graphic()).U8(0).U8(23 + random() % 9).U32(serial()),
            BeginPacket(PacketId::MobileIncoming)
                .U32(serial())
                .U16(400)
                .U16(near())
                .U16(near())
                .U32(random())
                .U16(0)
                .U32(serial())
                .U16(graphic())
                .U8(25),
            BeginPacket(PacketId::Animation).U32(serial()).U16(1).U16(random() % 3).U16(random() % 3).U8(random() % 2),
            BeginPacket(PacketId::DeleteObject).U32(serial()),
        };
        ReceivePacket(packets[random() % std::size(packets)]);
        if (CMobile* victim = FindMobile(serial()); victim && round % 16 == 0)
            victim->BeginDeath(serial(), true);
        StepAnimations();
        UpdateWorld();

        for (CItem& object : world.objects.objects) {
            ASSERT_TRUE(object.IsInWorld());
            ASSERT_NE(object.IsPlaced(), object.GetParent() != nullptr);
            if (object.IsWorn()) {
                ASSERT_EQ(AsMobile(object.GetParent())->GetEquipment(object.GetLayer()), &object);
            }
        }
    }
}

} // namespace
