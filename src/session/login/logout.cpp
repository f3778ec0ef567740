/*
 * Ends a session, either to leave the program or to go back to the main menu. Both exits first
 * pass through `SaveBeforeLeaving`, which may stop them until the server has answered; the same
 * exit is then called again and runs to its end. `logoutRequested` in `CServerConfigFiles` is what
 * tells the second call from the first.
 */
#include "session/login/logout.h"

#include <utility>

#include "chat/staff_chat.h"
#include "data/enabled_features.h"
#include "net/network.h"
#include "net/requests/login_requests.h"
#include "net/session_state.h"
#include "net/staff_chat_socket.h"
#include "seam/login_ui.h"
#include "seam/shell_ui.h"
#include "session/desktop/server_config_files.h"
#include "session/login/login_steps.h"
#include "settings/account_settings.h"
#include "settings/settings_in_use.h"
#include "world/objects/target_mode.h"

namespace {

constexpr MessageId kSavingSettingsMessage = 1043327;

/// False when the server has been asked to take the files, and its answer has to be waited for.
bool SaveBeforeLeaving(bool quit)
{
    CServerConfigFiles& files = CServerConfigFiles::Get();
    // The windows have closed since the first call: saving again would store an empty desktop.
    if (std::exchange(files.logoutRequested, false)) {
        files.logoutPending = false;
        SetServerConfigMode(false);
        return true;
    }
    ShellUi::Get().SaveDesktop();
    // The upload needs a character in the world and an open connection. Without them, or when the
    // files are not kept by the server, the exit goes on at once.
    if (!CServerConfigFiles::IsServerConfigMode() || !IsInWorld() || !IsGameConnectionOpen())
        return true;
    files.CheckForChanges(true);
    files.logoutRequested = true;
    // Keeps which exit was asked for: true for quitting, false for the login screen.
    files.logoutPending = quit;
    SendPacket(BuildLogoutPacket(true));
    LoginUi::Get().ShowSavingSettings(kSavingSettingsMessage);
    return false;
}

} // namespace

void QuitClient()
{
    if (!SaveBeforeLeaving(true))
        return;
    DisconnectFromServers();
    SessionState::Get().inWorld = false;
    ShellUi::Get().RequestExit();
}

void ReturnToLoginScreen()
{
    if (!SaveBeforeLeaving(false))
        return;
    DisconnectFromServers();
    LeaveTargetMode();
    ReturnToFirstScreen();
    ResetWorldState();
}

void DisconnectFromServers()
{
    // Loops over a copy, because `RemoveShardConnection` changes the list. The copied pointers
    // also keep each record alive until its turn is over.
    for (const std::shared_ptr<ShardConnection>& shard : std::vector(Network::Get().shards)) {
        shard->connection->QueuePacket(BuildDisconnectNotice());
        // The notice is only queued so far, and has to be sent before the connection is removed.
        shard->connection->FlushAll();
        RemoveShardConnection(*shard);
    }
    SessionState::Get().loggedIn = false;
    EndSession();
}

void ReturnToFirstScreen()
{
    ShellUi::Get().SetWindowTitle("");
    CGMSSock::Get().Close();
    ClearMessageStore();
    ClearAddressBook();
    LoginUi::Get().CloseWaiting();
    LoginUi::Get().ShowMainMenu();
    SessionState::Get().inWorld = false;
    SettingsInUse::Get().shardName.clear();
    AccountSettings::Get().playerName.clear();
}
