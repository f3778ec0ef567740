/*
 * Runs one tick of the game by asking, group by group, whether its period has passed since it last
 * ran. Logic covers walking, the world, macros and requests to the server; the frame group covers
 * the mouse, the interface and the game clock. The program's traits decide which groups run, in
 * what order, and at which of three points the frame is drawn.
 */
#include "session/game_tick.h"

#include "audio/music/music.h"
#include "audio/sound/sound_effects.h"
#include "chat/speech_queue.h"
#include "net/network.h"
#include "net/tick_clock.h"
#include "platform/clock.h"
#include "seam/program_traits.h"
#include "seam/shell_ui.h"
#include "seam/world_presenter.h"
#include "session/desktop/desktop.h"
#include "session/macros/macro_runner.h"
#include "settings/display_settings.h"
#include "world/combat/target_cycling.h"
#include "world/combat/weapon_abilities.h"
#include "world/game_clock.h"
#include "world/objects/overhead_texts.h"
#include "world/properties/property_lists.h"
#include "world/status/timers.h"
#include "world/update_range.h"
#include "world/walking/path_walker.h"
#include "world/walking/walk_driver.h"
#include "world/weather.h"
#include "world/world_update.h"

namespace {

constexpr Ticks kTimerPeriod = 500;
constexpr Ticks kLogicPeriod = 76;
constexpr Ticks kFramePeriod = 33;
constexpr Ticks kClockPeriod = 1000;

/// When the period has passed, the next one starts now.
bool IsDue(Ticks& lastRun, Ticks period)
{
    if (GetElapsedTicks(GetTickTimeMs(), lastRun) < period)
        return false;
    // Lost time is not made up: with a period of 76 and a last run at 1,000, a run at 1,100 puts
    // the next at 1,176, not 1,152.
    lastRun = GetTickTimeMs();
    return true;
}

void RunLogicGroup(const ProgramTraits& traits)
{
    DecaySpokenAmount();
    ProcessSpeechQueue();
    StepAlongPath();
    UpdateMusic();
    UpdateSoundFade();
    UpdateWalking();
    UpdateWorld();
    WorldPresenter::Get().StepLight();
    UpdateWeather();
    StepMacro();
    UpdateUpdateRange();
    TargetCyclingStep();
    UpdateWeaponAbilities();
    if (!traits.requestsPropertiesEveryTick)
        ProcessPropertyRequests();
    SendKeepAlive();
    ProcessObjectRequestQueue();
}

void RunFrameGroup(TickSchedule& schedule, const ProgramTraits& traits)
{
    // Asked once and kept, because `IsDue` restarts the period and a second call would say no. The
    // clock advances before the windows update, and the texts age after them.
    const bool newSecond = IsDue(schedule.clockSecond, kClockPeriod);
    if (newSecond)
        AdvanceGameClock();
    ShellUi::Get().ProcessMouse();
    // Without a timer group, the countdowns are kept current as the interface updates.
    if (!traits.runsTimerGroup)
        CTimerManager::Get().CheckTimers(GetTickTimeSeconds());
    ShellUi::Get().UpdateGumps();
    if (newSecond)
        AgePendingTexts();
}

} // namespace

void GameTick(bool skipDrawing)
{
    // The time is taken once per tick, so the groups all measure their periods against the same
    // moment.
    TickClock::Get().tickTimeMs = GetTimeMs();
    TickClock::Get().tickTimeSeconds = GetWallTimeSeconds();

    TickSchedule& schedule = TickSchedule::Get();
    ShellUi& shell = ShellUi::Get();
    const ProgramTraits& traits = ProgramTraits::Get();
    // At most one drawing point applies in a tick: after the logic group, after the frame group,
    // or at the very end when the program draws every tick.
    const bool drawWithLogic = DisplaySettings::Get().reduceFramerate && !traits.drawsEveryTick;
    const bool drawWithFrameGroup = !drawWithLogic && !traits.drawsEveryTick;

    if (traits.runsTimerGroup && IsDue(schedule.timers, kTimerPeriod))
        CTimerManager::Get().CheckTimers(GetTickTimeSeconds());

    // Called from exactly one of two places below, before or after logic and animation, as
    // `runsFrameGroupFirst` says.
    const auto frameGroup = [&] {
        if (IsDue(schedule.frame, kFramePeriod)) {
            RunFrameGroup(schedule, traits);
            if (!skipDrawing && drawWithFrameGroup)
                shell.DrawFrame();
        }
    };
    if (traits.runsFrameGroupFirst)
        frameGroup();

    if (IsDue(schedule.logic, kLogicPeriod)) {
        RunLogicGroup(traits);
        if (!skipDrawing && drawWithLogic)
            shell.DrawFrame();
    } else if (VideoPresenterUi* video = VideoPresenterUi::Find(); video != nullptr && !traits.drawsEveryTick) {
        video->PresentVideo();
    }

    if (IsDue(schedule.animation, traits.animationPeriod))
        shell.AdvanceAnimations();

    if (!traits.runsFrameGroupFirst)
        frameGroup();

    // The logic group makes this call when the trait is off, so no tick makes it twice.
    if (traits.requestsPropertiesEveryTick)
        ProcessPropertyRequests();

    if (!skipDrawing && traits.drawsEveryTick)
        shell.DrawFrame();
}
