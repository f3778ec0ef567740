// One record for each server that we are connected to. The player can stay on several shards and switch between them.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "base/geometry.h"
#include "base/ids.h"
#include "platform/socket.h"

class PacketManager;

/// What comes back when the player switches to the shard.
struct SavedShardPlayer {
    Serial serial = 0;
    TilePos position;
    std::uint8_t direction = 0;
    std::uint8_t facet = 0;
    std::uint8_t season = 0;
    std::uint8_t notoriety = 0;
    std::uint8_t statusFlags = 0;
    int updateRange = 18;
    std::array<std::uint32_t, 5> fastWalkKeys{};
};

struct ShardConnection {
    std::string shardName;
    std::string characterName;
    std::shared_ptr<PacketManager> connection; ///< Never null.

    // Requests that the next pump carries out, because a handler must not close the stream that it is reading.
    bool closeRequested = false;
    std::optional<Endpoint> pendingConnect;

    bool switchWhenConfirmed = false; ///< Become the game connection as soon as the login is confirmed.
    SavedShardPlayer player;
    std::set<Serial> markedObjects; ///< Mobiles that the server wants drawn in the alternate mode (0xC4).
};

/// The record whose packet is being handled; null outside the pump.
ShardConnection* GetCurrentShardConnection();
/// The record of the shard that the player is on; null while there is none.
ShardConnection* GetGameShardConnection();
/// False only while a packet from a further shard is being handled, and then there is a current record.
bool IsPacketFromGameConnection();
