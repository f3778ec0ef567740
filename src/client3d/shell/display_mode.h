// The window and the full screen that the renderer draws into: its size, its place, and the switch between them.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string_view>

#include "base/geometry.h"
#include "client3d/shell/kretd_desktop.h"
#include "client3d/shell/kretd_settings.h"
#include "platform/input.h"

class FrameHost;
class RenderDevice;

/// What draws on the device, told as the device comes and goes.
struct DisplayHooks {
    /// The device has started at that size: what draws on it takes its pictures onto it.
    std::function<void(RenderDevice& device, Size size)> started;
    /// The device is about to go: what holds its pictures lets go of them.
    std::function<void()> stopping;
    /// The renderer started again at a new size; `change` is the new size less the old.
    std::function<void(Size size, Size change)> resized;
    std::function<Size()> gameViewSize;
    /// A frame with nothing on it, presented.
    std::function<void()> presentBlack;
};

class DisplayMode {
public:
    /// `present` is held while the renderer starts again.
    DisplayMode(FrameHost& host, std::mutex& present, DisplayHooks hooks);

    /// The first device, in the mode that the settings ask for. False when the renderer cannot start.
    bool Start();
    /// Every device object is let go; nothing when the renderer has not started.
    void Stop();
    /// Starts the renderer again for the window's size or the full screen, as the option `FullScreen` says. Throws
    /// `StartRefusal` when it cannot start again.
    void Apply();
    /// Switches between the window and the full screen; nothing while the renderer has not started.
    void ToggleFullScreen();
    /// Full screen at the chosen resolution, from windowed or from another resolution.
    void EnterFullScreen();
    /// Back to the window when on the full screen. Whether the full screen was on.
    bool LeaveFullScreen();
    /// Where the option asks for another mode than the one in use, the renderer starts again in it.
    void FollowFullScreenOption();
    /// In the world the window may be maximized, and takes the place that the desktop file keeps, where it keeps one;
    /// the renderer starts again for it, or for the full screen at the chosen resolution.
    void EnterWorld(const std::optional<DesktopPlacement>& kept);

    /// Stores the window's inside, each side at least that of 640 x 480 and at most the screen's.
    void SetClientSize(Size size);
    void SetMaximizable(bool on);
    /// The window's title: `program`, followed by " - " and `text` unless that is empty, at most 500 characters.
    /// The full screen has no title, and keeps the one that the window had.
    void SetTitle(std::string_view program, std::string_view text);
    /// Places and shows the window at the stored place and size, restoring it first when maximized; the renderer
    /// starts again when the size is new. Nothing on the full screen.
    void PlaceWindow();
    /// Follows the window's moves and sizes. In the world the renderer starts again for the window's new inside, at
    /// least the game view's; elsewhere the window goes back to its size.
    void OnWindowEvent(const InputEvent& event, bool inWorld);

    WindowPlacement& Placement() { return placement_; }
    const WindowPlacement& Placement() const { return placement_; }
    Size RenderSize() const { return renderSize_; }
    /// Whether the renderer runs on the full screen now, which the option may not say yet.
    bool IsFullScreen() const { return fullScreenActive_; }
    bool IsStarted() const { return rendererStarted_; }
    bool IsMaximizable() const { return maximizable_; }

private:
    /// In the mode that the settings ask for, or in the window where the system refuses the full screen, which
    /// then turns the option off.
    bool StartAsSet();
    bool StartDevice(bool fullScreen);
    void OnWindowResized(Size size, bool inWorld);

    FrameHost& host_;
    std::mutex& present_;
    DisplayHooks hooks_;
    WindowPlacement placement_;
    Size renderSize_;
    bool fullScreenActive_ = false;
    bool rendererStarted_ = false;
    bool maximizable_ = true;
};
