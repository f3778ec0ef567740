#include "client2d/shell/client.h"

#include "chat/translation.h"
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
#include "session/desktop/server_config_files.h"
#include "session/game_tick.h"
#include "session/help/help.h"
#include "session/startup/system_survey.h"
#include "settings/display_settings.h"
#include "world/objects/target_mode.h"
#include "world/world_update.h"

namespace {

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

/// The server can give the player another serial at any time.
void RefreshPlayerSerial()
{
    if (const Serial serial = GetPlayerSerial(); serial != 0 && GetPlayer().GetSerial() != serial)
        GetPlayer().SetSerial(serial);
}

} // namespace

Client::Client(std::string_view dataFolder, const DisplayInfo& display, const WindowOpener& openWindow,
               const MixerOpener& openMixer)
    : core_(dataFolder), secondInstance_(display), window_(openWindow(GumpManager::kLoginScreen)),
      mainWindow_(display.size), pacer_(GetTimeMs())
{
    SeedRandom(GetTimeMs());
    LoadCursorArt();
    InitHelp();
    RunSystemSurvey();
    windows_.desktop.macros.pasteClipboard = PasteClipboardText;
    OpenGump<CGameViewGump>();
    CreateGameAreaEdges();
    ShowSplash();
    // A sound server can be slow to answer, so the splash goes first.
    DrawAllGumps();
    core_.audio.Start(openMixer());
}

Client::~Client()
{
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
    RefreshPlayerSerial();
    if (CServerConfigFiles::IsServerConfigMode() && IsInWorld())
        CServerConfigFiles::Get().CheckForChanges(false);

    while (const std::optional<InputEvent> event = window_->PollEvent()) {
        HandleEvent(*event); // NOLINT(bugprone-unchecked-optional-access): the loop's condition checked it.
        if (shellUi_.ExitCode())
            return false;
    }
    if (CCreditsRoll* credits = FindGump<CCreditsRoll>()) {
        credits->Step();
        return true;
    }
    PumpNetwork();
    PumpAudio();
    RunTickIfDue();
    mainWindow_.RunCursorTimer();
    return !shellUi_.ExitCode();
}

void Client::HandleEvent(const InputEvent& event)
{
    core_.input.Apply(event);
    std::visit(EventHandler(), event);
    UpdateSoundFade();
    PollTranslationServer();
}

void Client::RunTickIfDue()
{
    const TickPacer::Due due = pacer_.Advance(GetTimeMs());
    if (due == TickPacer::Due::LateTick && DisplaySettings::Get().frameSkipping)
        GameTick(true);
    if (due != TickPacer::Due::Nothing)
        GameTick(false);
}
