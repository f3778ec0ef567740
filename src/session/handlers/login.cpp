// Entering and leaving the world, and what a server asks and grants on the way.

#include <cstdio>

#include <utility>

#include "chat/input_line.h"
#include "data/enabled_features.h"
#include "data/facets.h"
#include "data/language.h"
#include "net/network.h"
#include "net/requests/text_requests.h"
#include "net/requests/world_requests.h"
#include "net/session_state.h"
#include "seam/login_ui.h"
#include "seam/program_traits.h"
#include "seam/shell_ui.h"
#include "session/desktop/server_config_files.h"
#include "session/handlers/handlers.h"
#include "session/login/login_steps.h"
#include "session/login/shard_switching.h"
#include "settings/account_settings.h"
#include "settings/chat_settings.h"
#include "settings/display_settings.h"
#include "settings/settings_in_use.h"
#include "settings/verbose.h"
#include "settings/window_settings.h"
#include "world/combat/target_cycling.h"
#include "world/combat/weapon_abilities.h"
#include "world/map/map_state.h"
#include "world/map/roof_clip.h"
#include "world/objects/direction.h"
#include "world/objects/world_objects.h"
#include "world/party/party.h"
#include "world/properties/property_lists.h"
#include "world/status/skills.h"
#include "world/status/status_record.h"

namespace {

constexpr HueId kConfirmHue = 55;

struct LoginConfirm {
    Serial serial = 0;
    BodyId body = 0;
    TilePos position;
    std::uint8_t direction = 0;
    std::uint8_t facet = 0;
};

/// The map's bounds follow; the facet table knows them better.
LoginConfirm ReadLoginConfirm(ByteReader& packet)
{
    const Serial serial = packet.U32();
    packet.Skip(4);
    return {serial, packet.U16(), {packet.U16(), packet.U16(), packet.I16()}, packet.U8(), packet.U8()};
}

void RecordConfirmedLogin(ShardConnection& shard, const LoginConfirm& confirm)
{
    // The first record is made before a shard is chosen.
    if (shard.shardName.empty())
        shard.shardName = SettingsInUse::Get().shardName;
    ShowSystemMessage(kConfirmHue, kSystemFont, Format("Login confirm on %s", shard.shardName.c_str()));

    shard.player.serial = confirm.serial;
    shard.player.position = confirm.position;
    shard.player.direction = confirm.direction;
    shard.player.facet = confirm.facet;
    shard.connection->loginConfirmed = true;
    if (std::exchange(shard.switchWhenConfirmed, false))
        SwitchToShardConnection(shard);
}

void PlacePlayer(const LoginConfirm& confirm)
{
    ResetWorldState();
    SetPlayerSerial(confirm.serial);
    CPlayerMobile& player = GetPlayer();
    player.warTarget = 0;
    ResetPartyTable();
    InputLine::Get().prompt.reset();
    ResetTargeting();
    ClearCurrentWeaponAbility();
    StatusState::Get().statLocks.reset();
    player.SetGraphic(confirm.body);
    player.direction = confirm.direction & kDirectionMask;
    player.PlaceAt(confirm.position);
    SetMapCenter(confirm.position);
    ComputeRoofClipZ();
}

Size ReadWindowSizeSetting()
{
    Size size;
    const bool valid =
        std::sscanf(DisplaySettings::Get().gamePlayWindowSize.c_str(), "%4dx%4d", &size.width, &size.height) == 2;
    return valid ? size : kSmallGameWindow;
}

void SendIntroduction()
{
    if (WindowSettings::Get().showTips)
        SendPacket(BuildTipRequestPacket(static_cast<std::uint16_t>(WindowSettings::Get().lastTip), true));
    SendPacket(BuildMobileQueryPacket(MobileQuery::Skills, GetPlayerSerial()));
    SendPacket(BuildClientVersionPacket());
    SendPacket(BuildWindowSizePacket(ReadWindowSizeSetting()));
    SendPacket(BuildLanguagePacket(GetLanguageCode()));
    SendPacket(BuildClientFlagsPacket(GetMapFilePresenceMask()));
    if (ProgramTraits::Get().announcesMessenger && ChatSettings::Get().enableMessenger)
        SendPacket(BuildMessengerPacket(GetPlayerSerial()));
}

void HandleLoginConfirmPacket(PacketReader packet)
{
    const LoginConfirm confirm = ReadLoginConfirm(packet);
    ShellUi::Get().SetWindowTitle(AccountSettings::Get().playerName + " (" + SettingsInUse::Get().shardName + ")");
    if (ShardConnection* shard = GetCurrentShardConnection())
        RecordConfirmedLogin(*shard, confirm);
    if (!IsPacketFromGameConnection())
        return;

    PlacePlayer(confirm);
    SessionState::Get().loggedIn = true;
    LoginUi::Get().OnLoginConfirmed();
    ShellUi::Get().OnPlayerPlaced();
    ShowSystemMessage(0, kSystemFont, "Welcome to Kestral Online!");
    SendIntroduction();
    SetOpenSkillsOnUpdate(false);
    ClearPropertyLists();
}

void HandleLoginCompletePacket(PacketReader)
{
    LoginUi::Get().OnLoginComplete(EnterGameWorld);
}

void HandleFeatureFlagsPacket(PacketReader packet)
{
    constexpr unsigned kIsWholeMask = 0x8000;
    const unsigned flags = packet.U16();
    // Older servers know only two features, and number them differently.
    const unsigned fromOlderForm = ((flags & 1) != 0 ? 2 : 0) | ((flags & 2) != 0 ? kFeatureAnimSet1 : 0);
    SetClientFeatureMask((flags & kIsWholeMask) != 0 ? flags & ~kIsWholeMask : fromOlderForm);
    SaveClientFeatureMask();
}

void HandleVersionRequestPacket(PacketReader)
{
    SendReply(BuildClientVersionPacket());
}

void HandleAssistVersionPacket(PacketReader packet)
{
    SendReply(BuildAssistVersionPacket(packet.U32()));
}

void HandleConfigFilePacket(PacketReader packet)
{
    const std::uint8_t kind = packet.U8();
    if (!packet.Ok())
        return;
    ShowVerboseMessage(Format("Got config file packet from server!  File %d.", kind));
    if (CServerConfigFiles::IsServerConfigMode())
        CServerConfigFiles::Get().ReceiveConfigFile(kind, packet.TakeRest());
}

void HandleLogoutReplyPacket(PacketReader)
{
    ShowVerboseMessage("Got Logout OK packet!");
    CServerConfigFiles::Get().SetCharacterUsesServerConfig(false);
    LoginUi::Get().OnLogoutConfirmed(std::exchange(CServerConfigFiles::Get().logoutPending, false));
}

void HandleRaceChangePacket(PacketReader packet)
{
    constexpr int kElf = 2;
    const bool female = packet.U8() != 0;
    const int race = packet.I8();
    if (race < 0)
        LoginUi::Get().CloseRaceChange();
    else if (packet.Ok())
        LoginUi::Get().ShowRaceChange(female, race >= kElf);
}

} // namespace

void RegisterLoginHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(PacketId::LoginConfirm, HandleLoginConfirmPacket);
    dispatcher.Register(PacketId::LoginComplete, HandleLoginCompletePacket);
    dispatcher.Register(PacketId::FeatureFlags, HandleFeatureFlagsPacket);
    dispatcher.Register(PacketId::ClientVersion, HandleVersionRequestPacket);
    dispatcher.Register(PacketId::AssistVersion, HandleAssistVersionPacket);
    dispatcher.Register(PacketId::ConfigFile, HandleConfigFilePacket);
    dispatcher.Register(PacketId::Logout, HandleLogoutReplyPacket);
    dispatcher.Register(ExtendedCommand::RaceChange, HandleRaceChangePacket);
}
