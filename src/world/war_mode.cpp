/*
 * Sends the wish for war or peace to the server, and changes the player's mode only when the
 * server's answer arrives.
 */
#include "world/war_mode.h"

#include "net/requests/world_requests.h"
#include "seam/status_ui.h"
#include "world/objects/world_objects.h"

void ToggleWarMode(std::optional<bool> war)
{
    CPlayerMobile& player = GetPlayer();
    if (player.IsDead())
        SendPacket(BuildDeathScreenReply(DeathScreenReply::WarModeToggled));

    WarMode& mode = WarMode::Get();
    // Without a value this negates the confirmed mode, not the pending request, so two quick
    // toggles ask for the same thing.
    mode.requested = war.value_or(!player.warMode);
    SendPacket(BuildWarModeRequest(*mode.requested, mode.extraBytes));
    player.warTarget = 0;
}

void ApplyServerWarMode(bool war)
{
    if (WarMode::Get().requested == war)
        WarMode::Get().requested.reset();

    CPlayerMobile& player = GetPlayer();
    player.warMode = war;
    player.RefreshInGrid();
    StatusUi::Get().RefreshStatusWindows(player.GetSerial());
}
