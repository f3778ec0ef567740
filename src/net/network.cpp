/*
 * Drives the shard connections in passes: pending closes and connects run first, then one wait
 * covers the open sockets, then each is serviced. The record being worked on is kept in `current`,
 * which is how replies and scheduled connects find the connection they belong to. Between passes
 * it is null, so replies fall back to the game connection.
 */
#include "net/network.h"

#include <algorithm>

#include "net/requests/login_requests.h"
#include "net/session_state.h"
#include "net/staff_chat_socket.h"
#include "net/tick_clock.h"
#include "platform/clock.h"
#include "settings/server_settings.h"

namespace {

constexpr int kPumpWaitMs = 1;
constexpr std::int64_t kKeepAliveSeconds = 60;

using ShardList = std::vector<std::shared_ptr<ShardConnection>>;

void RunPendingRequests(Network& network, ShardConnection& record)
{
    // Closing does not cancel a pending connect: when both are due, the connect still follows in
    // the same pass.
    if (record.closeRequested || record.connection->HasWaitedTooLong(GetTimeMs()))
        record.connection->Close();
    // Taking the request out before the call makes it run once; one scheduled during the call
    // waits for the next pass.
    if (const std::optional<Endpoint> server = std::exchange(record.pendingConnect, std::nullopt))
        network.connectToGameServer(*server);
}

/// The records whose sockets are open. A lost one ends the walk, since the session may have changed the list for it.
ShardList PrepareConnections(Network& network)
{
    ShardList open;
    // The walk uses a copy, since the callbacks may add or remove records, which would invalidate
    // iterators into `network.shards`.
    for (const std::shared_ptr<ShardConnection>& record : ShardList(network.shards)) {
        network.current = record;
        RunPendingRequests(network, *record);
        if (!record->connection->IsOpen()) {
            record->connection->OnConnectionLost();
            break;
        }
        open.push_back(record);
    }
    return open;
}

} // namespace

void PumpNetwork()
{
    Network& network = Network::Get();
    const ShardList open = PrepareConnections(network);

    std::vector<SocketWatch> watches;
    for (const std::shared_ptr<ShardConnection>& record : open)
        watches.push_back(record->connection->MakeWatch());
    WaitForSockets(watches, kPumpWaitMs);

    for (std::size_t i = 0; i < open.size(); ++i) {
        // A handler may replace the record's connection, so this copy keeps the object alive until
        // `Service` returns.
        const std::shared_ptr<PacketManager> connection = open[i]->connection;
        network.current = open[i];
        // A handler that ran earlier in this pass may have closed this one.
        if (connection->IsOpen())
            connection->Service(watches[i]);
    }
    network.current = nullptr;

    CGMSSock::Get().Poll();
    if (network.pinger)
        network.pinger->ReportResults();
}

void ShutdownNetwork()
{
    Network& network = Network::Get();
    SessionState::Get().shuttingDown = true;
    StopShardPinger();
    while (!network.shards.empty())
        RemoveShardConnection(*network.shards.back());
    CloseGameConnection();
}

PacketManager& GetGameConnection()
{
    return *Network::Get().game;
}

bool IsGameConnectionOpen()
{
    return GetGameConnection().IsOpen();
}

void CloseGameConnection()
{
    GetGameConnection().Close();
}

bool ConnectToServer(PacketManager& connection, Endpoint server)
{
    if (ServerSettings::Get().HasEditServer())
        return connection.Connect(server, std::nullopt);

    // A reference, so the local address that replaces a zero is stored for later connections; a
    // seed already set is kept.
    std::uint32_t& seed = Network::Get().seed;
    if (seed == 0)
        seed = GetLocalIPAddress();
    return connection.Connect(server, seed);
}

void ScheduleGameServerConnect(Endpoint server)
{
    if (ShardConnection* record = GetCurrentShardConnection())
        record->pendingConnect = server;
}

void SendPacket(const PacketBuffer& packet)
{
    GetGameConnection().QueuePacket(packet);
}

void SendReply(const PacketBuffer& packet)
{
    const ShardConnection* record = GetCurrentShardConnection();
    (record ? *record->connection : GetGameConnection()).QueuePacket(packet);
}

void SendKeepAlive()
{
    std::int64_t& lastSent = Network::Get().lastKeepAliveSeconds;
    // Until login the time keeps moving forward, so the first packet waits a full interval. Last
    // sent at 100, a call at 160 sends nothing and one at 161 sends.
    if (!IsLoggedIn() && !GetGameConnection().IsGameMode()) {
        lastSent = GetTickTimeSeconds();
    } else if (GetTickTimeSeconds() - lastSent > kKeepAliveSeconds) {
        lastSent = GetTickTimeSeconds();
        SendPacket(BuildKeepAlivePacket());
    }
}

ShardConnection& AddShardRecord(std::shared_ptr<PacketManager> connection)
{
    // The list holds pointers, so the returned reference stays valid when the list grows.
    ShardConnection& record = *Network::Get().shards.emplace_back(std::make_shared<ShardConnection>());
    record.connection = std::move(connection);
    return record;
}

ShardConnection* FindShardConnection(const PacketManager& connection)
{
    for (const std::shared_ptr<ShardConnection>& record : Network::Get().shards) {
        if (record->connection.get() == &connection)
            return record.get();
    }
    return nullptr;
}

void RemoveShardConnection(const ShardConnection& record)
{
    record.connection->Close();
    // Only addresses are compared, since the erase may destroy `record` itself.
    std::erase_if(Network::Get().shards, [address = &record](const auto& entry) { return entry.get() == address; });
}

ShardConnection* GetCurrentShardConnection()
{
    return Network::Get().current.get();
}

ShardConnection* GetGameShardConnection()
{
    return FindShardConnection(GetGameConnection());
}

bool IsPacketFromGameConnection()
{
    const Network& network = Network::Get();
    // Without a current record the caller runs outside the pump, which counts as the game
    // connection.
    return !network.current || network.current->connection == network.game;
}
