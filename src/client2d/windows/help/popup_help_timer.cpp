/*
 * Drives popup help as a small state machine that UpdatePopupHelp advances by at most one handler
 * per call. An object under the mouse leads from Idle to Resting, a long enough rest to Asked, and
 * an open popup or a timeout to Showing, from where it returns to Idle. Enter restarts the clock
 * and notes the mouse position at each change.
 */
#include "client2d/windows/help/popup_help_timer.h"

#include "client2d/ui/gump_manager.h"
#include "client2d/windows/help/popup_help.h"
#include "data/language.h"
#include "net/requests/world_requests.h"
#include "platform/clock.h"
#include "settings/help_settings.h"
#include "world/objects/world_objects.h"

namespace {

using State = PopupHelpTimer::State;

constexpr Ticks kAnswerTimeout = 2000;

void Enter(PopupHelpTimer& timer, State state)
{
    timer.state = state;
    timer.since = GetTimeMs();
    timer.restingAt = GetCursorPosition();
}

void WatchForObject(PopupHelpTimer& timer)
{
    // The object stays remembered after its help, so returning to it from empty ground does not
    // ask again.
    if (const Serial object = GetObjectUnderMouse(); object != 0 && object != timer.object) {
        timer.object = object;
        Enter(timer, State::Resting);
    }
}

void WaitForRest(PopupHelpTimer& timer)
{
    const HelpSettings& settings = HelpSettings::Get();
    // Any movement restarts the delay. With a delay of 500, a rest begun at 10000 and disturbed at
    // 10300 asks at 10800 at the earliest.
    if (GetCursorPosition() != timer.restingAt) {
        // The mouse may have gone on to something else, which is then what the player wants explained.
        timer.object = GetObjectUnderMouse();
        Enter(timer, timer.object != 0 ? State::Resting : State::Idle);
    } else if (GetTimeMs() - timer.since >= static_cast<Ticks>(settings.popupHelpPreDelay)) {
        if (settings.popupHelpEnabled && FindObjectBySerial(timer.object) != nullptr)
            SendPacket(BuildPopupHelpRequest(timer.object, GetLanguageCode()));
        // Entered even when no request went out; the timeout then leads on through Showing to
        // Idle.
        Enter(timer, State::Asked);
    }
}

void KeepOrClose(PopupHelpTimer& timer, CGump* window)
{
    const HelpSettings& settings = HelpSettings::Get();
    // Persistent help holds the timer in Showing until its window is gone, so no other object is
    // watched meanwhile.
    if (window == nullptr || !settings.popupHelpPersistant)
        Enter(timer, State::Idle);
    if (window == nullptr)
        return;
    const CGump* capture = GumpManager::Get().capture.Get();
    // Sticky help is exempt, since it may open away from the mouse. A capture inside the window
    // keeps it open while a drag takes the mouse outside.
    if (!settings.popupHelpSticky && !window->ScreenRect().Contains(GetCursorPosition()) &&
        (capture == nullptr || !capture->IsWithin(*window)))
        window->Close();
}

} // namespace

Serial GetObjectUnderMouse()
{
    CGump* gump = GumpAtPoint(GetCursorPosition());
    return gump != nullptr ? gump->ObjectAtPoint(gump->ScreenToLocal(GetCursorPosition())) : 0;
}

void UpdatePopupHelp()
{
    PopupHelpTimer& timer = PopupHelpTimer::Get();
    CGump* window = FindGump<CBorderedTextWindow>();
    switch (timer.state) {
    case State::Idle:
        WatchForObject(timer);
        break;
    case State::Resting:
        WaitForRest(timer);
        break;
    case State::Asked:
        if (window != nullptr || GetTimeMs() - timer.since >= kAnswerTimeout)
            Enter(timer, State::Showing);
        break;
    case State::Showing:
        KeepOrClose(timer, window);
        break;
    }
}
