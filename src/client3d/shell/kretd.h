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
#include "seam/shell_ui.h"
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

class Kretd : public ShellUi {
public:
    /// Runs the start-up up to the loop. Throws `StartRefusal`, or `FatalError` for a missing required file.
    Kretd(std::string_view dataFolder, KretdPlatform platform);
    ~Kretd() override;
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
    /// Leaves the full screen and opens the address in the browser; when that cannot be done, a box says so.
    bool OpenWebPage(std::string_view address);
    KretdDesktop& Desktop() { return desktop_; }
    const KretdCursor& Cursor() const { return cursor_.Cursor(); }
    CursorTimer& GetCursorTimer() { return cursor_.Timer(); }
    bool IsClosing() const { return exit_.closing; }
    /// True once the window has been closed or an end asked for.
    bool IsQuitting() const { return exit_.IsQuitting(); }
    /// The tile of the world object that the world's pick finds under a point of the screen; (-1, -1) for none.
    Point GetTileAtScreenPoint3D(Point screen);
    /// Out of the world: the in-world flag goes, and the player's equipment and the world's objects with it.
    void LeaveWorld3D();
    bool IsMaximizable() const { return display_.IsMaximizable(); }

    // ShellUi
    void AdvanceAnimations() override;
    void ProcessMouse() override;
    void UpdateGumps() override;
    void DrawFrame() override;
    void SetWindowTitle(std::string_view text) override;
    void OnTargetModeChanged(bool on) override;
    void OnPlayerPlaced() override;
    void OpenGameView() override;
    void SaveDesktop() override;
    void RequestExit() override;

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
    /// Renders the scene and its overlays and presents the frame.
    void RenderAndPresent();
    /// Presents a frame with nothing on it: what the screen shows while the world is made ready behind it.
    void PresentBlackFrame();
    /// The cursor's type for the mouse's place now.
    void UpdateCursor();
    void DrawCursor(RenderDevice& device);
    /// The program's answer to a window event, after the core's input state has it.
    void HandleEvent(const InputEvent& event);
    void OnClose();

    /// What the interface asks of the program.
    class InterfaceSide : public InterfaceHost {
    public:
        explicit InterfaceSide(Kretd& shell) : shell_(shell) {}
        Size ScreenSize() const override { return shell_.display_.RenderSize(); }
        Size GameViewSize() const override;
        bool IsQuitting() const override { return shell_.IsQuitting(); }
        std::optional<KeyMessage> GetLastKeyMessage() const override { return shell_.keys_.LastKey(); }
        void LeaveWorld3D() override { shell_.LeaveWorld3D(); }
        void SetWindowClientSize3D(int width, int height) override { shell_.display_.SetClientSize({width, height}); }
        void SetWindowMaximizable3D(bool on) override { shell_.display_.SetMaximizable(on); }
        void PlaceWindow3D() override { shell_.display_.PlaceWindow(); }
        void ReleaseLeftButton() override { shell_.interface_.ReleaseLeftButtonLater(); }
        Size CursorSize() const override { return shell_.cursor_.ImageSize(); }
        CUnicodeString ClipboardText() const override;
        /// As Ctrl+V does: the keys go the way typed ones go.
        void PasteClipboardText() override { shell_.keys_.PasteClipboardText(); }
        void OpenWebPage(std::string_view address) override { shell_.OpenWebPage(address); }
        /// The window's end, which saves the player's files first.
        void Quit() override { shell_.RequestExit(); }

    private:
        Kretd& shell_;
    };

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
        void HandleEvent(const InputEvent& event) override { shell_.HandleEvent(event); }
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
    InterfaceSide interfaceSide_{*this};
    KretdInterface interface_;
    KretdKeys keys_{platform_.hooks, *platform_.host, interface_, [this] { display_.ToggleFullScreen(); }};
    std::unique_ptr<OptionWatches> options_;
    ExitState exit_;
    LoopShell loop_{*this};
};

/// From the command line to the exit code. `arguments` is without the program's own path.
int RunKretd(const std::vector<std::string>& arguments, const std::function<KretdPlatform()>& makePlatform);
