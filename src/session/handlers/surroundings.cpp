// What the server decides about the player's surroundings: the season, the update range and forced steps.
#include "audio/sound/sound_effects.h"
#include "net/session_state.h"
#include "net/shard_connection.h"
#include "session/handlers/handlers.h"
#include "settings/world_view_settings.h"
#include "world/map/map_state.h"
#include "world/map/roof_clip.h"
#include "world/objects/season.h"
#include "world/objects/world_objects.h"
#include "world/update_range.h"
#include "world/walking/walk_queue.h"
#include "world/world_update.h"

namespace {

constexpr int kDesolationSound = 581;

// With desolation switched off in the settings, a request for it gives back GetSeason(), so
// HandleSeasonPacket finds no change and leaves the world alone. A number above kDesolation is
// taken as spring.
int ChooseSeason(int asked)
{
    if (asked == kDesolation && !WorldViewSettings::Get().desolation)
        return GetSeason();
    return asked <= kDesolation ? asked : kSpring;
}

/// Land and statics take the art of the season as they are loaded.
void ReloadWorld(CPlayerMobile& player)
{
    // Kept before the reset, because the player and then the map centre are both put back at it.
    // The roof clip is computed last, once the centre is set.
    const TilePos position = player.Position();
    ResetWorldView();
    player.PlaceAt(position);
    SetMapCenter(position);
    ComputeRoofClipZ();
}

void HandleSeasonPacket(PacketReader packet)
{
    const int season = ChooseSeason(packet.U8());
    const bool withSound = packet.U8() != 0;

    // Only a packet with the sound flag ends desolation.
    const bool desolate = GetCurrentSeason() == kDesolation;
    if (!IsPacketFromGameConnection()) {
        std::uint8_t& saved = GetCurrentShardConnection()->player.season;
        // The season in force now decides first, not the one in this record: while it is not
        // desolation, the season is saved. While it is, the record changes only if it holds
        // desolation too and the packet has the sound flag.
        if (!desolate || (saved == kDesolation && withSound))
            saved = static_cast<std::uint8_t>(season);
        return;
    }
    // A request for the season that GetSeason() already gives ends here too, which spares a reload
    // of the world.
    if ((desolate && !withSound) || season == GetSeason())
        return;

    SetCurrentSeason(season);
    CPlayerMobile& player = GetPlayer();
    if (player.IsInWorld())
        ReloadWorld(player);
    if (season == kDesolation && IsInWorld())
        PlaySoundAt(kDesolationSound, player.Position());
}

void HandleUpdateRangePacket(PacketReader packet)
{
    ApplyServerUpdateRange(packet.U8(), true);
}

void HandleServerStepPacket(PacketReader packet)
{
    ApplyServerStep(packet.U8());
}

} // namespace

void RegisterSurroundingsHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(PacketId::Season, HandleSeasonPacket);
    dispatcher.Register(PacketId::UpdateRange, HandleUpdateRangePacket);
    dispatcher.Register(PacketId::ServerStep, HandleServerStepPacket);
}
