/*
 * Ties window commands to the functions that carry them out, and key chords to window commands.
 * Both are constant tables searched from the front, so a new command needs a row in `kCommands`
 * and, for a shortcut, one in `kAccelerators`. `RunCommand` tests the world condition itself, so a
 * row only carries a flag for it.
 */
#include "client2d/shell/commands.h"

#include "client2d/ui/gump_registry.h"
#include "client2d/ui/main_window.h"
#include "client2d/windows/window_kinds.h"
#include "net/requests/text_requests.h"
#include "net/session_state.h"
#include "seam/shell_ui.h"
#include "session/login/logout.h"
#include "settings/options.h"
#include "world/magic/spellbook.h"
#include "world/war_mode.h"

namespace {

struct Accelerator {
    Key key;
    KeyModifiers modifiers;
    WindowCommand command;
};

constexpr Accelerator kAccelerators[] = {
    {Key{'F'}, {.ctrl = true, .shift = true}, WindowCommand::ToggleFootsteps},
    {Key::Enter, {.alt = true}, WindowCommand::ToggleFullScreen},
};

// In the world the way out goes through `QuitClient`; outside it the shell is simply asked to end.
void Close()
{
    if (IsInWorld())
        QuitClient();
    else
        ShellUi::Get().RequestExit();
}

void Toggle(std::string_view option)
{
    SetOnOffOption(option, !GetOnOffOption(option));
}

struct CommandRow {
    WindowCommand command;
    bool needsWorld;
    void (*run)();
};

constexpr CommandRow kCommands[] = {
    {WindowCommand::Close, false, Close},
    {WindowCommand::OpenOptions, true, [] { OpenGumpByArt(0, kOptionsGumpArt); }},
    {WindowCommand::ToggleMusic, false, [] { Toggle("Music"); }},
    {WindowCommand::ToggleSound, false, [] { Toggle("Sound"); }},
    {WindowCommand::ToggleFullScreen, false, [] { SetFullScreenMode(!MainWindow::Get().IsFullScreen()); }},
    {WindowCommand::ToggleWarMode, true, [] { ToggleWarMode(); }},
    {WindowCommand::OpenSpellbook, true, [] { OpenSpellbookOfType(SpellbookType{1}); }},
    {WindowCommand::OpenRadar, true, [] { OpenGumpByArt(0, kSmallRadarGumpArt); }},
    {WindowCommand::ToggleObscenityFilter, false, [] { Toggle("ObscenityFilter"); }},
    {WindowCommand::RequestHelp, false, [] { SendPacket(BuildHelpRequestPacket("")); }},
    {WindowCommand::ToggleFootsteps, false, [] { Toggle("Footsteps"); }},
};

} // namespace

void RunCommand(WindowCommand command)
{
    const auto* row = std::ranges::find(kCommands, command, &CommandRow::command);
    // A command without a row does nothing, like one that needs the world while the player is
    // outside it.
    if (row != std::end(kCommands) && (!row->needsWorld || IsInWorld()))
        row->run();
}

std::optional<WindowCommand> FindAccelerator(Key key, KeyModifiers modifiers)
{
    for (const Accelerator& accelerator : kAccelerators) {
        // The modifiers must match exactly: Alt+Enter with Ctrl held as well finds nothing.
        if (accelerator.key == key && accelerator.modifiers == modifiers)
            return accelerator.command;
    }
    return std::nullopt;
}
