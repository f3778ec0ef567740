// The 3D program's answers to the core and to its interface: the steps of the game tick, the frame that each tick
// draws, entering the world, the window's events and the way out.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "client3d/shell/cursor_system.h"
#include "client3d/shell/display_mode.h"
#include "client3d/shell/exit_state.h"
#include "client3d/shell/kretd_desktop.h"
#include "client3d/shell/kretd_interface.h"
#include "client3d/shell/kretd_keys.h"
#include "client3d/shell/screen_overlays.h"
#include "client3d/ui/interface_state.h"
#include "platform/frame_host.h"
#include "platform/input.h"
#include "seam/program_traits.h"
#include "seam/shell_ui.h"

struct GameCore;
class KretdScene;

/// The owners that the answers go to. The core and the scene are made during the start-up, after this.
struct KretdShellParts {
    FrameHost& host;
    const ProgramTraits& traits;
    const std::unique_ptr<GameCore>& core;
    const std::unique_ptr<KretdScene>& scene;
    DisplayMode& display;
    CursorSystem& cursor;
    KretdInterface& ui;
    KretdKeys& keys;
    KretdDesktop& desktop;
    ScreenOverlays& overlays;
    ExitState& exit;
};

class KretdShellUi final : public ShellUi, public InterfaceHost {
public:
    explicit KretdShellUi(KretdShellParts parts) : parts_(parts) {}

    /// The program's answer to a window event, after the core's input state has it.
    void HandleEvent(const InputEvent& event);
    /// Renders the scene, the interface and its models, the overlays and the cursor, and presents the frame.
    void RenderAndPresent();
    /// Presents a frame with nothing on it: what the screen shows while the world is made ready behind it.
    void PresentBlackFrame();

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

    // InterfaceHost
    Size ScreenSize() const override { return parts_.display.RenderSize(); }
    Size GameViewSize() const override;
    bool IsQuitting() const override { return parts_.exit.IsQuitting(); }
    std::optional<KeyMessage> GetLastKeyMessage() const override { return parts_.keys.LastKey(); }
    /// Out of the world: the in-world flag goes, and the player's equipment and the world's objects with it.
    void LeaveWorld3D() override;
    void SetWindowClientSize3D(int width, int height) override { parts_.display.SetClientSize({width, height}); }
    void SetWindowMaximizable3D(bool on) override { parts_.display.SetMaximizable(on); }
    void PlaceWindow3D() override { parts_.display.PlaceWindow(); }
    void ReleaseLeftButton() override { parts_.ui.ReleaseLeftButtonLater(); }
    Size CursorSize() const override { return parts_.cursor.ImageSize(); }
    CUnicodeString ClipboardText() const override { return parts_.host.GetClipboardText(); }
    /// As Ctrl+V does: the keys go the way typed ones go.
    void PasteClipboardText() override { parts_.keys.PasteClipboardText(); }
    /// Leaves the full screen and opens the address in the browser; when that cannot be done, a box says so.
    void OpenWebPage(std::string_view address) override;
    /// The window's end, which saves the player's files first.
    void Quit() override { RequestExit(); }

private:
    /// The cursor's type for the mouse's place now.
    void UpdateCursor();
    void DrawCursor(RenderDevice& device);
    bool InWarMode() const;

    KretdShellParts parts_;
};
