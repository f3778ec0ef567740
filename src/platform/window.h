// The program's one window.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "base/text.h"
#include "platform/input.h"

/// A picture to present: 5-5-5 pixels, row after row, `pitch` pixels apart.
struct FramePixels {
    const Pixel* pixels = nullptr;
    int pitch = 0;
    Size size;
};

/// An interface, so that a test can stand in for the player and the screen.
class Window : public Singleton<Window> {
public:
    virtual ~Window() = default;

    virtual std::optional<InputEvent> PollEvent() = 0;

    /// Shows the `changed` part of the picture. In full screen it is scaled to fit, and so are the mouse positions.
    virtual void Present(FramePixels frame, Rect changed) = 0;

    virtual void SetTitle(std::u16string_view title) = 0;
    virtual Point GetPosition() const = 0;
    virtual void SetPosition(Point position) = 0;
    /// Of the inside, without the desktop's frame.
    virtual void SetSize(Size size) = 0;
    /// A resizable window can be made no smaller than `minimum`.
    virtual void SetResizable(bool resizable, Size minimum) = 0;
    /// False, with the window left as it was, where the system does not make the window fill the screen, as
    /// without a window manager.
    [[nodiscard]] virtual bool SetFullScreen(bool on) = 0;
    virtual bool IsMaximized() const { return false; }
    virtual void Maximize() {}

    virtual CUnicodeString GetClipboardText() const = 0;
};

struct DisplayInfo {
    Size size;
    int bitsPerPixel = 0;
};

/// Keeps the display open for as long as it lives. Each call below opens it for itself unless one is held, and
/// opening it costs tens of milliseconds, so a program holds one from before the first call until it ends.
class DisplayConnection {
public:
    DisplayConnection();
    ~DisplayConnection();
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

    /// A display that could not be opened is a fatal report.
    void Require() const;
    /// False for a display that nobody looks at, such as SDL's dummy driver.
    bool IsSeenBySomeone() const;

private:
    bool open_ = false;
};

/// The desktop's first screen. Without one this is a fatal report.
DisplayInfo GetDisplayInfo();

/// Opens a real window, over which the system's cursor is hidden. Failure is a fatal report.
std::unique_ptr<Window> OpenSystemWindow(Size size);

/// Writes the text to standard error, and the note after it, and, where somebody can see one, waits in a message box
/// that breaks long lines of the text. Texts are UTF-8.
void ShowMessageBox(const std::string& text, const std::string& caption, const std::string& consoleNote = {});
/// The same with the buttons Yes and No. No when nobody can see the box.
bool AskYesNo(const std::string& text, const std::string& caption);
