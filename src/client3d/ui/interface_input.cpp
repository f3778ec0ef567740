/*
 * Window events become element calls in two stages. Presses, releases, wheel turns and keys reach
 * an element as they arrive, while `MouseMove` merely records the position. `Step` then works out,
 * once per tick, whatever depends on time or movement: overdue single clicks, drags, holds and
 * hover. Both stages share the pointer and drag fields of `Interface()` and the `Press` records,
 * which hold their elements weakly because a handler may close any of them. Methods that call
 * elements finish with `FreeClosedElements`, once the handlers have returned.
 */
#include "client3d/ui/interface_input.h"

#include <cstdlib>

#include "client3d/ui/interface_state.h"
#include "platform/clock.h"
#include "settings/help_settings.h"

namespace {

// `ScreenToLocal` rewrites its arguments in place, so the point is copied out first and the caller
// keeps its screen position.
Point ToLocal(const CElement* element, Point at)
{
    int px = at.x;
    int py = at.y;
    element->ScreenToLocal(px, py);
    return {px, py};
}

ElementEvent DoubleClickEvent(MouseButton button)
{
    switch (button) {
    case MouseButton::Left:
        return ElementEvent::kLeftDoubleClick;
    case MouseButton::Middle:
        return ElementEvent::kMiddleDoubleClick;
    case MouseButton::Right:
        // The right button leaves the switch for the final return, so the function returns a value
        // on every path.
        break;
    }
    return ElementEvent::kRightDoubleClick;
}

void DeliverClick(CElement* element, MouseButton button, Point local)
{
    switch (button) {
    case MouseButton::Left:
        element->OnLeftClick(local.x, local.y);
        break;
    case MouseButton::Middle:
        element->OnMiddleClick(local.x, local.y);
        break;
    case MouseButton::Right:
        element->OnRightClick(local.x, local.y);
        break;
    }
}

void DeliverDoubleClick(CElement* element, MouseButton button, Point local)
{
    switch (button) {
    case MouseButton::Left:
        element->OnLeftDoubleClick(local.x, local.y);
        break;
    case MouseButton::Middle:
        element->OnMiddleDoubleClick(local.x, local.y);
        break;
    case MouseButton::Right:
        element->OnRightDoubleClick(local.x, local.y);
        break;
    }
}

/// The element of a tree that takes the wheel at a local point: one that is shown and enabled, preferring those
/// under the point.
CElement* FindWheelTaker(CElement* element, Point local)
{
    // A hidden, minimized or disabled element rules out its whole subtree, since its children are
    // not looked at.
    if (!element->visible || element->minimized || element->disabledState != 0)
        return nullptr;
    // The element is asked before its children, so a container that accepts the wheel keeps it
    // from a child under the point.
    if (element->AcceptsEvent(ElementEvent::kWheel))
        return element;
    // The first pass looks only into children that contain the point, made relative to each child:
    // local (50, 30) over a child at (40, 10) becomes (10, 20).
    for (CElement* child = element->FirstChild(); child != nullptr; child = child->NextSibling())
        if (Rect::At({child->x, child->y}, {child->GetWidth(), child->GetHeight()}).Contains(local))
            if (CElement* found = FindWheelTaker(child, local - Point{child->x, child->y}))
                return found;
    // The second pass drops the position test, so turning the wheel over a window's bare area can
    // still reach a taker elsewhere in that window.
    for (CElement* child = element->FirstChild(); child != nullptr; child = child->NextSibling())
        if (CElement* found = FindWheelTaker(child, local - Point{child->x, child->y}))
            return found;
    return nullptr;
}

} // namespace

void InterfaceInput::SetModifiers(bool ctrl, bool shift, bool alt)
{
    PointerState& pointer = Interface().pointer;
    pointer.ctrl = ctrl;
    pointer.shift = shift;
    pointer.alt = alt;
}

void InterfaceInput::MouseMove(Point at)
{
    Interface().pointer.mouse = at;
}

void InterfaceInput::ButtonDown(MouseButton button, Point at)
{
    PointerState& pointer = Interface().pointer;
    pointer.mouse = at;
    // The hook runs ahead of the hit test, so the test works on the tree as the hook left it.
    if (const auto& before = Interface().registry.beforeButton)
        before(at);
    // The right button looks through an icon that is being dragged, to what lies beneath it.
    CElement* dragged = Interface().draggedElement;
    CElement* passedOver =
        button == MouseButton::Right && dragged != nullptr && dragged->dragSeesThrough ? dragged : nullptr;
    CElement* element = HitTestInterface(at.x, at.y, passedOver, true, button == MouseButton::Right);
    // `Step` measures a hold from this moment, and drag movement from the point stored beside it.
    const Ticks now = GetTimeMs();
    switch (button) {
    case MouseButton::Left:
        pointer.leftDown = true;
        left_ = {element, at, now};
        leftHeld_ = true;
        if (element != nullptr)
            element->OnLeftDown(ToLocal(element, at).x, ToLocal(element, at).y);
        break;
    case MouseButton::Middle:
        pointer.middleDown = true;
        middle_ = {element, at, now};
        break;
    case MouseButton::Right:
        pointer.rightDown = true;
        right_ = {element, at, now};
        if (element != nullptr)
            element->OnRightDown(ToLocal(element, at).x, ToLocal(element, at).y);
        break;
    }
    FreeClosedElements();
}

// Called by `ButtonUp` for a press and release on the same element. An element that takes no
// double click, or any element while targeting is on, gets its single click at once. Otherwise the
// click is parked, and either a second click turns it into a double or `DeliverLateClicks` sends
// it as a single.
void InterfaceInput::Click(CElement* element, MouseButton button, Point at, bool acceptsDouble)
{
    if (!acceptsDouble || Interface().pointer.targeting) {
        DeliverClick(element, button, ToLocal(element, at));
        return;
    }
    Press& pending = PendingClick(button);
    if (!pending.element) {
        pending = {element, at, GetTimeMs()};
        return;
    }
    // A middle double click belongs to the element of the first click; the others to that of the second.
    CElement* target = button == MouseButton::Middle ? pending.element.Get() : element;
    const Point point = button == MouseButton::Middle ? pending.point : at;
    // Target and point are copied out before this reset, because `pending` refers to the slot
    // itself. With the slot empty, a third click starts a new pair.
    pending = {};
    DeliverDoubleClick(target, button, ToLocal(target, point));
}

// A parked click goes out once strictly more than `kDoubleClickTime` has passed. If its element
// has gone meanwhile, the slot is just emptied and nobody is called.
void InterfaceInput::DeliverLateClicks(Ticks now)
{
    for (const MouseButton button : {MouseButton::Left, MouseButton::Middle, MouseButton::Right}) {
        Press& pending = PendingClick(button);
        if (!pending.element) {
            pending = {};
        } else if (now - pending.time > kDoubleClickTime) {
            // The slot is cleared before the handler runs, so these copies must be taken first.
            const WeakHandle<CElement> element = pending.element;
            const Point at = pending.point;
            pending = {};
            DeliverClick(element.Get(), button, ToLocal(element.Get(), at));
        }
    }
}

void InterfaceInput::ButtonUp(MouseButton button, Point at)
{
    InterfaceState& state = Interface();
    state.pointer.mouse = at;
    if (state.registry.beforeButton)
        state.registry.beforeButton(at);
    if (button == MouseButton::Left) {
        state.pointer.leftDown = false;
        leftHeld_ = false;
        if (CElement* dragged = state.draggedElement) {
            const Point local = ToLocal(dragged, at);
            // `OnLeftUp` may destroy the element, so the end of the drag is reported only if the
            // weak handle still holds it.
            WeakHandle<CElement> handle = dragged;
            dragged->OnLeftUp(local.x, local.y);
            if (handle)
                handle->OnLeftDragEnd();
            state.draggedElement = nullptr;
            FreeClosedElements();
            // Returning here keeps the release that ends a drag from also counting as a click.
            return;
        }
    }
    Press& press = button == MouseButton::Left ? left_ : button == MouseButton::Middle ? middle_ : right_;
    if (button == MouseButton::Middle)
        state.pointer.middleDown = false;
    if (button == MouseButton::Right)
        state.pointer.rightDown = false;
    // The right button's release goes to the element that took its press, wherever the mouse is now.
    if (CElement* pressed = right_.element.Get(); button == MouseButton::Right && pressed != nullptr) {
        const Point local = ToLocal(pressed, at);
        pressed->OnRightUp(local.x, local.y);
    }
    CElement* element = HitTestInterface(at.x, at.y, nullptr, false, button == MouseButton::Right);
    if (element != nullptr) {
        WeakHandle<CElement> handle = element;
        const Point local = ToLocal(element, at);
        switch (button) {
        case MouseButton::Left:
            element->OnLeftUp(local.x, local.y);
            break;
        case MouseButton::Middle:
        case MouseButton::Right:
            break;
        }
        // A click needs press and release on one element: pressing A and releasing over B gives B
        // its `OnLeftUp` but no click. Testing the handle first keeps two emptied handles from
        // matching each other.
        if (handle && handle.Get() == press.element.Get())
            Click(element, button, at, element->AcceptsEvent(DoubleClickEvent(button)));
    }
    // With the press forgotten, a further release without a new press finds no element to match.
    press = {};
    FreeClosedElements();
}

void InterfaceInput::Wheel(int delta, Point at)
{
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling()) {
        const Point local = ToLocal(e, at);
        if (e->HitTest(local.x, local.y, false)) {
            if (CElement* taker = FindWheelTaker(e, local))
                taker->OnWheel(delta);
            // The frontmost window under the mouse ends the search even when nothing in it takes
            // the wheel, so windows behind it do not scroll.
            break;
        }
    }
    FreeClosedElements();
}

bool InterfaceInput::Key(int code)
{
    CElement* focus = Interface().keyboardFocus;
    const bool taken = focus != nullptr && focus->OnKey(code);
    FreeClosedElements();
    return taken;
}

void InterfaceInput::Step()
{
    InterfaceState& state = Interface();
    const Ticks now = GetTimeMs();
    const Point mouse = state.pointer.mouse;

    // Overdue clicks go first, so a click that has waited long enough is delivered before a drag
    // starting in this same step could discard it.
    DeliverLateClicks(now);

    if (state.pointer.leftDown && state.draggedElement == nullptr) {
        CElement* pressed = left_.element.Get();
        const Point moved = mouse - left_.point;
        // Movement must exceed the threshold on one axis: from a press at (100, 100), the mouse at
        // (103, 103) starts nothing, while (104, 100) starts a drag.
        if (pressed && pressed->AcceptsEvent(ElementEvent::kLeftDrag) &&
            (std::abs(moved.x) > kDragThreshold || std::abs(moved.y) > kDragThreshold)) {
            state.draggedElement = pressed;
            state.dragGrab = ToLocal(pressed, left_.point);
            // Counting from the press point makes the first `OnLeftDrag`, later in this same step,
            // cover the distance already moved, (4, 0) in that example.
            state.dragLastMouse = left_.point;
            // A first click still waiting for its double is dropped once the second press turns
            // into a drag.
            PendingClick(MouseButton::Left) = {};
        }
    }
    if (CElement* dragged = state.draggedElement) {
        const Point delta = mouse - state.dragLastMouse;
        if (delta.x != 0 || delta.y != 0) {
            state.dragLastMouse = mouse;
            dragged->OnLeftDrag(state.dragGrab.x, state.dragGrab.y, delta.x, delta.y);
        }
    }

    // Nothing here marks the hold as reported, so `OnLeftHold` repeats on each step while the
    // button stays down, no drag runs and the mouse is still over the pressed element.
    if (leftHeld_ && state.pointer.leftDown && now - left_.time > kDoubleClickTime && state.draggedElement == nullptr) {
        CElement* pressed = left_.element.Get();
        if (pressed && pressed->AcceptsEvent(ElementEvent::kLeftHold) &&
            HitTestInterface(mouse.x, mouse.y, nullptr, true, false) == pressed) {
            const Point local = ToLocal(pressed, left_.point);
            pressed->OnLeftHold(local.x, local.y);
        }
    }

    UpdateHover();
    FreeClosedElements();
}

// Finds the element under the mouse and compares it with the last one. A change sends leave, then
// enter, and restarts the tool tip delay; an unchanged element gets a move only if the mouse
// moved.
void InterfaceInput::UpdateHover()
{
    InterfaceState& state = Interface();
    const Point mouse = state.pointer.mouse;
    CElement* under = HitTestInterface(mouse.x, mouse.y, nullptr, false, true);
    // A see-through icon being dragged would hide what lies beneath it, so the test is repeated
    // with the dragged element passed over.
    if (under != nullptr && under->dragSeesThrough)
        under = HitTestInterface(mouse.x, mouse.y, state.draggedElement, false, false);
    if (under != nullptr && under->overheadText) {
        // Raising the text's window changes the stacking order, so the hit test has to be done
        // again afterwards.
        under->GetRoot()->BringToFront();
        under = HitTestInterface(mouse.x, mouse.y, state.draggedElement, true, false);
    }
    CElement* old = hovered_.Get();
    if (under != old) {
        if (old != nullptr)
            old->OnMouseLeave();
        hovered_ = under;
        hoverSince_ = GetTimeMs();
        toolTipShown_ = false;
        // `OnMouseLeave` of the old element may have closed the new one, hence the check before it
        // is entered.
        if (under != nullptr && !under->IsClosed())
            under->OnMouseEnter();
    } else if (under != nullptr && mouse != lastHoverMouse_) {
        const Point local = ToLocal(under, mouse);
        const Point delta = mouse - lastHoverMouse_;
        under->OnMouseMove(local.x, local.y, delta.x, delta.y);
    }
    lastHoverMouse_ = mouse;
    // The handlers above may have closed the hovered element, so it is read again from its handle.
    if (CElement* current = hovered_.Get(); current != nullptr && !current->IsClosed()) {
        const HelpSettings* settings = HelpSettings::Find();
        const auto delay =
            static_cast<Ticks>(settings != nullptr ? settings->toolTipPreDelay : HelpSettings{}.toolTipPreDelay);
        // The tip shows once per stay on an element: with a delay of 500 and entry at 1000, the
        // first step at 1500 or later shows it.
        if (!toolTipShown_ && GetTimeMs() - hoverSince_ >= delay && hovered_) {
            toolTipShown_ = true;
            hovered_->ShowToolTip();
        }
    }
}
