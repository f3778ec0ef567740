// Stands in for the screen and for the player's hands.
#pragma once

#include <deque>

#include "pixels/surface.h"
#include "platform/window.h"

struct FakeWindow final : Window {
    explicit FakeWindow(Size initialSize) : size(initialSize) {}

    std::optional<InputEvent> PollEvent() override;
    /// Takes only the part that is said to have changed, as a real screen does.
    void Present(FramePixels frame, Rect changed) override;
    void SetTitle(std::u16string_view text) override { title = text; }
    Point GetPosition() const override { return position; }
    void SetPosition(Point at) override { position = at; }
    void SetSize(Size inside) override { size = inside; }
    void SetResizable(bool on, Size) override { resizable = on; }
    bool SetFullScreen(bool on) override
    {
        if (on && !grantsFullScreen)
            return false;
        fullScreen = on;
        return true;
    }
    bool IsMaximized() const override { return maximized; }
    void Maximize() override { maximized = true; }
    CUnicodeString GetClipboardText() const override { return clipboard; }

    std::deque<InputEvent> events;
    PixelBuffer screen;
    CUnicodeString title;
    CUnicodeString clipboard;
    Point position;
    Size size;
    bool resizable = false;
    bool fullScreen = false;
    bool maximized = false;
    /// Off, as without a window manager: the window stays as it is.
    bool grantsFullScreen = true;
};
