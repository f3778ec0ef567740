// Tells single clicks, double clicks and held presses apart.
#pragma once

#include "base/geometry.h"
#include "base/ids.h"

class ClickTracker {
public:
    void Press(Point at);
    /// True when this ends a double click.
    bool Release();
    /// Call it every tick. True, once, when a click has gone without a second one for the double-click time.
    bool Poll();
    /// Forgets the click so far: the mouse left, or the press became a drag.
    void Cancel() { presses_ = 0; }

    bool IsPressed() const { return pressed_; }
    /// A first press that may still become a click, a double click or a held press.
    bool IsPending() const { return presses_ == 1; }
    Point PressPoint() const { return pressPoint_; }
    /// Further than a clicking hand shakes.
    bool HasLeftPressPoint(Point at) const;

private:
    bool TimeIsUp() const;

    int presses_ = 0;
    bool pressed_ = false;
    Ticks firstPress_ = 0;
    Point pressPoint_;
};
