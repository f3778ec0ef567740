// What the player does with the window, as events, and the state of keyboard and mouse that follows from them.
#pragma once

#include <variant>

#include "base/geometry.h"
#include "base/ids.h"
#include "base/singleton.h"
#include "platform/keys.h"

constexpr Ticks kDoubleClickTime = 500;

enum class MouseButton { Left, Right, Middle };

struct KeyEvent {
    Key key = Key::None;
    KeyModifiers modifiers;
    bool down = true;
    bool repeat = false;
};

/// A typed character. Backspace, Tab, Enter and Escape come as characters too, after their `KeyEvent`.
struct CharEvent {
    char16_t unit = 0;
};

struct MouseMoveEvent {
    Point at;
};

struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool down = true;
    Point at;
};

/// Positive steps turn away from the player.
struct WheelEvent {
    int steps = 0;
};

struct ResizeEvent {
    Size size;
};

/// The window was moved: where its inside now begins on the screen.
struct MoveEvent {
    Point position;
};

struct FocusEvent {
    bool gained = true;
};

/// The player, or the system, asks the window to close.
struct CloseEvent {};

using InputEvent = std::variant<KeyEvent, CharEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, ResizeEvent,
                                MoveEvent, FocusEvent, CloseEvent>;

/// The state as of the event being handled. A test may set it directly.
struct Input : Singleton<Input> {
    Point mouse; ///< The cursor's hotspot, in the window's picture.
    bool leftDown = false;
    bool rightDown = false;
    KeyModifiers modifiers;
    bool shiftAtRelease = false; ///< Of the left button. A single click acts later, when Shift may be up again.

    void Apply(const InputEvent& event);
};
