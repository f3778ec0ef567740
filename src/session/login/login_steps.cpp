/*
 * Carries the player from the login window into the world and clears up afterwards. The login
 * server connection becomes the game connection, the account login goes over it, and after a relay
 * the same `PacketManager` is reconnected to the game server, where a character is chosen or
 * created. Each request is followed by `AwaitAnswer`, which is given the current time.
 * `SessionState` holds the flags that the steps share, and the order in which they change decides
 * whether a closed connection is reported as lost.
 */
#include "session/login/login_steps.h"

#include "audio/audio_module.h"
#include "data/facets.h"
#include "data/journal.h"
#include "net/network.h"
#include "net/session_state.h"
#include "pixels/unicode_font.h"
#include "platform/clock.h"
#include "seam/login_ui.h"
#include "seam/shell_ui.h"
#include "seam/world_presenter.h"
#include "seam/world_presenter_2d.h"
#include "session/desktop/server_config_files.h"
#include "session/login/login_server.h"
#include "session/macros/macro_file.h"
#include "session/startup/system_survey.h"
#include "settings/account_settings.h"
#include "settings/config_file.h"
#include "settings/display_settings.h"
#include "world/housing/house_design.h"
#include "world/housing/multi_placement.h"
#include "world/map/map_state.h"
#include "world/objects/season.h"
#include "world/objects/world_objects.h"
#include "world/status/abilities.h"
#include "world/update_range.h"
#include "world/walking/walk_queue.h"
#include "world/world_update.h"

namespace {

constexpr int kGameServerAttempts = 3;
constexpr MessageId kNoGameServerMessage = 3000015;
constexpr MessageId kPartialInstallationQuestion = 1062552;

// Needs a connection that is already open to the game server. Game mode is switched on first, so
// the login packet is queued with the mode already set. The seed comes from `Network`, the account
// and password from the settings.
void SendGameServerLogin(PacketManager& connection)
{
    const AccountSettings& settings = AccountSettings::Get();
    connection.SetGameMode(true);
    connection.QueuePacket(BuildGameServerLoginPacket(Network::Get().seed, settings.acctId, settings.acctPassword));
    connection.AwaitAnswer(GetTimeMs());
}

// Reuses the same `PacketManager`, so the shard record and the game connection that point to it
// stay valid. Each attempt starts with `Close`, because the manager may still hold the login
// server's socket or that of a failed try, and `seedIsGameKey` is set again before connecting.
bool ReconnectToGameServer(PacketManager& connection, Endpoint server, int attempts)
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        connection.Close();
        connection.seedIsGameKey = true;
        if (ConnectToServer(connection, server))
            return true;
    }
    return false;
}

/// When this fails the connection stays closed, and the pump drops its record.
void JoinFurtherShard(ShardConnection& shard, Endpoint server)
{
    if (server.address == 0 || !ReconnectToGameServer(*shard.connection, server, 1)) {
        shard.connection->Close();
        LoginUi::Get().ShowMessage({.number = kNoGameServerMessage});
        return;
    }
    shard.connection->additionalShard = true;
    SendGameServerLogin(*shard.connection);
    ShowSystemMessage(0, kSystemFont, Format("Logging into %s.", shard.shardName.c_str()));
}

// Used for the first shard only, where a failure ends the whole session. The flags are cleared and
// the connection closed before the message appears, so the screen it returns to starts without a
// session.
void GiveUpOnGameServer(const LoginMessage& message)
{
    SessionState::Get().loggedIn = false;
    SessionState::Get().inWorld = false;
    EndSession();
    LoginUi::Get().ShowMessage(message);
}

void ResetUnicodeFont()
{
    SetUnicodeTextStyle(0);
    SelectUnicodeFont(1);
}

/// Counts one more login.
LoginBlock MakeLoginBlock()
{
    // The sum is taken unsigned, so a count at the top of the int range does not overflow. A
    // stored 41 becomes 42, which is kept in the settings, written to the config file and sent in
    // the block. Call this once per login, since each call counts.
    const auto loginCount = static_cast<std::uint32_t>(AccountSettings::Get().clientLogin) + 1;
    AccountSettings::Get().clientLogin = static_cast<int>(loginCount);
    WriteConfigValue(ConfigKey::ClientLogin, std::to_string(AccountSettings::Get().clientLogin));
    return {GetMapFilePresenceMask(), CServerConfigFiles::Get().GetCharacterUsesServerConfig(), loginCount};
}

} // namespace

bool ConnectToLoginServer()
{
    SessionState::Get().active = true;
    if (IsGameConnectionOpen())
        return true;

    // An earlier connection that the pump has not dropped yet must not be reported as this session's loss.
    if (const ShardConnection* stale = GetGameShardConnection())
        RemoveShardConnection(*stale);
    SessionState::Get().gameLogin = false;

    const std::shared_ptr<PacketManager> connection = OpenLoginConnection();
    if (!connection)
        return false;
    // Both steps are needed: the record puts the connection among the shards, and `game` makes it
    // the one that the following login steps send on.
    AddShardRecord(connection);
    Network::Get().game = connection;
    return true;
}

// `ConnectToLoginServer` must have succeeded before this, since the packet goes to the game
// connection.
void StartAccountLogin(std::string_view account, std::string_view password, std::uint8_t nextLoginKey)
{
    LoginUi::Get().ShowWaiting("Verifying Account... ");
    SendAccountLoginPacket(GetGameConnection(), account, password, nextLoginKey);
    GetGameConnection().AwaitAnswer(GetTimeMs());
}

void ConnectToGameServer(Endpoint server)
{
    // A shard record must be current here. It is not necessarily the shard that the player is on,
    // because a further shard may log in while the player stays in the world.
    ShardConnection& shard = *GetCurrentShardConnection();
    // A further shard must not touch the session flags or the window title. If it fails, the
    // player gets a message and goes on playing where they are.
    if (shard.connection->additionalShard) {
        JoinFurtherShard(shard, server);
        return;
    }
    if (server.address == 0) {
        GiveUpOnGameServer({.number = kNoGameServerMessage, .returnTo = LoginScreen::AccountLogin});
        return;
    }

    ShellUi::Get().SetWindowTitle("Connecting...");
    // A game server at our own address is the login server itself, which goes on with the same socket.
    const bool sameSocket = server.address == GetLocalIPAddress();
    // With the same socket there is nothing to reopen, and the login packet follows on the
    // existing connection. Otherwise up to three attempts are made before the session is given up.
    if (!sameSocket && !ReconnectToGameServer(*shard.connection, server, kGameServerAttempts)) {
        GiveUpOnGameServer({.text = "The client could not attach to the game server. It must have been taken down, "
                                    "please wait a few minutes and try again.",
                            .returnTo = LoginScreen::AccountLogin});
        return;
    }
    SendGameServerLogin(*shard.connection);
    SessionState::Get().gameLogin = true;
}

void EnterWorld(std::string_view characterName, int slot)
{
    LoginUi::Get().ShowWaiting("Entering Avendor...");
    // Building the block also raises and saves the login count, so this runs once for each
    // character chosen.
    SendPacket(BuildSelectCharacterPacket(characterName, MakeLoginBlock(), slot, GetLocalIPAddress()));
    GetGameConnection().AwaitAnswer(GetTimeMs());
    DisplaySettings::Get().allowWindowResize = true;
}

void CreateCharacter(const NewCharacter& character)
{
    ResetUnicodeFont();
    LoginUi::Get().ShowWaiting("Creating character... ");
    // Must come before `MakeLoginBlock`, which copies this setting into the block that the server
    // receives.
    CServerConfigFiles::Get().SetCharacterUsesServerConfig(true);
    LoginBlock block = MakeLoginBlock();
    block.profession = character.profession;
    SendPacket(BuildCreateCharacterPacket(character, block, GetLocalIPAddress()));
    GetGameConnection().AwaitAnswer(GetTimeMs());
}

void EnterGameWorld()
{
    ResetUnicodeFont();
    // Back to the default size, taken from a freshly made `DisplaySettings`. This comes before the
    // config file is loaded, so the size of a character played earlier does not carry over when
    // the file gives none.
    DisplaySettings::Get().gamePlayWindowSize = DisplaySettings().gamePlayWindowSize;
    LoadConfigFile(kConfigFileName, true);
    // Follows the load, so that the audio runs with the settings just read.
    ApplyAudioSettings();
    LoadMacros();

    DisplaySettings::Get().allowWindowResize = true;
    SessionState::Get().inWorld = true;
    ShellUi::Get().OpenGameView();
    GetPlayer().drawZ = GetPlayer().ComputeDrawZ();
    InvalidateWorldView();

    // Null when there is no such window to ask in, and then the partial installation goes
    // unmentioned.
    InstallationQuestionUi* question = InstallationQuestionUi::Find();
    if (question != nullptr && HasSurveyFlag(kSurveyPartialInstall))
        question->ShowPartialInstallation(kPartialInstallationQuestion);
}

void EndSession()
{
    // `active` goes down before the connection closes: `OnGameConnectionLost` shows the lost
    // connection only while it is set, so a deliberate end stays quiet.
    SessionState::Get().active = false;
    SessionState::Get().gameLogin = false;
    CloseGameConnection();
}

void ClearWorld()
{
    // Its end would tell whichever shard comes next that the player has seen the death.
    WorldPresenter::Get().EndDeathFade();
    WorldPresenter::Get().ClearEffects();
    CMultiPlacement::Get().Cancel();
    ReleaseWorldObjects();
    ResetWalkQueue();
    ResetUpdateRange();
}

// Modes that belong to the old world end first, then facet, season and the player's own state go
// back to their starting values. `ClearWorld` alone leaves those untouched, which is why a switch
// between shards uses it and restores them from the record instead.
void ResetWorldState()
{
    CHouseDesign::Get().End();
    CMultiPlacement::Get().Cancel();
    SetActiveFacet(0);
    SetCurrentSeason(0);
    GetPlayer().movementFlags = 0;
    GetPlayer().stats.reset();
    CDataRepository::Get().Clear();
    ClearWorld();
}

// The two copies have to agree. `RunLoopPass` brings the player's serial in line with the
// session's, so one set on the player alone could be overwritten.
void SetPlayerSerial(Serial serial)
{
    SessionState::Get().playerSerial = serial;
    GetPlayer().SetSerial(serial);
}
