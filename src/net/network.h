// The open server connections, and the pump that does all their input and output. Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "base/singleton.h"
#include "net/connection/packet_manager.h"
#include "net/shard_connection.h"
#include "net/shard_pinger.h"

/// Records and connections are shared with the pump, which holds on to them until the end of its pass. So a handler
/// may close, remove or replace any of them, even the one whose packet it is reading.
struct Network : Singleton<Network> {
    /// Where `SendPacket` sends. Never null: without a server it is a closed connection.
    std::shared_ptr<PacketManager> game = std::make_shared<PacketManager>();
    std::vector<std::shared_ptr<ShardConnection>> shards;
    std::shared_ptr<ShardConnection> current; ///< The record that the pump is servicing.

    /// Opens every ciphered connection: our own address at first, then the key of the last relay.
    std::uint32_t seed = 0;
    std::int64_t lastKeepAliveSeconds = 0;

    PingPorts pingPorts;
    std::unique_ptr<CShardPinger> pinger;

    // The session's part in the pump's work.
    std::function<void(Endpoint)> connectToGameServer;
    std::function<void()> onGameConnectionLost;
};

/// One pass over every connection. Waits a millisecond for something to happen, also when none is open.
void PumpNetwork();
/// At exit: closes everything without reporting a loss.
void ShutdownNetwork();

PacketManager& GetGameConnection();
bool IsGameConnectionOpen();
/// The next pump takes it for lost, and says so unless the session has ended by then.
void CloseGameConnection();

/// Ciphered, unless the settings name an edit server.
bool ConnectToServer(PacketManager& connection, Endpoint server);
/// Has the next pump connect the current record to that game server. Nothing happens outside the pump.
void ScheduleGameServerConnect(Endpoint server);

/// Queues on the connection whose packet is being handled, or else on the game connection.
void SendReply(const PacketBuffer& packet);
/// Once per logic tick. Sends a packet when a game server has had none of these for more than a minute.
void SendKeepAlive();

ShardConnection& AddShardRecord(std::shared_ptr<PacketManager> connection);
ShardConnection* FindShardConnection(const PacketManager& connection);
/// Closes its connection too.
void RemoveShardConnection(const ShardConnection& record);
