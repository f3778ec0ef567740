// Staying connected to several shards at once, and moving the player between them.
#pragma once

#include <string>

#include "net/shard_connection.h"

/// Logs into a further shard with the same account and its first character there. With `switchToIt` the player goes
/// over as soon as that has succeeded.
void AddShardConnection(const std::string& shardName, bool switchToIt);

/// Lets the player pick one of the connected shards from a menu, and switches to it. Nothing happens in a program that
/// offers no such menu.
void ChooseShardConnection();
/// Nothing happens when the player is on that shard already.
void SwitchToShardConnection(ShardConnection& shard);

/// Copies the player into the record of the shard that it is on.
void SaveShardPlayerState();

/// The pump calls this. The player moves to another shard if there is one, and is told otherwise.
void OnGameConnectionLost();
