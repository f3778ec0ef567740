// What follows from each thing that the player decides on the way into the world: it is stored, and the server is told.
#pragma once

#include <string_view>

#include "session/login/login_data.h"

/// Takes the typed account for this session. The password is never written to a file.
void SetAccount(std::string_view name, std::string_view password);
/// Sends that account to the login server, which must be connected, and stores its name.
void LogInWithAccount();
/// A password that the settings file holds serves one login; after that, and without one, none is kept.
void ForgetStoredPassword();

/// Also the numbers of the badges that mark the best shard of each.
enum class ShardSort { TimeZone, Load, Ping };
/// The indexes of the shards, best first. Those that cannot be ranked come last, in the order of the list.
std::vector<int> SortShards(ShardSort sort);
/// The shard of the last login, or else the first. The list must not be empty.
const ShardEntry& GetPreselectedShard();
void SelectShard(const ShardEntry& shard);

/// Makes the character in that slot of the list the current one, for the next start too. `row` is where the selection
/// shows it.
void RememberCharacter(std::string_view name, int slot, int row);
void RequestCharacterDeletion(int slot);

/// The build number that the file "verinfo" gives for this edition, or -1.
int ReadVerinfoBuild();
