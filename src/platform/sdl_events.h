// Turns SDL's events into the program's input events, for the windows that SDL makes.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <utility>

#include <SDL_events.h>

#include "platform/input.h"

class SdlEventQueue {
public:
    /// `toPicture` turns a position in the window into one in the picture that it shows.
    explicit SdlEventQueue(std::function<Point(int, int)> toPicture) : toPicture_(std::move(toPicture)) {}

    std::optional<InputEvent> Poll();

    /// Set when the window's picture was lost or its size changed; the window clears it once it drew all again.
    bool exposed = true;
    /// Cleared in full screen, where the size follows the screen and no resize is the player's.
    bool reportResizes = true;
    /// Set by a window that keeps its place on the screen; cleared in full screen, where the place is the screen's.
    bool reportMoves = false;

private:
    void Translate(const SDL_Event& event);
    void TranslateWindowEvent(const SDL_WindowEvent& event);
    void TranslateKeyEvent(const SDL_KeyboardEvent& event);
    /// X11 also sends text for Alt+P or Ctrl+1, which would land in the speech line each time a macro is pressed.
    void TranslateText(const SDL_TextInputEvent& event);
    /// While a button is down SDL captures the mouse, so its release arrives even from outside the window.
    void TranslateButtonEvent(const SDL_MouseButtonEvent& event);

    std::function<Point(int, int)> toPicture_;
    std::deque<InputEvent> pending_;
    bool shortcutHeld_ = false;
};
