/*
 * Carries the player's choices of account, shard and character into the settings in memory, the
 * config files and the packets to the server. SetAccount has to come before LogInWithAccount,
 * which sends what it stored. The shard functions work on the list in LoginData: they rank it by
 * index, find the entry to preselect, and send the chosen id. Choosing a character switches the
 * character's settings over before the slot is selected.
 */
#include "session/login/login_choices.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <numeric>

#include "base/text.h"
#include "data/file_manager.h"
#include "net/network.h"
#include "net/requests/login_requests.h"
#include "platform/clock.h"
#include "platform/socket.h"
#include "session/login/login_steps.h"
#include "settings/account_settings.h"
#include "settings/character_data.h"
#include "settings/config_file.h"
#include "settings/settings_in_use.h"

namespace {

/// A server gives this time zone to a shard that is not to be recommended.
constexpr int kUnrankedTimeZone = 0x32;
// The largest key, so these shards sort behind all that have a measure. One that is pinged but has
// not answered gets kNoReplyTime, which places it between the two.
constexpr std::int64_t kUnranked = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kNoReplyTime = 999'999;

/// A key comes before every key that it starts with.
constexpr std::string_view kEditionKeys[] = {
    "Win32_GH_BETA", "Win32_GH",
    "Win32_NX",      "Win32_TOV3D",
    "Win32_TOV2D",   "Win32_QRN3D_FanEvent",
    "Win32_QRN3D",   "Win32_QRN2D_FanEvent",
    "Win32_QRN2D",   "Win32_KRET",
    "Win32_KR_Full", "Win32_basic_555",
};

// Smaller is better for each sort. The unranked time zone is tested first and so counts for load
// and ping too.
std::int64_t GetSortKey(ShardSort sort, int index)
{
    const ShardEntry& shard = LoginData::Get().shards[index];
    if (shard.timeZone == kUnrankedTimeZone)
        return kUnranked;
    if (sort != ShardSort::Ping)
        return sort == ShardSort::Load ? shard.percentFull : static_cast<std::uint8_t>(shard.timeZoneDistance);
    // There may be no pinger, or no host for this shard; both leave it unranked for ping.
    const std::optional<ShardPingHost> host = GetShardPinger() ? GetShardPinger()->GetHost(index) : std::nullopt;
    if (!host)
        return kUnranked;
    return host->received > 0 ? host->average : kNoReplyTime;
}

void WriteBothConfigValues(ConfigKey key, std::string_view value)
{
    WriteConfigValue(key, value);
    WriteGlobalConfigValue(key, value);
}

} // namespace

void SetAccount(std::string_view name, std::string_view password)
{
    AccountSettings::Get().acctLastName.clear();
    AccountSettings::Get().acctId = name;
    AccountSettings::Get().acctPassword = password;
    WriteConfigValue(ConfigKey::GlobalQueue, "off");
}

void LogInWithAccount()
{
    StartAccountLogin(AccountSettings::Get().acctId, AccountSettings::Get().acctPassword,
                      static_cast<std::uint8_t>(AccountSettings::Get().nextLoginKey));
    WriteConfigValue(ConfigKey::AcctID, AccountSettings::Get().acctId);
    // Comes after the login has been started with the password. From here on the config holds an
    // empty password, and remembering is off.
    ForgetStoredPassword();
}

void ForgetStoredPassword()
{
    AccountSettings::Get().rememberAcctPw = false;
    SettingsInUse::Get().forgetPassword = true;
    WriteGlobalConfigValue(ConfigKey::RememberAcctPW, "no");
    WriteGlobalConfigValue(ConfigKey::AcctPassword, "");
    WriteGlobalConfigValue(ConfigKey::NumPassTries, "-1");
}

std::vector<int> SortShards(ShardSort sort)
{
    std::vector<int> order(LoginData::Get().shards.size());
    std::iota(order.begin(), order.end(), 0);
    // Taken once, because the pinger goes on measuring.
    std::vector<std::int64_t> keys;
    keys.reserve(order.size());
    for (const int index : order)
        keys.push_back(GetSortKey(sort, index));
    // The keys were gathered while `order` was still 0, 1, 2 and so on, so a shard's index also
    // finds its key. The stable sort keeps equal shards in list order: loads of 40, 10 and 40 give
    // 1, 0, 2.
    std::ranges::stable_sort(order, {}, [&keys](int index) { return keys[index]; });
    return order;
}

// The result refers into the list itself, so it holds only until the list changes.
const ShardEntry& GetPreselectedShard()
{
    const std::vector<ShardEntry>& shards = LoginData::Get().shards;
    const auto last = std::ranges::find(shards, AccountSettings::Get().lastServerId, &ShardEntry::id);
    return last != shards.end() ? *last : shards.front();
}

void SelectShard(const ShardEntry& shard)
{
    WriteGlobalConfigValue(ConfigKey::LastServerID, std::to_string(shard.id));
    AccountSettings::Get().lastServerId = shard.id;
    // The record's name must go on matching the list's; the trimmed one is for folders and the title.
    if (ShardConnection* record = GetGameShardConnection())
        record->shardName = shard.name;
    // "Abc" with two blanks after it becomes "Abc". For a name of blanks alone nothing is found,
    // and npos + 1 wraps to 0, which gives an empty name.
    SettingsInUse::Get().shardName = shard.name.substr(0, shard.name.find_last_not_of(' ') + 1);
    SendPacket(BuildSelectShardPacket(shard.id));
    GetGameConnection().AwaitAnswer(GetTimeMs());
}

void RememberCharacter(std::string_view name, int slot, int row)
{
    // First, because the name decides whose files are read and written.
    AccountSettings::Get().playerName = name;
    WriteBothConfigValues(ConfigKey::PlayerName, AccountSettings::Get().playerName);
    // The row is stored for the next start, while the slot is what gets selected below; the two
    // numbers can differ.
    WriteBothConfigValues(ConfigKey::DefaultChar, std::to_string(row));
    LoadCharacterData();
    SelectCharacterSlot(slot);
}

void RequestCharacterDeletion(int slot)
{
    // A slot outside the list makes at() throw before anything is sent.
    SendPacket(BuildDeleteCharacterPacket(slot, LoginData::Get().characters.at(slot).password, GetLocalIPAddress()));
}

// The first line that starts with a known key decides: if no number follows the key, the answer is
// -1 and later lines are not tried. "Win32_GH_BETA 12" gives 12; were "Win32_GH" tried first,
// "_BETA 12" would be left and give -1.
int ReadVerinfoBuild()
{
    const Bytes file = FileManager::readWholeFile("verinfo").value_or(Bytes{});
    for (const std::string_view line : SplitLines(AsText(file))) {
        for (const std::string_view key : kEditionKeys) {
            if (!line.starts_with(key))
                continue;
            int build = -1;
            // Nine digits at most are read, so the number fits an int. The copy into a string
            // supplies the closing null that sscanf needs.
            return std::sscanf(std::string(line.substr(key.size())).c_str(), "%9d", &build) == 1 ? build : -1;
        }
    }
    return -1;
}
