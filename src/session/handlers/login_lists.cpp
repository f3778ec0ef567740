// The lists of shards, characters and starting cities, and the relay that lies between them.

#include <algorithm>

#include "data/enabled_features.h"
#include "data/facets.h"
#include "data/journal.h"
#include "net/network.h"
#include "net/requests/fields.h"
#include "net/session_state.h"
#include "net/shard_pinger.h"
#include "platform/random.h"
#include "seam/login_ui.h"
#include "seam/shell_ui.h"
#include "session/handlers/handlers.h"
#include "session/login/login_data.h"
#include "session/login/login_steps.h"
#include "session/startup/system_survey.h"
#include "settings/account_settings.h"
#include "settings/character_data.h"
#include "settings/config_file.h"
#include "settings/server_settings.h"
#include "settings/settings_in_use.h"

namespace {

constexpr std::size_t kShardNameWidth = 32;
constexpr std::size_t kCombinedShardNameWidth = 16;
constexpr std::size_t kMaxShardName = 15;
constexpr std::size_t kCityNameWidth = 31;
constexpr int kMinCharacterEntries = 5; ///< Sent even when the account has fewer characters.
constexpr int kHoursPerDay = 24;
constexpr HueId kWarningHue = 33;

using CharacterSlots = std::array<CharacterSlot, kCharacterSlots>;

struct CityRecord {
    std::string town;
    StartingCity city;
};

/// The last byte of the field is kept for the zero, whatever the server put there.
std::string ReadName(ByteReader& packet, std::size_t width)
{
    return packet.FixedText(width).substr(0, width - 1);
}

CharacterSlots ReadCharacters(ByteReader& packet, int count)
{
    CharacterSlots slots;
    for (int i = 0; i < std::max(count, kMinCharacterEntries) && packet.Ok(); ++i) {
        const CharacterSlot entry{ReadName(packet, kNameFieldWidth), ReadName(packet, kNameFieldWidth)};
        if (i < kCharacterSlots && !entry.name.empty())
            slots[i] = entry;
    }
    return slots;
}

std::vector<CityRecord> ReadCities(ByteReader& packet, int count)
{
    return ReadCountedRecords(packet, count, [](ByteReader& city) {
        const int index = city.U8();
        const std::string town = ReadName(city, kCityNameWidth);
        const std::string building = ReadName(city, kCityNameWidth);
        std::string label = town;
        if (!town.empty())
            label.append(": ").append(building);
        return CityRecord{town, {std::move(label), index}};
    });
}

/// The towns change places at random; the buildings of one town stay together and in order.
std::vector<StartingCity> ShuffleByTown(const std::vector<CityRecord>& records)
{
    std::vector<std::vector<StartingCity>> towns;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].town.empty())
            continue;
        if (i == 0 || records[i].town != records[i - 1].town)
            towns.emplace_back();
        towns.back().push_back(records[i].city);
    }

    std::vector<StartingCity> cities;
    for (; !towns.empty(); towns.pop_back()) {
        std::swap(towns[RandomInt(static_cast<int>(towns.size()))], towns.back());
        cities.insert(cities.end(), towns.back().begin(), towns.back().end());
    }
    return cities;
}

int GetTimeZoneDistance(int zone)
{
    const int local = GetTimeZoneHours();
    return std::min(std::abs(zone - local), zone > 0 ? local + kHoursPerDay - zone : zone + kHoursPerDay - local);
}

std::vector<ShardEntry> ReadShards(ByteReader& packet)
{
    std::vector<ShardEntry> shards;
    for (int left = static_cast<std::int8_t>(packet.U16()); left > 0 && packet.Ok(); --left) {
        ShardEntry shard;
        shard.id = packet.U16();
        shard.name = packet.FixedText(kShardNameWidth).substr(0, kMaxShardName);
        shard.percentFull = packet.U8();
        shard.timeZone = packet.I8();
        shard.timeZoneDistance = GetTimeZoneDistance(shard.timeZone);
        shard.address = packet.U32();
        if (packet.Ok() && !shard.name.empty())
            shards.push_back(shard);
    }
    return shards;
}

std::vector<ShardEntry> ReadCombinedShards(ByteReader& packet)
{
    std::vector<ShardEntry> shards;
    for (int left = packet.I8(); left > 0 && packet.Ok(); --left) {
        const ShardEntry shard{.id = packet.U8(), .name = ReadName(packet, kCombinedShardNameWidth)};
        if (!shard.name.empty())
            shards.push_back(shard);
    }
    return shards;
}

void SetAccountTitle()
{
    const std::string shard = SessionState::Get().gameLogin ? " (" + SettingsInUse::Get().shardName + ")" : "";
    ShellUi::Get().SetWindowTitle(AccountSettings::Get().acctId + " " + AccountSettings::Get().acctLastName + shard);
}

void StoreNextLoginKey(int key)
{
    AccountSettings::Get().nextLoginKey = key;
    WriteConfigValue(ConfigKey::NextLoginKey, std::to_string(key));
}

void ReportServersDown()
{
    EndSession();
    LoginUi::Get().ShowMessage(
        {.text = "The Kestral Online servers are currently down.  Please try again in a few moments.",
         .returnTo = LoginScreen::AccountLogin});
}

/// The record of the further shard that is being joined, when the packet comes from one.
ShardConnection* GetJoiningShard()
{
    ShardConnection* shard = GetCurrentShardConnection();
    return shard != nullptr && shard->connection->additionalShard ? shard : nullptr;
}

void SelectJoiningShard(ShardConnection& joining, const std::vector<ShardEntry>& shards)
{
    const auto isWanted = [&](const ShardEntry& shard) { return EqualsNoCase(shard.name, joining.shardName); };
    if (const auto found = std::ranges::find_if(shards, isWanted); found != shards.end()) {
        SendReply(BuildSelectShardPacket(found->id));
        return;
    }
    ShowSystemMessage(kWarningHue, kSystemFont, Format("%s is not in the server list!", joining.shardName.c_str()));
    RemoveShardConnection(joining);
}

void SelectFirstCharacter(ShardConnection& joining, const CharacterSlots& characters)
{
    const auto first = std::ranges::find_if(characters, [](const CharacterSlot& slot) { return !slot.name.empty(); });
    if (first == characters.end()) {
        ShowSystemMessage(0, kSystemFont, Format("You have no characters on %s!", joining.shardName.c_str()));
        joining.closeRequested = true;
        return;
    }

    const auto slot = static_cast<int>(first - characters.begin());
    SelectCharacterSlot(slot);
    AccountSettings::Get().playerName = first->name;
    joining.characterName = first->name;
    SendReply(BuildSelectCharacterPacket(AccountSettings::Get().acctId, {.mapPresenceMask = GetMapFilePresenceMask()},
                                         slot, GetLocalIPAddress()));
    if (!IsGameConnectionOpen())
        Network::Get().game = joining.connection;
    ShowSystemMessage(0, kSystemFont,
                      Format("Connected to %s with %s", joining.shardName.c_str(), first->name.c_str()));
}

void HandleShardListPacket(PacketReader packet)
{
    SendSystemSurveyIfDue();
    SetAccountTitle();
    StoreNextLoginKey(packet.U8());
    LoginData& login = LoginData::Get();
    // The pinger's hosts are the places in the list that this one replaces: its results would reach a list window
    // whose rows are gone.
    StopShardPinger();
    login.shards = ReadShards(packet);

    if (ShardConnection* joining = GetJoiningShard()) {
        SelectJoiningShard(*joining, login.shards);
    } else if (login.shards.empty()) {
        ReportServersDown();
    } else {
        StartShardPinger();
        for (const ShardEntry& shard : login.shards)
            GetShardPinger()->AddHost(shard.address);
        LoginUi::Get().ShowShardList(login);
    }
}

void HandleServerRelayPacket(PacketReader packet)
{
    const Endpoint server{packet.U32(), packet.U16()};
    Network::Get().seed = packet.U32();
    ScheduleGameServerConnect(server);
}

void HandleCharacterListPacket(PacketReader packet)
{
    SetAccountTitle();
    LoginData& login = LoginData::Get();
    login.characters = ReadCharacters(packet, packet.U8());
    if (ShardConnection* joining = GetJoiningShard()) {
        SelectFirstCharacter(*joining, login.characters);
        return;
    }

    login.cities.clear();
    for (const CityRecord& record : ReadCities(packet, packet.U8()))
        login.cities.push_back(record.city);
    SetClientFeatureFlags(packet.U32());
    LoginUi::Get().ShowCharacterSelection(login);
}

void HandleCombinedLoginListPacket(PacketReader packet)
{
    const int characterCount = packet.U8();
    const int nextLoginKey = packet.U8();
    const CharacterSlots characters = ReadCharacters(packet, characterCount);
    const std::vector<ShardEntry> shards = ReadCombinedShards(packet);
    const std::vector<CityRecord> cities = ReadCities(packet, packet.I8());

    SetAccountTitle();
    LoginData& login = LoginData::Get();
    const bool fromGameServer = SessionState::Get().gameLogin;
    if (!fromGameServer) {
        StoreNextLoginKey(nextLoginKey);
        login.shards = shards;
        login.cities = ShuffleByTown(cities);
    }

    LoginUi& ui = LoginUi::Get();
    if (fromGameServer || ServerSettings::Get().HasEditServer()) {
        login.characters = characters;
        ui.ShowCharacterSelection(login);
        if (AccountSettings::Get().autoLogIn && ui.IsCharacterSelectionOpen())
            ui.PlaySelectedCharacter();
    } else if (shards.empty()) {
        ReportServersDown();
    } else {
        ui.ShowShardChoice(login);
    }
}

void HandleCharacterListUpdatePacket(PacketReader packet)
{
    if (!LoginUi::Get().IsCharacterSelectionOpen())
        return;
    LoginData::Get().characters = ReadCharacters(packet, packet.U8());
    LoginUi::Get().UpdateCharacterSelection(LoginData::Get());
}

} // namespace

void RegisterLoginListHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(PacketId::ShardList, HandleShardListPacket);
    dispatcher.Register(PacketId::ServerRelay, HandleServerRelayPacket);
    dispatcher.Register(PacketId::CharacterList, HandleCharacterListPacket);
    dispatcher.Register(PacketId::CombinedLoginList, HandleCombinedLoginListPacket);
    dispatcher.Register(PacketId::CharacterListUpdate, HandleCharacterListUpdatePacket);
}
