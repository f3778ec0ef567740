/*
 * Keeps several shard connections side by side, with the player on one of them. `Network::game`
 * says which one that is, and each `ShardConnection` holds the player's state from when they last
 * left it. A switch saves that state, clears the world, moves `game` and restores the other
 * record. A further shard goes through the same account login as the first, marked with
 * `additionalShard` so that the later steps leave the running session alone.
 */
#include "session/login/shard_switching.h"

#include "chat/speech_queue.h"
#include "data/facets.h"
#include "data/journal.h"
#include "net/network.h"
#include "net/session_state.h"
#include "seam/login_ui.h"
#include "seam/shell_ui.h"
#include "session/login/login_server.h"
#include "session/login/login_steps.h"
#include "settings/account_settings.h"
#include "settings/settings_in_use.h"
#include "world/map/map_state.h"
#include "world/objects/season.h"
#include "world/objects/world_objects.h"

namespace {

ShardConnection* FindShardByName(std::string_view name)
{
    for (const std::shared_ptr<ShardConnection>& shard : Network::Get().shards) {
        if (EqualsNoCase(shard->shardName, name))
            return shard.get();
    }
    return nullptr;
}

// The serial goes through `SetPlayerSerial`, so that session and player agree. The position is not
// set here: the switch asks the shard to move the player there.
void RestorePlayer(const SavedShardPlayer& saved)
{
    CPlayerMobile& player = GetPlayer();
    SetPlayerSerial(saved.serial);
    player.SetUpdateRange(saved.updateRange);
    player.SetFlags(saved.statusFlags);
    player.SetNotoriety(saved.notoriety);
    for (int slot = 0; slot < CPlayerMobile::kFastWalkKeyCount; ++slot)
        player.SetFastWalkKey(saved.fastWalkKeys[slot], slot);
    // A saved facet that is not valid is skipped, and the present one stays.
    if (IsValidFacet(saved.facet))
        SetActiveFacet(saved.facet);
    SetCurrentSeason(saved.season);
}

} // namespace

void AddShardConnection(const std::string& shardName, bool switchToIt)
{
    if (ShardConnection* existing = FindShardByName(shardName)) {
        ShowSystemMessage(0, kSystemFont, "You are already connected to that shard!");
        // A shard still logging in is not switched to here, even when `switchToIt` is set.
        if (switchToIt && existing->connection->loginConfirmed)
            SwitchToShardConnection(*existing);
        return;
    }

    const std::shared_ptr<PacketManager> connection = OpenLoginConnection();
    if (!connection) {
        ShowSystemMessage(0, kSystemFont, kNoLoginServerText);
        return;
    }
    // Set before the login starts, because `ConnectToGameServer` reads it after the relay to
    // choose between joining a further shard and starting the session's first.
    connection->additionalShard = true;
    ShardConnection& shard = AddShardRecord(connection);
    shard.shardName = shardName;
    shard.switchWhenConfirmed = switchToIt;

    const AccountSettings& settings = AccountSettings::Get();
    SendAccountLoginPacket(*connection, settings.acctId, settings.acctPassword,
                           static_cast<std::uint8_t>(settings.nextLoginKey));
}

void ChooseShardConnection()
{
    ShardMenuUi* menu = ShardMenuUi::Find();
    if (menu == nullptr)
        return;
    std::vector<ShardMenuItem> items;
    std::vector<std::string> names; // A connection may be lost while the menu is open.
    for (const std::shared_ptr<ShardConnection>& shard : Network::Get().shards) {
        const bool ready = shard->connection->loginConfirmed;
        const bool current = shard.get() == GetGameShardConnection();
        // An entry can be picked only when its login is confirmed and the player is not there
        // already. Others are still listed, so that positions in `items` and `names` match.
        items.push_back({shard->shardName + (ready ? "" : " (connecting)"), ready && !current});
        names.push_back(shard->shardName);
    }
    // The callback owns a copy of the names and looks the shard up again when the player picks. A
    // shard that has gone by then is not found, and nothing happens; a stored pointer would
    // dangle.
    menu->ShowShardMenu(items, [names](int index) {
        if (ShardConnection* shard = FindShardByName(names.at(index)))
            SwitchToShardConnection(*shard);
    });
}

void SwitchToShardConnection(ShardConnection& shard)
{
    if (&shard == GetGameShardConnection())
        return;
    // Must come before `ClearWorld`, which takes the player out of the world, and before `game`
    // changes, since the state is saved into the record that `game` points to.
    SaveShardPlayerState();
    ClearWorld();
    ShowSystemMessage(0, kSystemFont, "Switching server!");
    Network::Get().game = shard.connection;
    // A login that is still under way brings its own player.
    if (!shard.connection->loginConfirmed)
        return;

    RestorePlayer(shard.player);
    // We dropped what the shard said meanwhile. Being moved to where we stand makes it describe the place anew.
    const TilePos at = shard.player.position;
    // With a saved position of 1200, 1600, 5 the text is "=tp (1200 1600 5)".
    SendSpeech({.text = UniStrFromAscii(Format("=tp (%d %d %d)", at.x, at.y, at.z)),
                .hue = static_cast<HueId>(SettingsInUse::Get().speechHue)});
    ShellUi::Get().SetWindowTitle(Format("%s (%s)", AccountSettings::Get().acctId.c_str(), shard.shardName.c_str()));
}

void SaveShardPlayerState()
{
    ShardConnection* shard = GetGameShardConnection();
    const CPlayerMobile& player = GetPlayer();
    // Between a switch and the shard's answer the player is nowhere, and the record still knows best.
    if (shard == nullptr || !player.IsInWorld())
        return;

    SavedShardPlayer& saved = shard->player;
    saved.serial = player.GetSerial();
    // The position is the centre of the view, and the switch back sends it in the "=tp" request.
    saved.position = GetViewCenter();
    saved.direction = player.direction;
    saved.facet = static_cast<std::uint8_t>(MapState::Get().facet);
    saved.season = static_cast<std::uint8_t>(GetSeason());
    saved.notoriety = static_cast<std::uint8_t>(player.GetNotoriety());
    saved.statusFlags = player.flags;
    saved.updateRange = player.GetUpdateRange();
    saved.fastWalkKeys = player.GetFastWalkKeys();
}

void OnGameConnectionLost()
{
    // Any shard left in the list is preferred to the lost-connection screen, and the first one is
    // taken. With none left, the loss is shown only while the session is active, so nothing
    // appears after `EndSession`.
    if (!Network::Get().shards.empty()) {
        SwitchToShardConnection(*Network::Get().shards.front());
    } else if (SessionState::Get().active) {
        LoginUi::Get().ShowConnectionLost();
        ShellUi::Get().DrawFrame();
    }
}
