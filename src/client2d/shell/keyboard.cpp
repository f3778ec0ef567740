/*
 * Passes each key down a fixed chain until something takes it. In `OnKeyDown` the accelerators and
 * Tab act without ending the chain; a gump or a macro may end it, and what is left goes to help,
 * paste, the speech line or the focused gump. `HandleCharInput` takes typed characters, among them
 * Escape and the walking codes. Pasting feeds the clipboard through `HandleCharInput`, so pasted
 * text takes the same route as typing.
 */
#include "client2d/shell/keyboard.h"

#include "client2d/shell/commands.h"
#include "client2d/ui/controls/input_control.h"
#include "client2d/ui/gump_input.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/windows/chat/speech_input_line.h"
#include "client2d/windows/game/hud/context_menu_gump.h"
#include "client2d/windows/help/context_help_gump.h"
#include "net/session_state.h"
#include "platform/window.h"
#include "session/macros/macro_runner.h"
#include "settings/play_settings.h"
#include "world/combat/target_cycling.h"
#include "world/housing/design_tools.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"
#include "world/walking/walk_queue.h"
#include "world/war_mode.h"

namespace {

constexpr std::size_t kMaxPasteIntoField = 80;
constexpr std::size_t kMaxPasteIntoSpeech = 240;
constexpr std::size_t kMaxPasteIntoText = 1000;

/// For the codes -1 to -8.
constexpr int kWalkingKeyOctants[] = {7, 0, 1, 6, 2, 5, 4, 3};

/// What we have asked for counts until the server has answered.
bool IsAtWar()
{
    return WarMode::Get().requested.value_or(GetPlayer().warMode);
}

// Without the hold option a press flips war mode, and repeats are ignored or a held key would keep
// flipping it. With the option a press turns war mode on, and the `IsAtWar` test keeps the repeats
// from asking again.
void OnTabDown(const KeyEvent& event)
{
    if (!IsInWorld())
        return;
    if (!PlaySettings::Get().holdTabForCombat && !event.repeat)
        ToggleWarMode();
    else if (PlaySettings::Get().holdTabForCombat && !IsAtWar())
        ToggleWarMode(true);
}

bool IsNavigationKey(Key key)
{
    // The range test relies on the keys from `PageUp` to `Down` having neighbouring values.
    return (key >= Key::PageUp && key <= Key::Down) || key == Key::Insert || key == Key::Delete;
}

// One press undoes one thing: after the context menu is closed, the first case that applies ends
// the function.
void OnEscape()
{
    CloseContextMenu();
    if (CSpeechInputLine::Get().IsInEntryMode())
        return CSpeechInputLine::Get().SetText({});
    if (DesignTools::Get().Tool() != DesignTool::Idle)
        return DesignTools::Get().CancelTool();
    if (IsTargetMode())
        return SendTargetCancel();
    if (!RouteChar(kGumpKeyEscape)) {
        CloseTargetGumps();
    }
}

} // namespace

void OnKeyDown(const KeyEvent& event)
{
    // Repeats are left out, or holding Alt+Enter would keep switching full screen on and off.
    if (const auto command = FindAccelerator(event.key, event.modifiers); command && !event.repeat)
        RunCommand(*command);
    if (event.key == Key::Tab)
        OnTabDown(event);
    // The macro is tried only when no gump took the key.
    if (RouteKeyDown(static_cast<int>(event.key), GetScanCodeOfKey(event.key)) ||
        StartMacroForKey(event.key, event.modifiers))
        return;

    if (event.key == Key::F1 && event.modifiers == KeyModifiers{}) {
        OpenContextHelp();
    } else if (event.key == Key{'V'} && event.modifiers == KeyModifiers{.ctrl = true}) {
        PasteClipboardText();
    } else if (!GumpManager::Get().focus) {
        CSpeechInputLine::Get().OnKey(event);
    } else if (IsNavigationKey(event.key)) {
        // These keys type no character, so the gump gets them as codes above `kGumpKeyBase`.
        RouteChar(static_cast<char16_t>(kGumpKeyBase + static_cast<int>(event.key)));
    }
}

void OnKeyUp(const KeyEvent& event)
{
    if (event.key == Key::Tab && PlaySettings::Get().holdTabForCombat && IsInWorld() && IsAtWar())
        ToggleWarMode(false);
}

void HandleCharInput(char16_t code)
{
    // The code is read as a signed number: 0xFFFF is -1 and gives index 0, octant 7; -8 gives
    // index 7, octant 3. An 'A' gives -66 and is treated as text.
    const int walkingKey = -1 - static_cast<std::int16_t>(code);
    if (walkingKey >= 0 && walkingKey < std::ssize(kWalkingKeyOctants)) {
        if (IsInWorld())
            WalkByKey(kWalkingKeyOctants[walkingKey], false, false);
    } else if (code == kGumpKeyEscape) {
        // A Tab that no gump wants is dropped instead of being typed into the speech line.
        OnEscape();
    } else if (!RouteChar(code) && code != kGumpKeyTab) {
        CSpeechInputLine::Get().OnChar(code);
    }
}

void PasteClipboardText()
{
    CGump* focus = GumpManager::Get().focus.Get();
    const auto* field = focus != nullptr ? focus->As<InputControl>() : nullptr;
    // With no focus the text goes to the speech line, which counts as a single line.
    const bool singleLine = focus == nullptr || (field != nullptr && !field->Options().multiLine);
    const std::size_t limit = focus == nullptr ? kMaxPasteIntoSpeech
                              : singleLine     ? kMaxPasteIntoField
                                               : kMaxPasteIntoText;

    for (const char16_t unit : Window::Get().GetClipboardText().substr(0, limit)) {
        const bool endsLine = unit == '\r' || unit == '\n';
        // Once a line's end has taken the keyboard from a field, the rest would be spoken aloud.
        if ((endsLine && singleLine) || GumpManager::Get().focus.Get() != focus)
            return;
        // The '\r' of a "\r\n" pair is skipped, so a multi-line field gets one Enter for each
        // pair.
        if (unit != '\r')
            HandleCharInput(endsLine ? char16_t{kGumpKeyEnter} : unit);
    }
}
