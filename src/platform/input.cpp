/*
 * Folds each event into the kept state; kinds not named here change nothing.
 */
#include "platform/input.h"

void Input::Apply(const InputEvent& event)
{
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        modifiers = key->modifiers;
    } else if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
        mouse = move->at;
    } else if (const auto* button = std::get_if<MouseButtonEvent>(&event)) {
        mouse = button->at;
        if (button->button != MouseButton::Middle)
            (button->button == MouseButton::Left ? leftDown : rightDown) = button->down;
        // Button events carry no modifiers, so Shift is as the last key event left it.
        if (button->button == MouseButton::Left && !button->down)
            shiftAtRelease = modifiers.shift;
    }
}
