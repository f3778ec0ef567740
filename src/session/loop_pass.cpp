#include "session/loop_pass.h"

#include "audio/audio_module.h"
#include "audio/sound/sound_effects.h"
#include "chat/translation.h"
#include "net/network.h"
#include "net/session_state.h"
#include "session/desktop/server_config_files.h"
#include "session/game_tick.h"
#include "settings/display_settings.h"
#include "world/objects/world_objects.h"
#include "world/world_update.h"

namespace {

/// The server can give the player another serial at any time.
void RefreshPlayerSerial()
{
    if (const Serial serial = GetPlayerSerial(); serial != 0 && GetPlayer().GetSerial() != serial)
        GetPlayer().SetSerial(serial);
}

/// False when an event ended the program.
bool TakeEvents(Input& input, LoopSide& side)
{
    while (const std::optional<InputEvent> event = side.PollEvent()) {
        input.Apply(*event); // NOLINT(bugprone-unchecked-optional-access): the loop's condition checked it.
        side.HandleEvent(*event);
        UpdateSoundFade();
        PollTranslationServer();
        if (side.IsEnding())
            return false;
    }
    return true;
}

void RunDueTicks(TickDue due)
{
    if (due == TickDue::LateTick && DisplaySettings::Get().frameSkipping)
        GameTick(true);
    if (due != TickDue::Nothing)
        GameTick(false);
}

} // namespace

PassOutcome RunLoopPass(Input& input, LoopSide& side)
{
    if (side.BeginPass())
        RefreshPlayerSerial();
    // Where the server keeps the player's files, what changed goes up every five minutes.
    if (CServerConfigFiles::IsServerConfigMode() && IsInWorld())
        CServerConfigFiles::Get().CheckForChanges(false);
    if (!TakeEvents(input, side))
        return PassOutcome::Ended;
    if (side.TakesRestOfPass())
        return PassOutcome::Taken;
    PumpNetwork();
    PumpAudio();
    RunDueTicks(side.DueTick());
    return PassOutcome::Ran;
}
