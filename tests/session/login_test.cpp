// The way into the world, over real sockets and packet by packet.

#include <gtest/gtest.h>

#include "net/requests/world_requests.h"
#include "sample_data/catalog.h"
#include "session/login/login_steps.h"
#include "session/login/shard_switching.h"
#include "settings/account_settings.h"
#include "settings/display_settings.h"
#include "settings/server_settings.h"
#include "settings/settings_in_use.h"
#include "support/core/test_session.h"
#include "test_server/test_server.h"
#include "world/map/map_state.h"

namespace {

// A client session and a test server in one process, joined by loopback sockets. The client finds
// the server through ServerSettings, which StartServer fills in. ReachShardList, ChooseShard and
// LogIn each go one stage further and begin with the stage before, so a test calls just the last
// one it needs. Each of them ends with an Exchange, and a test that sends something itself must
// call Exchange before it looks at the result.
struct Online : TestSession, testing::Test {
    Online()
    {
        AccountSettings::Get().acctId = kTestAccount;
        AccountSettings::Get().acctPassword = kTestPassword;
        net.network.pingPorts.local = 0;
        StartServer(true);
    }

    void StartServer(bool ciphered)
    {
        // A second call destroys the earlier server before it makes the new one, and the settings
        // below then take the new port. The port asked for is 0, so the real one has to be read
        // back from the server.
        server.emplace(0, ciphered);
        const ServerAddress address{kLoopbackAddress, server->Port()};
        ServerSettings::Get().loginServers.entries = {{.address = address}};
        // Written in both forms, because an address left from an unciphered start would otherwise
        // stay in place for a ciphered one.
        ServerSettings::Get().editServer = ciphered ? ServerAddress() : address;
    }

    /// Until both sides have nothing more to say.
    void Exchange()
    {
        // A fixed number of rounds, not a test for silence. Each answer that calls for another
        // packet uses up further rounds, so a much longer conversation would need a second
        // Exchange.
        for (int pass = 0; pass < 30; ++pass) {
            PumpNetwork();
            server->Step();
        }
    }

    void ReachShardList()
    {
        // A failed ASSERT leaves only this helper; the test that called it runs on and fails again
        // at its own checks.
        ASSERT_TRUE(ConnectToLoginServer());
        StartAccountLogin(AccountSettings::Get().acctId, AccountSettings::Get().acctPassword, 0);
        Exchange();
    }

    void ChooseShard()
    {
        ReachShardList();
        // The packet below is sent without the login screens and carries only the shard's number,
        // so the name is set by hand. LeadsIntoTheWorld finds it again in "Login confirm on
        // Saltmere".
        SettingsInUse::Get().shardName = "Saltmere";
        SendPacket(BuildSelectShardPacket(0));
        Exchange();
    }

    void LogIn()
    {
        ChooseShard();
        // Reads the first character of the list, which the Exchange at the end of ChooseShard has
        // to have brought.
        EnterWorld(session.login.characters[0].name, 0);
        Exchange();
        ASSERT_TRUE(IsInWorld());
    }

    // The listening socket is a temporary and closes when the statement ends. What is left is the
    // number of a port that was free a moment ago, where a connection is refused as long as nobody
    // else takes it.
    static std::uint16_t RefusingPort() { return Socket::Listen({kLoopbackAddress, 0}).LocalEndpoint().port; }

    // Empty only until the constructor has called StartServer, so tests use it without asking. It
    // is optional so that StartServer can replace it.
    std::optional<TestServer> server;
};

// One way to log in: with or without the cipher, and with a relay that keeps the client on its
// first connection or makes it open a second.
struct LoginForm {
    bool ciphered;
    bool sameSocket;
};

struct EveryForm : Online, testing::WithParamInterface<LoginForm> {};
INSTANTIATE_TEST_SUITE_P(Login, EveryForm,
                         testing::Values(LoginForm{true, false}, LoginForm{true, true}, LoginForm{false, false},
                                         LoginForm{false, true}));

TEST_P(EveryForm, LeadsIntoTheWorld)
{
    if (GetParam().sameSocket && GetLocalIPAddress() == 0)
        GTEST_SKIP() << "this computer's name has no address";
    // The constructor has already started a ciphered server, and this replaces it. It has to come
    // before relayAddress is set, since that belongs to the new server.
    StartServer(GetParam().ciphered);
    server->relayAddress = GetParam().sameSocket ? GetLocalIPAddress() : kSecondLoopbackAddress;
    // Set before the login because the size goes out with it: 800 is the 00000320 and 600 the
    // 00000258 in the packets compared below.
    DisplaySettings::Get().gamePlayWindowSize = "800x600";
    LogIn();

    EXPECT_EQ(server->AcceptedCount(), GetParam().sameSocket ? 1 : 2);
    EXPECT_EQ(session.login.shards.size(), 2U);
    EXPECT_EQ(GetPlayer().Position(), SamplePlace::kStart);
    EXPECT_EQ(GetPlayer().graphic, SampleBody::kMan);
    EXPECT_NE(GetPlayer().GetEquipment(kLayerBackpack), nullptr);
    EXPECT_TRUE(textUi.HasShown("Login confirm on Saltmere"));
    EXPECT_EQ(shell.Count("OpenGameView"), 1);
    EXPECT_EQ(AccountSettings::Get().clientLogin, 1);

    const auto select = std::ranges::find(server->received, 0x5D, [](const Bytes& packet) { return packet[0]; });
    // The packet found and the six after it make seven. A search that finds nothing gives 0 and
    // stops here, before select + 7 would point past the end.
    ASSERT_GE(server->received.end() - select, 7);
    // The order counts as well as the content. Packets of variable length carry their own size: BD
    // 000B is 1 + 2 + 7 + 1 = 11 bytes, for the identifier, the size, the text and its closing
    // zero.
    EXPECT_EQ(std::vector(select + 1, select + 7),
              (std::vector<Bytes>{Hex("A7 FFFF 01"), Hex("34 EDEDEDED 05 00000001"), Hex("BD 000B '5.0.7.1'00"),
                                  Hex("BF 000D 0005 00000320 00000258"), Hex("BF 0009 000B 'enu'00"),
                                  Hex("BF 000A 000F 0A 00000003")}));
}

TEST_F(Online, ServerThatClosesRightAfterTheRelayIsNoLoss)
{
    // Replaces the server's answer: the relay goes out and the link is reset at once, so the
    // client meets the end of its first connection while it is moving to the second.
    server->On(PacketId::SelectShard, [&](ClientLink& link, PacketReader) {
        server->Relay(link, kSecondLoopbackAddress);
        link.Abort();
    });
    LogIn();
    EXPECT_EQ(loginUi.Count("ShowConnectionLost"), 0);
}

TEST_F(Online, WrongPasswordEndsTheSessionAndASecondTryWorks)
{
    AccountSettings::Get().acctPassword = "guess";
    ReachShardList();
    EXPECT_EQ(loginUi.messages, (std::vector<LoginMessage>{{3000036, "", LoginScreen::AccountLogin}}));
    // The refusal has closed the connection, so the second try connects anew inside ChooseShard.
    EXPECT_FALSE(IsGameConnectionOpen());

    AccountSettings::Get().acctPassword = kTestPassword;
    ChooseShard();
    CloseGameConnection(); // Back from the characters to the shards, with no pump in between.
    // Whatever the closed connection left behind is met only during this login, and must not be
    // taken for a loss of the new one.
    LogIn();
    EXPECT_EQ(loginUi.Count("ShowConnectionLost"), 0);
}

TEST_F(Online, LoginServersAreTriedInTurn)
{
    // A reference into the settings, so each change below is what the next ConnectToLoginServer
    // reads.
    std::vector<LoginServerEntry>& entries = ServerSettings::Get().loginServers.entries;
    // This entry gives its address as text, with a comma before the port, and the next one gives
    // it in binary, so both ways are tried.
    const LoginServerEntry working{.host = "127.0.0.1," + std::to_string(server->Port())};
    const LoginServerEntry refusing{.address = {kLoopbackAddress, RefusingPort()}};

    entries.clear();
    EXPECT_FALSE(ConnectToLoginServer());
    entries = {refusing, refusing};
    EXPECT_FALSE(ConnectToLoginServer());
    EXPECT_TRUE(net.network.shards.empty());
    // The working server stands third: two refusals must not end the search.
    entries = {refusing, refusing, working, refusing};
    EXPECT_TRUE(ConnectToLoginServer());
}

TEST_F(Online, UnreachableGameServerIsReportedOnce)
{
    for (const Endpoint relay : {Endpoint{kSecondLoopbackAddress, RefusingPort()}, Endpoint{}}) {
        // The handler keeps a reference to relay. That holds because ChooseShard runs the server
        // within the same turn of the loop, and the next turn puts in a new handler.
        server->On(PacketId::SelectShard, [&](ClientLink& link, PacketReader) {
            link.Send(BeginPacket(PacketId::ServerRelay).U32(relay.address).U16(relay.port).U32(77));
        });
        ChooseShard();
        EXPECT_FALSE(net.session.active);
    }
    // One message for each relay, in the order of the loop: first for the port that refuses, then
    // for the default endpoint. Neither is reported as a lost connection as well.
    ASSERT_EQ(loginUi.messages.size(), 2U);
    EXPECT_TRUE(loginUi.messages[0].text.starts_with("The client could not attach to the game server."));
    EXPECT_EQ(loginUi.messages[1].number, 3000015U);
    EXPECT_EQ(loginUi.Count("ShowConnectionLost"), 0);
}

TEST_F(Online, SilentServerKeepsThePlayerWaitingAndAResetIsALoss)
{
    // An empty handler swallows the login, so the client gets no answer and stays at its waiting
    // text.
    server->On(PacketId::AccountLogin, [](ClientLink&, PacketReader) {});
    ReachShardList();
    EXPECT_EQ(loginUi.waiting, "Verifying Account... ");

    // While the client waits for an answer a reset does count as a loss, unlike the one right
    // after a relay.
    server->NewestLink().Abort();
    Exchange();
    EXPECT_EQ(loginUi.Count("ShowConnectionLost"), 1);
}

TEST_F(Online, CharactersAreDeletedAndCreated)
{
    ChooseShard();
    SendPacket(BuildDeleteCharacterPacket(0, "", 0));
    // Sent twice on purpose: the first empties the slot, the second finds nobody there and brings
    // the message.
    SendPacket(BuildDeleteCharacterPacket(0, "", 0));
    Exchange();
    EXPECT_EQ(session.login.characters[0].name, "");
    EXPECT_EQ(loginUi.messages.at(0).text, "That character does not exist.");

    CreateCharacter({.name = "Eve", .female = true, .profession = 3, .slot = 1});
    Exchange();
    EXPECT_EQ(GetPlayer().graphic, SampleBody::kWoman);
    const Bytes request = server->Received(PacketId::CreateCharacter).at(0);
    // Offsets 49 to 54 only; the last of these six bytes is the profession chosen above, 3.
    EXPECT_EQ(Bytes(request.begin() + 49, request.begin() + 55), Hex("01 00000001 03"));
}

TEST_F(Online, SceneFollowsThePlayer)
{
    LogIn();
    Scene& scene = *server->NewestScene();
    // Just out of sight at first. The step further down ends at y 1061, which is 16 tiles from
    // 1077, and only then does the client learn of the item.
    SceneObject& far = scene.AddItem({.graphic = 5, .position = {1060, 1077, 0}});
    const std::vector<SceneObject*> ground = scene.ContentsOf(0);
    const auto found = std::ranges::find(ground, SampleArt::kDoorSouth, &SceneObject::graphic);
    // Must stop the test on failure, since the iterator is dereferenced next.
    ASSERT_NE(found, ground.end());
    const SceneObject& door = **found;
    SendPacket(BuildDoubleClickPacket(door.serial));
    ToggleWarMode();
    Exchange();
    // Looked up among the client's own objects, not the server's: the open door has the graphic
    // one above the closed one.
    EXPECT_EQ(FindObjectBySerial(door.serial)->graphic, SampleArt::kDoorSouth + 1);
    EXPECT_TRUE(GetPlayer().warMode);
    EXPECT_EQ(FindObjectBySerial(far.serial), nullptr);

    SendPacket(BuildWalkRequest(4, 0, 0));
    Exchange();
    EXPECT_EQ(scene.Player().position, (TilePos{1060, 1061, 0}));
    EXPECT_NE(FindObjectBySerial(far.serial), nullptr);

    int runs = 0;
    scene.Every(1000, [&] { ++runs; });
    // Five advances of 500 make 2500, so a task set for every 1000 has run twice and its third
    // turn is still ahead. Each Exchange lets the server notice the time that has passed.
    for (int i = 0; i < 5; ++i) {
        Advance(500);
        Exchange();
    }
    EXPECT_EQ(runs, 2);
}

TEST_F(Online, SecondShardIsJoinedSwitchedToAndFallenBackFrom)
{
    LogIn();
    const Serial first = GetPlayerSerial();
    // Moves the first player off the starting place, so that the view centre tells the shards
    // apart later: this position for the first, kStart for the second.
    server->NewestScene()->Teleport({1070, 1066, 0});

    AddShardConnection("highwater", false);
    Exchange();
    EXPECT_TRUE(textUi.HasShown("Connected to highwater with Alder"));
    EXPECT_EQ(GetPlayerSerial(), first);

    // In the background its speech is dropped, and its questions are answered to it.
    Scene& second = *server->NewestScene();
    // A sum and not a flag: a question answered twice would give 14 instead of 7.
    int answers = 0;
    second.On(PacketId::AssistVersion, [&](PacketReader packet) { answers += packet.U32(); });
    second.Send(BeginPacket(PacketId::AssistVersion).U32(7));
    second.Tell("unheard");
    // Its walking keys and its facet wait in its record.
    const std::array<std::uint32_t, 5> firstKeys = GetPlayer().GetFastWalkKeys();
    second.Send(BeginExtendedPacket(ExtendedCommand::FastWalkKeys).U32(11).U32(12).U32(13).U32(14).U32(15));
    second.Send(BeginExtendedPacket(ExtendedCommand::Facet).U8(1));
    Exchange();
    EXPECT_EQ(answers, 7);
    EXPECT_FALSE(textUi.HasShown("unheard"));
    EXPECT_EQ(GetPlayer().GetFastWalkKeys(), firstKeys);
    EXPECT_EQ(MapState::Get().facet, 0);
    ASSERT_EQ(net.network.shards.size(), 2U);
    EXPECT_EQ(net.network.shards[1]->player.facet, 1);
    second.Send(BeginExtendedPacket(ExtendedCommand::Facet).U8(0)); // The sample has no other map.

    ChooseShardConnection();
    // Both connections are offered, but entry 0, the shard in play, is disabled. Entry 1 is the
    // one to switch to.
    ASSERT_EQ(loginUi.menu.size(), 2U);
    EXPECT_FALSE(loginUi.menu[0].enabled);
    loginUi.chooseFromMenu(1);
    Exchange();
    EXPECT_EQ(GetPlayerSerial(), second.Player().serial);
    EXPECT_EQ(GetViewCenter(), SamplePlace::kStart);
    // The switch brings out what waited: the five keys sent while this shard was in the background
    // are now the player's.
    EXPECT_EQ(GetPlayer().GetFastWalkKeys(), (std::array<std::uint32_t, 5>{11, 12, 13, 14, 15}));
    EXPECT_EQ(shell.title, "tester (highwater)");

    // The newest link belongs to the second shard, which is now in play. Losing it falls back to
    // the first, at the place where that player had been left, and since a connection remains no
    // loss is shown.
    server->NewestLink().Abort();
    Exchange();
    EXPECT_EQ(GetPlayerSerial(), first);
    EXPECT_TRUE(GetPlayer().IsInWorld());
    EXPECT_EQ(GetViewCenter(), (TilePos{1070, 1066, 0}));
    EXPECT_EQ(loginUi.Count("ShowConnectionLost"), 0);
}

TEST_F(Online, FurtherShardThatFailsLeavesTheGameAlone)
{
    LogIn();
    // Lower case against the "Saltmere" that ChooseShard set, so names match without regard to
    // case. The refusal comes at once, with no Exchange.
    AddShardConnection("saltmere", false);
    EXPECT_EQ(textUi.LastMessage(), "You are already connected to that shard!");

    AddShardConnection("Nowhere", true);
    Exchange();
    EXPECT_EQ(textUi.LastMessage(), "Nowhere is not in the server list!");

    // From here on the server offers no characters; the player already in the world is not touched
    // by that.
    server->characters = {};
    AddShardConnection("Highwater", true);
    Exchange();
    EXPECT_EQ(textUi.LastMessage(), "You have no characters on Highwater!");

    // The refusals above come through textUi. This one is the login's own answer and comes through
    // loginUi.
    AccountSettings::Get().acctPassword = "stale";
    AddShardConnection("Highwater", true);
    Exchange();
    EXPECT_EQ(loginUi.messages.size(), 1U);
    // The attempts that failed leave no entry behind; the one that remains is the first shard's.
    EXPECT_EQ(net.network.shards.size(), 1U);
    EXPECT_TRUE(IsGameConnectionOpen());
}

// Hands packets straight to the client without a server, so that a test can shape them as no
// proper server would and then read the session that results.
struct LoginPackets : TestSession, testing::Test {
    LoginPackets() { net.network.pingPorts.local = 0; }

    void Receive(std::string_view hex) { net.dispatcher.Dispatch(Hex(hex)); }

    // Writes entries of a 30-byte name and a 30-byte password. Entry 1 has an empty name; the
    // others have 40 equal letters, more than the field takes, "a" for entry 0, "c" for entry 2.
    // It returns the packet it was given, so that calls can be chained.
    static ByteWriter& PutCharacters(ByteWriter& packet, int count)
    {
        for (int i = 0; i < count; ++i)
            packet.FixedText(i == 1 ? "" : std::string(40, static_cast<char>('a' + i)), 30).FixedText("pw", 30);
        return packet;
    }
};

TEST_F(LoginPackets, ShardListDropsWhatHasNoNameOrIsCutOffAndAnEmptyOneStopsThePinger)
{
    // The count, 0x0104, is larger than the three entries that follow, so reading has to end where
    // the packet does.
    ByteWriter packet = BeginPacket(PacketId::ShardList).U8(9).U16(0x0104);
    packet.U16(1).FixedText("", 32).U8(0).U8(0).U32(0x7F000005);
    packet.U16(2).FixedText("A name of twenty let", 32).U8(40).U8(-3).U32(0x7F000006);
    ReceivePacket(packet.U16(3).FixedText("Cut", 32));

    ASSERT_EQ(session.login.shards.size(), 1U);
    const ShardEntry& shard = session.login.shards[0];
    // Of the 20 letters sent, 15 are kept. The time zone is one signed byte: -3 travels as 253 and
    // comes back as -3.
    EXPECT_EQ(std::tie(shard.id, shard.name, shard.percentFull, shard.timeZone),
              std::tuple(2, "A name of twent", 40, -3));
    // Host 0 is the shard that was kept: the nameless one ahead of it takes no number in the
    // pinger either.
    EXPECT_EQ(GetShardPinger()->GetHost(0)->address, 0x7F000006U);
    EXPECT_EQ(AccountSettings::Get().nextLoginKey, 9);

    // No login has run, so the session is marked active by hand; otherwise the check that the
    // empty list ends it would prove nothing.
    net.session.active = true;
    Receive("A8 0006 00 00FF");
    EXPECT_TRUE(loginUi.messages.at(0).text.starts_with("The Kestral Online servers are currently down."));
    EXPECT_FALSE(net.session.active);
    EXPECT_EQ(GetShardPinger(), nullptr);
}

TEST_F(LoginPackets, CharacterListReadsEveryEntryAndKeepsSix)
{
    // Pairs of the count announced and the entries written. A count of 3 is still followed by five
    // entries, and the cities are found only if all five are passed over. Of seven, all are read
    // and six are kept.
    for (const auto& [count, entries] : {std::pair{3, 5}, {7, 7}}) {
        ByteWriter packet = BeginPacket(PacketId::CharacterList).U8(count);
        PutCharacters(packet, entries).U8(1).U8(200).FixedText("Town", 31).FixedText("Inn", 31);
        // The flags come last, 0x43 and then 0x47, so the right value shows that everything before
        // them was read at its full length.
        ReceivePacket(packet.U32(0x40 + count));

        EXPECT_EQ(session.login.characters[0].name, std::string(29, 'a'));
        EXPECT_EQ(session.login.characters[1].password, "");
        EXPECT_EQ(session.login.characters[5].name.empty(), count == 3);
        EXPECT_EQ(session.login.cities.at(0).label, "Town: Inn");
        EXPECT_EQ(session.login.cities.at(0).index, 200);
        EXPECT_EQ(EnabledFeatures::Get().characterListFlags, 0x40U + count);
    }
}

TEST_F(LoginPackets, CombinedListOffersShardsOrOnADirectConnectionCharacters)
{
    ByteWriter packet = BeginPacket(PacketId::CombinedLoginList).U8(1).U8(0);
    PutCharacters(packet, 5).U8(1).U8(7).FixedText("Shard", 16).U8(3);
    for (const auto& [index, town] : {std::pair{250, "A"}, {0, "A"}, {1, "B"}})
        packet.U8(index).FixedText(town, 31).FixedText("x", 31);

    std::set<std::vector<int>> orders;
    // With two equally likely orders, twenty draws would miss one of them about twice in a million
    // runs.
    for (int i = 0; i < 20; ++i) {
        ReceivePacket(packet);
        std::vector<int> order;
        order.reserve(session.login.cities.size());
        for (const StartingCity& city : session.login.cities)
            order.push_back(city.index);
        orders.insert(order);
    }
    // Towns change places, but cities of one town stay together and in their order: 250 and 0 are
    // both in A and 1 is in B, which leaves two orders.
    EXPECT_EQ(orders, (std::set<std::vector<int>>{{250, 0, 1}, {1, 250, 0}}));
    EXPECT_EQ(session.login.shards.at(0).id, 7);
    EXPECT_EQ(loginUi.Count("ShowShardChoice"), 20);
    EXPECT_FALSE(loginUi.selectionOpen);

    // With a server set here the connection counts as direct, and the same packet now leads to the
    // characters instead of the shards.
    ServerSettings::Get().editServer = {kLoopbackAddress, 1};
    AccountSettings::Get().autoLogIn = true;
    ReceivePacket(packet);
    EXPECT_EQ(loginUi.Count("PlaySelectedCharacter"), 1);
}

TEST_F(LoginPackets, RefusalsGiveTheirMessages)
{
    using enum LoginScreen;
    const struct {
        const char* packet;
        bool selecting;
        MessageId message;
        LoginScreen returnTo;
        bool endsSession;
    } cases[] = {
        {"53 00", true, 3000007, CharacterSelection, false}, {"53 00", false, 3000008, CharacterSelection, false},
        {"53 01", true, 3000009, CharacterSelection, false}, {"53 05", true, 3000012, AccountLogin, true},
        {"53 09", false, 1062848, CharacterSelection, true}, {"53 0A", false, 3000611, CharacterSelection, true},
        {"53 63", false, 3000014, AccountLogin, false},      {"53 63", true, 3000014, CharacterSelection, false},
        {"82 06", false, 1043325, AccountLogin, true},       {"82 04", false, 3000037, AccountLogin, true},
    };
    for (const auto& refusal : cases) {
        // Both are set again in each turn, because the refusal before may have ended the session.
        net.session.active = true;
        loginUi.selectionOpen = refusal.selecting;
        Receive(refusal.packet);
        EXPECT_EQ(loginUi.messages.back(), (LoginMessage{refusal.message, "", refusal.returnTo})) << refusal.packet;
        EXPECT_EQ(net.session.active, !refusal.endsSession) << refusal.packet;
    }
    EXPECT_EQ(shell.calls, std::vector<std::string>{"SaveDesktop"});

    // None of these adds a message. "53 01" did so in the table with a selection open; here
    // selectionOpen is still false from the last row.
    for (const char* packet : {"85 00", "82 FE", "53 01"})
        Receive(packet);
    EXPECT_EQ(loginUi.messages.size(), std::size(cases));
    EXPECT_EQ(loginUi.Count("ShowMainMenu"), 1);
    EXPECT_EQ(shell.Count("RequestExit"), 1);
}

TEST_F(LoginPackets, FeatureFlagsComeInTwoFormsAndAreKept)
{
    Receive("B9 0003");
    // Without the top bit the value is translated, and 3 becomes 10. With it, as in 0x8005, the
    // remaining bits are the mask as it stands, 5.
    EXPECT_EQ(GetClientFeatureMask(), 10U);
    Receive("B9 8005");
    // Clears the mask in memory, so that the 5 below can come only from what was stored when the
    // packet arrived.
    SetClientFeatureMask(0);
    LoadClientFeatureMask();
    EXPECT_EQ(GetClientFeatureMask(), 5U);
}

} // namespace
