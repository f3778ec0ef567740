// The 3D program: everything that it owns, in start-up order, its loop, and the shutdown.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/report.h"
#include "client3d/scene/world/macro_actions_3d.h"
#include "client3d/shell/clock_check.h"
#include "client3d/shell/cursor_timer.h"
#include "client3d/shell/exit_handlers.h"
#include "client3d/shell/frame_pacer.h"
#include "client3d/shell/image_textures.h"
#include "client3d/shell/keyboard_walk.h"
#include "client3d/shell/kretd_desktop.h"
#include "client3d/shell/kretd_hooks.h"
#include "client3d/shell/kretd_settings.h"
#include "client3d/shell/managed_image_textures.h"
#include "client3d/shell/opening_splash.h"
#include "client3d/shell/screen_overlays.h"
#include "client3d/shell/visible_buffers.h"
#include "client3d/ui/device_display.h"
#include "client3d/ui/interface_input.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/windows/kretd_windows.h"
#include "platform/clock.h"
#include "platform/frame_host.h"
#include "platform/instance_lock.h"
#include "platform/media/mixer.h"
#include "seam/file_traits.h"
#include "seam/program_traits.h"
#include "seam/shell_ui.h"
#include "settings/setting_watch.h"

struct GameCore;
struct RenderStateCache;
struct RendererState;
class CTextureManager;
class CDefTable;
class CInputGump;
class KretdScene;
class KretdCursor;
class WorldPresenter3D;

/// Why the program will not start: shown in a box, and on standard error.
struct KretdRefusal {
    std::string text;
    std::string caption;
    int exitCode = 1;
};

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
    /// Runs the start-up up to the loop. Throws `KretdRefusal`, or `FatalError` for a missing required file.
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
    const WindowPlacement& Placement() const { return placement_; }
    OpeningSplash& Splash() { return *splash_; }

    /// Renders the scene and its overlays and presents the frame.
    void RenderAndPresent();
    /// Presents a frame with nothing on it: what the screen shows while the world is made ready behind it.
    void PresentBlackFrame();

    /// Starts the renderer again for the window's size or the full screen, as the option `FullScreen` says. Every
    /// device object is let go first and made again after.
    void ApplyDisplayMode();
    /// Switches between the window and the full screen; nothing while the renderer has not started.
    void ToggleFullScreen();
    /// Full screen at the chosen resolution, from windowed or from another resolution.
    void EnterFullScreen();
    /// Back to the window when on the full screen. Whether the full screen was on.
    bool LeaveFullScreen();
    /// Leaves the full screen and opens the address in the browser; when that cannot be done, a box says so.
    bool OpenWebPage(std::string_view address);
    KretdDesktop& Desktop() { return desktop_; }
    const KretdCursor& Cursor() const { return *cursor_; }
    CursorTimer& GetCursorTimer() { return *cursorTimer_; }
    bool IsClosing() const { return closing_; }
    /// True once the window has been closed or an end asked for.
    bool IsQuitting() const { return quitting_ || exiting_; }
    std::optional<KeyMessage> GetLastKeyMessage() const { return lastKey_; }
    /// The tile of the world object that the world's pick finds under a point of the screen; (-1, -1) for none.
    Point GetTileAtScreenPoint3D(Point screen);
    /// Out of the world: the in-world flag goes, and the player's equipment and the world's objects with it.
    void LeaveWorld3D();
    /// Stores the window's inside, each side at least that of 640 x 480 and at most the screen's.
    void SetWindowClientSize3D(int width, int height);
    void SetWindowMaximizable3D(bool on);
    bool IsMaximizable() const { return maximizable_; }
    /// Places and shows the window at the stored place and size, restoring it first when maximized; the renderer
    /// starts again when the size is new. Nothing on the full screen.
    void PlaceWindow3D();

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
    void Step(std::string name);
    void OpenReportLog(std::string_view dataFolder);
    void CheckFirstInstance();
    void CheckSecondInstance();
    void CreateMainWindow();
    void ShowStartScreens();
    /// The renderer for `renderSize_`, and the render-state cache on its device.
    /// In the mode that the settings ask for, or in the window where the system refuses the full screen, which
    /// then turns the option off.
    bool StartDeviceAsSet();
    bool StartDevice(bool fullScreen);
    void StopDevice();
    void StartInterface();
    /// What an option's change does at once in `kretd`, beside what the core does for it.
    void WatchOptions();
    void ReloadTextures();
    /// The colour of the lights and the share of particles, into the renderer.
    void ApplyRenderOptions();
    void DrawInterface3D();
    void LoadCursorImages();
    /// The cursor's type for the mouse's place now.
    void UpdateCursor();
    void DrawCursor(RenderDevice& device);
    void HandleEvent(const InputEvent& event);
    /// In the world the renderer starts again for the window's new inside, at least 640 x 480; elsewhere the window
    /// goes back to its size.
    void OnWindowResized(Size size);
    void OnKeyDown(const KeyEvent& key);
    void OnKeyUp(const KeyEvent& key);
    /// A typed character, or a key for the focus as 0xE000 + the key. Escape answers the server's question with
    /// nothing or cancels the target; a direction key that no element takes walks; F1 opens the help.
    bool HandleKeyInput3D(char16_t unit);
    /// The clipboard's text, character by character, as if typed.
    void PasteClipboardText();
    /// The speech and command line along the bottom; null while none is open.
    CInputGump* CommandLine() const;
    void WireMacroActions();
    /// The ears of the player's model, hidden or shown as Shift+Escape last chose.
    void ShowEarsAsChosen();
    void OnChar(char16_t unit);
    /// The mouse's events, for the interface's elements.
    void PassMouseToInterface(const InputEvent& event);
    void Shutdown();

    // Destroyed last, so that the at-exit handlers run after everything else has gone.
    ExitHandlers atExit_;
    std::vector<std::string> steps_;
    ProgramTraits traits_;
    ProgramFileTraits fileTraits_;
    KretdPlatform platform_;
    std::optional<InstanceLock> reportLock_, windowLock_, gameLock_;
    /// Which of the two copies on the machine this is: 0 for the first.
    int instance_ = 0;
    std::unique_ptr<ReportSink> reportLog_;
    std::string dataFolder_;
    std::unique_ptr<WorldPresenter3D> worldPresenter_;
    std::unique_ptr<GameCore> core_;
    std::unique_ptr<CDefTable> artTable_;
    std::unique_ptr<RenderStateCache> renderStates_;
    std::unique_ptr<RendererState> renderer_;
    std::unique_ptr<CTextureManager> textureManager_;
    /// The particle library, the models and the world's picture; made after the texture manager, gone before it.
    std::unique_ptr<KretdScene> scene_;
    CursorLocks cursorLocks_;
    /// Drawn over every frame once the device exists.
    std::unique_ptr<KretdCursor> cursor_;
    /// Goes before the cursor whose type it chooses.
    std::unique_ptr<CursorTimer> cursorTimer_;
    WindowPlacement placement_;
    KretdDesktop desktop_;
    /// What the macro actions of this program ask of the shell and the command line.
    MacroActions3D macroActions_;
    Size renderSize_;
    ScreenOverlays overlays_;
    ManagedImageTextures managedImages_;
    std::unique_ptr<OpeningSplash> splash_;
    /// What the interface asks of the program.
    class InterfaceSide : public InterfaceHost {
    public:
        explicit InterfaceSide(Kretd& shell) : shell_(shell) {}
        Size ScreenSize() const override { return shell_.renderSize_; }
        Size GameViewSize() const override;
        bool IsQuitting() const override { return shell_.IsQuitting(); }
        std::optional<KeyMessage> GetLastKeyMessage() const override { return shell_.GetLastKeyMessage(); }
        void LeaveWorld3D() override { shell_.LeaveWorld3D(); }
        void SetWindowClientSize3D(int width, int height) override { shell_.SetWindowClientSize3D(width, height); }
        void SetWindowMaximizable3D(bool on) override { shell_.SetWindowMaximizable3D(on); }
        void PlaceWindow3D() override { shell_.PlaceWindow3D(); }
        void ReleaseLeftButton() override;
        Size CursorSize() const override;
        CUnicodeString ClipboardText() const override;
        /// As Ctrl+V does: the keys go the way typed ones go.
        void PasteClipboardText() override { shell_.PasteClipboardText(); }
        void OpenWebPage(std::string_view address) override { shell_.OpenWebPage(address); }
        /// The window's end, which saves the player's files first.
        void Quit() override { shell_.RequestExit(); }

    private:
        Kretd& shell_;
    };
    InterfaceSide interfaceSide_{*this};
    std::unique_ptr<InterfaceState> interface_;
    /// The window's mouse and keys, into the interface.
    InterfaceInput interfaceInput_;
    /// The interface asked for the left button to be let go.
    bool releaseLeftPending_ = false;
    /// Every window through which the core reaches the interface.
    std::unique_ptr<KretdWindows> windows_;
    /// Made on the device that it draws on, and made again with the next one.
    std::unique_ptr<DeviceInterfaceDisplay> interfaceDisplay_;
    std::unique_ptr<VisibleBuffersOnly> visibleBuffers_;
    std::unique_ptr<FramePacer> pacer_;
    ClockCheck clockCheck_{GetSteadyTimeMs(), GetWallTimeMs()};
    std::vector<std::unique_ptr<SettingWatch>> optionWatches_;
    /// Whether the renderer runs on the full screen now, which the option may not say yet.
    bool fullScreenActive_ = false;
    /// The character that a key which started a macro with Alt down types next; it is not typed.
    std::optional<char16_t> macroCharacter_;
    std::optional<int> exitCode_;
    bool exiting_ = false;
    bool quitting_ = false;
    bool maximizable_ = true;
    bool earsHidden_ = false;
    std::optional<KeyMessage> lastKey_;
    KeyboardWalk keyboardWalk_;
    bool cursorImagesLoaded_ = false;
    bool rendererStarted_ = false;
    bool closing_ = false;
    /// The player's files were saved in this pass of the loop, or before a logout that still waits for the server.
    bool savedOnTheWayOut_ = false;
};

/// From the command line to the exit code. `arguments` is without the program's own path.
int RunKretd(const std::vector<std::string>& arguments, const std::function<KretdPlatform()>& makePlatform);
