// Turns the window's mouse and key events into element calls by the interface's event contract: presses and
// releases, clicks and double clicks, drags, holds, the wheel, enter, leave, move and hover, and keys to the focus.
// The shell feeds it events and calls `Step` once per input tick; every coordinate an element gets is its own.
#pragma once

#include <array>

#include "base/geometry.h"
#include "base/ids.h"
#include "base/weak_handle.h"
#include "client3d/ui/element.h"
#include "platform/input.h"

class InterfaceInput {
public:
    static constexpr Ticks kDoubleClickTime = ::kDoubleClickTime;
    static constexpr int kDragThreshold = 3;
    static constexpr int kWheelNotch = 120;

    void MouseMove(Point at);
    void ButtonDown(MouseButton button, Point at);
    void ButtonUp(MouseButton button, Point at);
    /// In units of 120 per notch.
    void Wheel(int delta, Point at);
    /// A UTF-16 character or `CElement::kSpecialKey` plus a virtual-key code; true when the focus took it.
    bool Key(int code);
    void SetModifiers(bool ctrl, bool shift, bool alt);

    /// The per-tick mouse step: late single clicks, drag start and steps, holds, hover and the tool tip.
    void Step();

    CElement* HoveredElement() const { return hovered_.Get(); }
    /// The element whose single click of that button waits for a second one, or none.
    CElement* PendingClickElement(MouseButton button) const
    {
        return pendingClicks_[static_cast<std::size_t>(button)].element.Get();
    }

private:
    struct Press {
        WeakHandle<CElement> element;
        Point point;
        Ticks time = 0;
    };

    void Click(CElement* element, MouseButton button, Point at, bool acceptsDouble);
    void DeliverLateClicks(Ticks now);
    void UpdateHover();
    Press& PendingClick(MouseButton button) { return pendingClicks_[static_cast<std::size_t>(button)]; }

    Press left_;
    Press middle_;
    Press right_;
    /// One single click per button waits for its double.
    std::array<Press, 3> pendingClicks_;
    WeakHandle<CElement> hovered_;
    Ticks hoverSince_ = 0;
    bool toolTipShown_ = false;
    Point lastHoverMouse_;
    bool leftHeld_ = false;
};
