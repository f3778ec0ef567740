// The 3D program: everything that it owns, in start-up order, its loop, and the shutdown.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/report.h"
#include "client3d/scene/world/macro_actions_3d.h"
#include "client3d/shell/clock_check.h"
#include "client3d/shell/cursor_system.h"
#include "client3d/shell/display_mode.h"
#include "client3d/shell/exit_handlers.h"
#include "client3d/shell/exit_state.h"
#include "client3d/shell/frame_pacer.h"
#include "client3d/shell/image_textures.h"
#include "client3d/shell/kretd_desktop.h"
#include "client3d/shell/kretd_hooks.h"
#include "client3d/shell/kretd_interface.h"
#include "client3d/shell/kretd_keys.h"
#include "client3d/shell/kretd_shell_ui.h"
#include "client3d/shell/kretd_traits.h"
#include "client3d/shell/managed_image_textures.h"
#include "client3d/shell/opening_splash.h"
#include "client3d/shell/option_watches.h"
#include "client3d/shell/report_log.h"
#include "client3d/shell/screen_overlays.h"
#include "platform/clock.h"
#include "platform/frame_host.h"
#include "platform/media/mixer.h"
#include "seam/file_traits.h"
#include "seam/program_traits.h"
#include "session/loop_pass.h"

struct GameCore;
struct RenderStateCache;
struct RendererState;
class CTextureManager;
class CDefTable;
class KretdScene;
class WorldPresenter3D;

/// What the program's entry hands in.
struct KretdPlatform {
    std::unique_ptr<FrameHost> host;
    /// Null takes them from the texture manager.
    ImageTextures* textures = nullptr;
    std::function<std::shared_ptr<Mixer>()> openMixer;
    int bitsPerPixel = 24;
    KretdHooks hooks;
    /// How long the opening splash stands at least.
    Ticks splashTime = 5000;
    /// Null starts the cursor's timer on a thread of its own.
    CursorTimer::Starter startCursorTimer;
};

class Kretd {
public:
    /// Runs the start-up up to the loop. Throws `StartRefusal`, or `FatalError` for a missing required file.
    Kretd(std::string_view dataFolder, KretdPlatform platform);
    ~Kretd();
    Kretd(const Kretd&) = delete;
    Kretd& operator=(const Kretd&) = delete;

    /// Gives the exit code.
    int Run();
    /// One pass of the loop: input, network, one tick and its frame. False once the program is to end.
    bool RunPass();

    /// The start-up and shutdown steps so far, by name, for the report and the tests.
    const std::vector<std::string>& Steps() const { return steps_; }
    ExitHandlers& AtExit() { return atExit_; }
    const WindowPlacement& Placement() const { return display_.Placement(); }

    /// Switches between the window and the full screen; nothing while the renderer has not started.
    void ToggleFullScreen() { display_.ToggleFullScreen(); }
    const KretdCursor& Cursor() const { return cursor_.Cursor(); }
    CursorTimer& GetCursorTimer() { return cursor_.Timer(); }
    bool IsClosing() const { return exit_.closing; }
    /// The tile of the world object that the world's pick finds under a point of the screen; (-1, -1) for none.
    Point GetTileAtScreenPoint3D(Point screen);
    bool IsMaximizable() const { return display_.IsMaximizable(); }
    /// What the core and the interface ask of the program.
    KretdShellUi& Ui() { return shellUi_; }

private:
    // The start-up's steps, in order.
    void Step(std::string name);
    void StartReportLog(std::string_view dataFolder);
    void CheckFirstInstance();
    void StartCore(std::string_view dataFolder);
    void StartArtTable();
    void Start3DSystems();
    void CheckSecondInstance();
    void CreateMainWindow();
    void ShowStartScreens();
    void LoadWorldTextures();
    void StartInterface();
    KretdShellAnswers MakeShellAnswers();
    void WireMacroActions();
    void Shutdown();

    DisplayHooks MakeDisplayHooks();
    /// Where the pictures come from: the entry's, or the texture manager's.
    ImageTextures& Images();

    /// What the core's pass asks of this program, and the loop's pacing.
    class LoopShell : public LoopSide {
    public:
        explicit LoopShell(Kretd& shell) : shell_(shell) {}
        /// The pacing starts with the first pass.
        void StartPacing(Ticks now) { pacer_.emplace(now); }
        /// What is left of the frame's time.
        void Wait();
        /// The clocks are compared, and the player's serial looked at when they were.
        bool BeginPass() override;
        std::optional<InputEvent> PollEvent() override { return shell_.platform_.host->PollEvent(); }
        void HandleEvent(const InputEvent& event) override { shell_.shellUi_.HandleEvent(event); }
        bool IsEnding() const override { return shell_.exit_.code.has_value(); }
        /// Every pass ticks, and every tick draws.
        TickDue DueTick() override { return TickDue::Tick; }

    private:
        Kretd& shell_;
        ClockCheck clocks_{GetSteadyTimeMs(), GetWallTimeMs()};
        std::optional<FramePacer> pacer_;
    };

    // Destroyed last, so that the at-exit handlers run after everything else has gone.
    ExitHandlers atExit_;
    std::vector<std::string> steps_;
    ProgramTraits traits_;
    ProgramFileTraits fileTraits_;
    KretdPlatform platform_;
    KretdShellUi shellUi_{
        {*platform_.host, traits_, core_, scene_, display_, cursor_, interface_, keys_, desktop_, overlays_, exit_}};
    InstanceChecks instances_{kKretdInstanceMarks};
    ReportLog reportLog_;
    std::string dataFolder_;
    std::unique_ptr<WorldPresenter3D> worldPresenter_;
    std::unique_ptr<GameCore> core_;
    std::unique_ptr<CDefTable> artTable_;
    std::unique_ptr<RenderStateCache> renderStates_;
    std::unique_ptr<RendererState> renderer_;
    std::unique_ptr<CTextureManager> textureManager_;
    /// The particle library, the models and the world's picture; made after the texture manager, gone before it.
    std::unique_ptr<KretdScene> scene_;
    /// Drawn over every frame once the device exists.
    CursorSystem cursor_{platform_.startCursorTimer};
    DisplayMode display_{*platform_.host, cursor_.Locks().present, MakeDisplayHooks()};
    KretdDesktop desktop_;
    /// What the macro actions of this program ask of the shell and the command line.
    MacroActions3D macroActions_;
    ScreenOverlays overlays_;
    ManagedImageTextures managedImages_;
    std::unique_ptr<OpeningSplash> splash_;
    KretdInterface interface_;
    KretdKeys keys_{platform_.hooks, *platform_.host, interface_, [this] { display_.ToggleFullScreen(); }};
    std::unique_ptr<OptionWatches> options_;
    ExitState exit_;
    LoopShell loop_{*this};
};

/// From the command line to the exit code. `arguments` is without the program's own path.
int RunKretd(const std::vector<std::string>& arguments, const std::function<KretdPlatform()>& makePlatform);
