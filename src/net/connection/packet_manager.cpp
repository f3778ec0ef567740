/*
 * Passes the packets of a server connection to the dispatcher, holds back most of those from
 * further shards, and times the answers to login steps.
 */
#include "net/connection/packet_manager.h"

#include <algorithm>

#include "net/network.h"
#include "net/packet_dispatcher.h"
#include "net/session_state.h"

namespace {

constexpr std::uint8_t kFurtherShardPackets[] = {0x0E, 0x1B, 0x33, 0x35, 0x73, 0x8C,
                                                 0xA9, 0xBD, 0xBE, 0xBF, 0xC3, 0xCB};

bool PassesFromFurtherShard(std::uint8_t id)
{
    return std::ranges::find(kFurtherShardPackets, id) != std::end(kFurtherShardPackets);
}

} // namespace

void PacketManager::OnConnectionLost()
{
    // When this is reached through `Fail`, the socket is closed and its flags are cleared, so the
    // connection is recognised by its address alone.
    Network& network = Network::Get();
    if (const ShardConnection* record = FindShardConnection(*this))
        RemoveShardConnection(*record);
    if (network.game.get() == this && !SessionState::Get().shuttingDown && network.onGameConnectionLost)
        network.onGameConnectionLost();
}

bool PacketManager::HasWaitedTooLong(Ticks now) const
{
    return awaitingSince_ && now - *awaitingSince_ >= kAnswerWaitMs;
}

void PacketManager::HandlePacket(ByteSpan packet)
{
    // Comes before the filter, so a packet that is dropped below also ends the wait.
    awaitingSince_.reset();
    // In login mode everything passes; dropped packets are not counted.
    if (Network::Get().game.get() != this && IsGameMode() && !PassesFromFurtherShard(packet[0]))
        return;
    received_.CountPacket(packet);
    PacketDispatcher::Get().Dispatch(packet);
}
