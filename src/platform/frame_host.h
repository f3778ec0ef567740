// The window of `kretd` and the renderer that draws into it, as the program sees them. The program's entry hands in
// the one on OpenGL; a test hands in one that records.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/text.h"
#include "platform/input.h"
#include "platform/render_device.h"

class FrameHost {
public:
    virtual ~FrameHost() = default;

    virtual std::optional<InputEvent> PollEvent() = 0;

    /// Makes the device for the window's inside at this size. False, with the reason in `GetFailure`, when the
    /// system gives none. A switch to or from full screen, or a resize that needs a new context, is a stop and a
    /// start: every texture made on the old device is gone, and its owner makes it again.
    virtual bool StartRenderer(Size size, bool fullScreen) = 0;
    /// After a start in full screen: false where the system left the window as it was, as it does without a window
    /// manager. The device then draws into that window.
    virtual bool IsFullScreenGranted() const { return true; }
    /// Releases the device; nothing when none was made.
    virtual void StopRenderer() = 0;
    /// Null while the renderer is stopped.
    virtual RenderDevice* GetDevice() = 0;
    virtual std::string GetFailure() const = 0;

    /// Shows the frame, with the display's swap interval where the driver gives one.
    virtual void PresentFrame() = 0;

    virtual void SetTitle(std::u16string_view title) = 0;
    /// The size of the screen that the window opens on.
    virtual Size GetScreenSize() const = 0;
    /// Whether the system's own cursor shows over the window; a program that draws its own hides it.
    virtual void ShowSystemCursor(bool /*shown*/) {}
    /// The text on the system's clipboard; empty when there is none or it cannot be read.
    virtual CUnicodeString GetClipboardText() const { return {}; }
    /// Whether the window's frame offers to maximize it.
    virtual void SetMaximizable(bool /*on*/) {}
    /// Whether the window fills the screen as its frame's maximize button makes it, which is not full screen.
    virtual bool IsMaximized() const { return false; }
    /// Maximizes the window and shows it.
    virtual void Maximize() {}
    /// Restores a maximized window, then places its inside at that point and size and shows it.
    virtual void PlaceWindow(Point /*position*/, Size /*clientSize*/) {}
};
