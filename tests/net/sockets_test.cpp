/*
 * Checks the client's networking over real loopback sockets: the game connection and its pump, the
 * translation socket, the staff chat and the shard pinger. In the Wire tests Connect opens the
 * game connection and accepts its other end as peer; the test then queues packets, pumps, and
 * compares the raw bytes that peer reads. Callbacks installed by the fixture's constructor count
 * losses and collect keep-alive bytes. The Pinger tests play the shard with a datagram socket and
 * set round-trip times with a manual clock.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>

#include "net/connection/translation_socket.h"
#include "net/net_module.h"
#include "net/requests/login_requests.h"
#include "platform/clock.h"
#include "settings/settings.h"
#include "support/sent_packets.h"
#include "test_server/wire/scripted_server.h"

namespace {

/// A game connection to a bare socket, so that the test sees the very bytes.
struct Wire : testing::Test {
    Wire()
    {
        net.network.onGameConnectionLost = [this] { ++losses; };
        net.dispatcher.Register(PacketId::KeepAlive, [this](PacketReader packet) { heard.push_back(packet.U8()); });
    }

    void Connect()
    {
        // The listener's backlog holds the new connection until Accept, so one thread can do both
        // ends. A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(ConnectToServer(GetGameConnection(), listener.LocalEndpoint()));
        AddShardRecord(net.network.game);
        peer = listener.Accept();
    }

    void Pump(int passes = 3)
    {
        while (passes-- > 0)
            PumpNetwork();
    }

    // A single receive returns what has arrived so far, so the sender must have flushed first; the
    // buffer is then cut to the count received.
    Bytes ReadPeer()
    {
        Bytes bytes(CStatSock::kSendBufferSize);
        bytes.resize(peer.Receive(bytes).count);
        return bytes;
    }

    // Members are constructed in this order and destroyed in reverse, so the clock and the
    // settings exist before NetModule and outlive it.
    ManualClock clock;
    Settings settings;
    NetModule net;
    // Port 0 lets the system pick a free port, which LocalEndpoint then reports.
    Socket listener = Socket::Listen({kLoopbackAddress, 0});
    Socket peer;
    int losses = 0;
    std::vector<int> heard;
};

TEST_F(Wire, SeedGoesFirstAndAPacketCanBeSentTwice)
{
    net.network.seed = 0x01020304;
    Connect();
    const PacketBuffer packet = BuildClientVersionPacket();
    // The same buffer is sent twice: if ciphering changed the caller's bytes, the second copy
    // would arrive garbled.
    SendPacket(packet);
    SendPacket(packet);
    Pump();

    Bytes wire = ReadPeer();
    // The seed travels in plain, so deciphering starts at byte 4. One cipher runs on across both
    // packets. The length 000B is 11: one byte of id, two of length, seven characters and their
    // zero.
    LoginStreamCipher(0x01020304).Apply(std::span(wire).subspan(4));
    EXPECT_EQ(wire, Hex("01020304  BD 000B '5.0.7.1'00  BD 000B '5.0.7.1'00"));
}

TEST_F(Wire, EditServerGetsNeitherSeedNorCipher)
{
    settings.editServer = {kLoopbackAddress, 1};
    Connect();
    GetGameConnection().SetGameMode(true);
    SendPacket(BuildKeepAlivePacket());
    // With game mode on, incoming bytes are decoded before dispatch: these two reach the handler
    // as a keep-alive whose byte is 0.
    peer.Send(Hex("76 34"));
    Pump(1);
    EXPECT_EQ(ReadPeer(), Hex("73 00"));
    EXPECT_TRUE(heard.empty()) << "a pass that finishes a write does not read";
    Pump(1);
    EXPECT_EQ(heard, std::vector{0});
}

TEST_F(Wire, FullSendBufferDropsPacketsAndASlowServerIsNoLoss)
{
    Connect();
    // The packet takes 0xFFFE bytes. The notice does not fit into the two that are left and is
    // dropped whole, while the two-byte keep-alive still fits, which makes exactly 0x10000.
    const PacketBuffer large = BeginPacket(PacketId::ConfigFile).Zeros(0xFFFE - 3);
    SendPacket(large);
    SendPacket(BuildDisconnectNotice());
    SendPacket(BuildKeepAlivePacket());
    EXPECT_EQ(GetGameConnection().PendingOutput().size(), 0x10000U);

    // Nobody reads at the peer, so the system's socket buffers fill up until Flush returns true
    // because output stays behind. The bound of 1000 keeps the test from running on for ever.
    for (int i = 0; i < 1000 && !GetGameConnection().Flush(); ++i)
        SendPacket(large);
    ASSERT_TRUE(GetGameConnection().Flush());
    GetGameConnection().FlushAll();
    EXPECT_TRUE(IsGameConnectionOpen());
}

TEST_F(Wire, EndOfStreamIsNoLossUntilASendFails)
{
    Connect();
    // Closing a socket that still holds unread data sends a reset instead of an orderly end, so
    // what has arrived is taken out first.
    ReadPeer();
    peer.Close();
    Pump();
    EXPECT_EQ(losses, 0);
    EXPECT_FALSE(GetGameConnection().MakeWatch().wantsRead) << "the pump would never wait again";

    // The first send to a closed peer still succeeds locally and draws a reset in answer; the
    // second one fails, hence two sends, each with its own flush.
    SendPacket(BuildKeepAlivePacket());
    GetGameConnection().Flush();
    SendPacket(BuildKeepAlivePacket());
    GetGameConnection().Flush();
    Pump();
    EXPECT_EQ(losses, 1);
    EXPECT_TRUE(net.network.shards.empty());
}

TEST_F(Wire, EndOfStreamInTheGameIsProbedOnceAndIsNoLossWhileTheServerListens)
{
    settings.editServer = {kLoopbackAddress, 1};
    Connect();
    GetGameConnection().loginConfirmed = true;
    // The peer ends its sending side but can still receive, so the probe reaches it and is not
    // answered by a reset.
    shutdown(peer.Handle(), SHUT_WR);
    Pump(10);
    EXPECT_EQ(ReadPeer(), Hex("73 00"));
    EXPECT_EQ(losses, 0);
}

TEST_F(Wire, LastWordsBeforeAResetAreHeard)
{
    Connect();
    peer.Send(Hex("73 09"));
    peer.Abort();
    // What was received must be dispatched before the reset is acted on, or the 9 would be lost
    // with the connection.
    Pump();
    EXPECT_EQ(heard, std::vector{9});
    EXPECT_EQ(losses, 1);
}

TEST_F(Wire, KeepAliveGoesOutAfterMoreThanAMinuteInTheGame)
{
    const auto sentAt = [&](int seconds) {
        net.tickClock.tickTimeSeconds = seconds;
        SendKeepAlive();
        return TakeSentPackets();
    };
    // This call sends nothing, yet the minute counts from it: 1060 - 1000 = 60 is not more than a
    // minute, 1061 - 1000 = 61 is. The send at 1061 starts the count again.
    EXPECT_TRUE(sentAt(1000).empty());
    net.session.loggedIn = true;
    EXPECT_TRUE(sentAt(1060).empty());
    EXPECT_EQ(sentAt(1061), std::vector<Bytes>{Hex("73 00")});
    EXPECT_TRUE(sentAt(1062).empty());
}

TEST_F(Wire, TranslationSocketSendsAndReceivesBlocks)
{
    TranslationSocket translation{Socket::Connect(listener.LocalEndpoint(), 1000)};
    peer = listener.Accept();
    EXPECT_TRUE(SendRaw(translation, AsBytes("hi")));
    EXPECT_EQ(ReadPeer(), Hex("'hi'"));
    // One read takes at most 1024 of the 1500 bytes.
    peer.Send(Bytes(1500));
    EXPECT_EQ(RecvRaw(translation), 1024U);
    translation.socket.Close();
    EXPECT_FALSE(SendRaw(translation, AsBytes("hi")));
}

// Without a ManualClock the time passes by itself, so five passes that take at least 4 ms show
// that the pump waits and does not spin.
TEST(Pump, WaitsAlsoWithoutASocket)
{
    NetModule net;
    const Ticks start = GetTimeMs();
    for (int pass = 0; pass < 5; ++pass)
        PumpNetwork();
    EXPECT_GE(GetTimeMs() - start, 4U);
}

TEST(StaffChat, StaysClosedButWouldCarryLines)
{
    // Lifts the member's access so that the test can put a live connection in place, which Connect
    // does not make here.
    struct Connectable : CGMSSock {
        using CGMSSock::socket_;
    } staff;
    const SessionState session;
    int errors = 0;
    std::vector<std::u16string> lines;
    staff.onError = [&] { ++errors; };
    staff.onLine = [&](const std::u16string& line) { lines.push_back(line); };

    EXPECT_TRUE(staff.Connect(5300));
    staff.Poll();
    EXPECT_EQ(errors, 1);
    // 0x8000 characters of two bytes are refused whole with 0; "ab" queues two characters and a
    // closing zero, 3 x 2 = 6 bytes.
    EXPECT_EQ(staff.QueueText(std::u16string(0x8000, u'x')), 0U);
    EXPECT_EQ(staff.QueueText(u"ab"), 6U);

    Socket listener = Socket::Listen({kLoopbackAddress, 0});
    staff.socket_ = Socket::Connect(listener.LocalEndpoint(), 1000);
    Socket peer = listener.Accept();
    // Characters are two bytes, low byte first. The second zero character ends an empty line,
    // which is not reported, and the first piece stops in the middle of the c, so the half
    // character must be kept until the next Poll.
    for (const char* piece : {"6100 0000 0000 6200 63", "00 0000"}) {
        peer.Send(Hex(piece));
        staff.Poll();
    }
    EXPECT_EQ(lines, (std::vector<std::u16string>{u"a", u"bc"}));
    EXPECT_FALSE(staff.HasPendingOutput());
}

struct Pinger : testing::Test {
    ManualClock clock;
    Socket shard = Socket::BindDatagram({kLoopbackAddress, 0});
    Endpoint pingerAddress;

    Bytes TakePing()
    {
        Bytes datagram(64);
        datagram.resize(shard.ReceiveFrom(datagram, pingerAddress).count);
        return datagram;
    }
};

TEST_F(Pinger, AveragesRepliesFromTheShardAlone)
{
    CShardPinger pinger({0, shard.LocalEndpoint().port});
    int reports = 0;
    pinger.SetCallback([&] { ++reports; });
    pinger.AddHost(kLoopbackAddress);
    Socket stranger = Socket::BindDatagram({kSecondLoopbackAddress, 0});

    // The average is kept in whole numbers: (20 + 41) / 2 gives 30.
    for (const Ticks roundTrip : {20, 41}) {
        clock.Advance(5001);
        pinger.Update();
        Bytes ping = TakePing();
        ASSERT_EQ(ping.size(), 40U);
        EXPECT_EQ(Bytes(ping.begin(), ping.begin() + 3), Hex("2EE0 00"));
        EXPECT_EQ(Bytes(ping.begin() + 7, ping.end()), Bytes(33));

        clock.Advance(roundTrip);
        // Of the three datagrams that come back, the first alone may count: the second has a
        // foreign sender and the third a changed byte in its header. Otherwise received would
        // exceed 2 after both rounds.
        shard.SendTo(ping, pingerAddress);
        stranger.SendTo(ping, pingerAddress);
        ping[2] = 0xFF;
        shard.SendTo(ping, pingerAddress);
        pinger.Update();
    }

    const ShardPingHost host = *pinger.GetHost(0);
    EXPECT_EQ((std::array{host.sent, host.received, host.minimum, host.maximum, host.average}),
              (std::array<std::uint32_t, 5>{2, 2, 20, 41, 30}));
    EXPECT_EQ(reports, 0) << "only the main thread reports";
    pinger.ReportResults();
    pinger.ReportResults();
    EXPECT_EQ(reports, 1);
}

TEST_F(Pinger, NeitherABusyPortNorItsOwnEchoIsAMeasurement)
{
    const std::uint16_t port = shard.LocalEndpoint().port;
    // The pinger is to use the port that shard still holds, so it cannot send and sent stays 0.
    CShardPinger pinger({port, port});
    pinger.AddHost(kLoopbackAddress);
    clock.Advance(5001);
    pinger.Update();
    EXPECT_EQ(pinger.GetHost(0)->sent, 0U);

    shard.Close();
    // The port is free now, and the pinger's target is its own address and port. The first Update
    // sends, so the second can meet the ping itself, which must not pass for a reply. As the clock
    // stands still, no second ping is due.
    pinger.Update();
    pinger.Update();
    EXPECT_EQ(pinger.GetHost(0)->sent, 1U);
    EXPECT_EQ(pinger.GetHost(0)->received, 0U);

    // One host is already there, so counting from 2 fills the table exactly.
    for (int count = 2; count <= CShardPinger::kMaxHosts; ++count)
        pinger.AddHost(kLoopbackAddress);
    EXPECT_EQ(pinger.AddHost(kLoopbackAddress), -1);
    EXPECT_FALSE(pinger.GetHost(CShardPinger::kMaxHosts));
}

} // namespace
