/*
 * Builds the 2D program, runs its loop and takes it down. Run repeats RunPass, which lets the
 * core's RunLoopPass call back into LoopShell for events, the credits roll and the tick, and then
 * runs the cursor timer. ClientShellUi holds the exit code, and once that is set the loop ends.
 */
#include "client2d/shell/client.h"

#include "client2d/shell/commands.h"
#include "client2d/shell/first_screens.h"
#include "client2d/shell/keyboard.h"
#include "client2d/shell/mouse.h"
#include "client2d/ui/gump_screen.h"
#include "client2d/windows/game/view/game_area_edges.h"
#include "client2d/windows/game/view/game_view.h"
#include "client2d/windows/login/credits_roll.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "session/help/help.h"
#include "session/startup/system_survey.h"
#include "world/objects/target_mode.h"
#include "world/world_update.h"

namespace {

// std::visit needs an overload for each kind of event, so the empty ones must stay, and a new kind
// does not compile until it is handled here.
struct EventHandler {
    void operator()(const KeyEvent& event) const { event.down ? OnKeyDown(event) : OnKeyUp(event); }
    void operator()(const CharEvent& event) const { HandleCharInput(event.unit); }
    void operator()(const MouseMoveEvent&) const {} // `Input` has the place, and the frame acts on it.
    void operator()(const MouseButtonEvent& event) const { OnMouseButton(event); }
    void operator()(const WheelEvent& event) const { OnMouseWheel(event.steps); }
    void operator()(const ResizeEvent& event) const { MainWindow::Get().OnResized(event.size); }
    void operator()(const MoveEvent&) const {} // The window does not report its place.
    void operator()(const CloseEvent&) const { RunCommand(WindowCommand::Close); }

    void operator()(const FocusEvent& event) const
    {
        if (event.gained && IsTargetMode())
            SetCursorType(kTargetCursor);
    }
};

InstanceChecks CheckSecondInstance(const DisplayInfo& display)
{
    InstanceChecks checks(kClientInstanceMarks);
    checks.CheckSecondInstance(display.bitsPerPixel);
    return checks;
}

} // namespace

// The members are built in the order in which the class declares them, whatever the order of this
// list. The core thus loads the data before the instance check, and the window opens after it;
// moving a declaration would change the start-up.
Client::Client(std::string_view dataFolder, const DisplayInfo& display, const WindowOpener& openWindow,
               const MixerOpener& openMixer)
    : core_(dataFolder), secondInstance_(CheckSecondInstance(display)), window_(openWindow(GumpManager::kLoginScreen)),
      mainWindow_(display.size), windows_(MakeWindowFamilies({.pasteClipboard = PasteClipboardText})),
      pacer_(GetTimeMs())
{
    SeedRandom(GetTimeMs());
    LoadCursorArt();
    InitHelp();
    RunSystemSurvey();
    OpenGump<CGameViewGump>();
    CreateGameAreaEdges();
    ShowSplash();
    // A sound server can be slow to answer, so the splash goes first.
    DrawAllGumps();
    core_.audio.Start(openMixer());
}

Client::~Client()
{
    // This body runs before the members are destroyed, so the connection and the world's objects
    // go while the window, the gumps and the core still exist.
    SessionState::Get().shuttingDown = true;
    ShutdownNetwork();
    ReleaseWorldObjects();
}

int Client::Run()
{
    while (RunPass()) {
    }
    return shellUi_.ExitCode().value_or(0);
}

bool Client::RunPass()
{
    switch (RunLoopPass(core_.input, loopShell_)) {
    case PassOutcome::Ended:
        return false;
    case PassOutcome::Taken:
        return true;
    case PassOutcome::Ran:
        break;
    }
    mainWindow_.RunCursorTimer();
    return !shellUi_.ExitCode();
}

void Client::LoopShell::HandleEvent(const InputEvent& event)
{
    std::visit(EventHandler(), event);
}

bool Client::LoopShell::TakesRestOfPass()
{
    CCreditsRoll* credits = FindGump<CCreditsRoll>();
    if (credits != nullptr)
        credits->Step();
    // True also for the step in which the roll closes, as the pointer was taken before it.
    return credits != nullptr;
}

TickDue Client::LoopShell::DueTick()
{
    return client_.pacer_.Advance(GetTimeMs());
}
