/*
 * Decides which gump hears of each mouse and keyboard event, using the manager's weak handles for
 * capture, hover and focus. A press picks a target and captures it, the following drags and the
 * release go to that captor, and keys go to the focus. Handlers may close gumps or move the
 * capture, so the handles are read again after such calls.
 */
#include "client2d/ui/gump_input.h"

#include "client2d/ui/gump_manager.h"
#include "platform/input.h"

namespace {

using MouseHandler = void (CGump::*)(Point);

CGump* FindTarget(Point at, BarkHits barks)
{
    CGump* captor = GumpManager::Get().capture.Get();
    return captor != nullptr ? captor : GumpAtPoint(at, nullptr, barks);
}

CGump* Press(Point at, BarkHits barks, MouseHandler handler)
{
    CGump* target = FindTarget(at, barks);
    // The capture is set before the handler runs, so that the handler can pass it on or end it. A
    // press on nothing clears it.
    SetMouseCaptureGump(target);
    if (target != nullptr)
        (target->*handler)(target->ScreenToLocal(at));
    return target;
}

void Release(Point at, bool otherButtonDown, MouseHandler handler)
{
    WeakHandle<CGump>& capture = GumpManager::Get().capture;
    CGump* captor = capture.Get();
    if (captor == nullptr)
        return;
    (captor->*handler)(captor->ScreenToLocal(at));
    // `capture` refers to the manager's own handle, so this sees what the handler did to it. With
    // both buttons down, letting go of the right one keeps the capture until the left one comes
    // up.
    if (capture == captor && !captor->holdsCapture && !otherButtonDown)
        capture = {};
}

void Hover(Point at)
{
    WeakHandle<CGump>& hovered = GumpManager::Get().hovered;
    CGump* left = hovered.Get();
    // The new gump is stored before the old one hears that the mouse left, so a leave handler
    // already finds the new state.
    hovered = GumpAtPoint(at);
    if (left != nullptr && hovered != left)
        left->OnMouseLeave();
    // Each of these calls may close it.
    if (hovered)
        hovered->OnMouseOver(hovered->ScreenToLocal(at));
    if (hovered)
        hovered->OnIdle();
}

} // namespace

CGump* RouteLeftDown(Point at)
{
    return Press(at, BarkHits::Clickable, &CGump::OnLButtonDown);
}

CGump* RouteRightDown(Point at)
{
    return Press(at, BarkHits::EquipmentInfo, &CGump::OnRButtonDown);
}

void RouteLeftUp(Point at)
{
    Release(at, Input::Get().rightDown, &CGump::OnLButtonUp);
}

void RouteRightUp(Point at)
{
    Release(at, Input::Get().leftDown, &CGump::OnRButtonUp);
    // Runs after the captor's own handler and looks for the front-most match by rectangle, whether
    // or not that window had the capture.
    if (CGump* over = FindGumpIf<CGump>(
            [at](const CGump& window) { return window.closesOnRightRelease && window.ScreenRect().Contains(at); }))
        over->Close();
}

void RouteMouseWheel(Point at, int notches)
{
    CGump* target = FindTarget(at, BarkHits::EquipmentInfo);
    if (target == nullptr)
        return;
    // A gump that is being pressed must still hear of the release.
    if (!target->holdsCapture && !Input::Get().leftDown && !Input::Get().rightDown)
        SetMouseCaptureGump(nullptr);
    target->OnMouseWheel(target->ScreenToLocal(at), notches);
}

void RouteMouseTick(Point at)
{
    // A reference, not a copy: the drag and the hover may end the capture, and the last test must
    // notice.
    const WeakHandle<CGump>& capture = GumpManager::Get().capture;
    if (capture)
        capture->OnMouseDrag(capture->ScreenToLocal(at));
    Hover(at);
    if (capture)
        capture->OnIdle();
}

bool RouteChar(char16_t code)
{
    CGump* focus = GumpManager::Get().focus.Get();
    // A focused gump counts as taking the character whatever it does with it, while `RouteKeyDown`
    // passes on the gump's own answer.
    if (focus != nullptr)
        focus->OnChar(code);
    return focus != nullptr;
}

bool RouteKeyDown(int virtualKey, int scanCode)
{
    CGump* focus = GumpManager::Get().focus.Get();
    return focus != nullptr && focus->OnKeyDown(virtualKey, scanCode);
}

void CarryWithMouse(CGump& window)
{
    // With the cursor at (300, 200) and a local centre of (50, 40), the window is sent to (250,
    // 160). The move must come first, because the press below is converted with the window's new
    // place.
    window.MoveTo(GetCursorPosition() - window.LocalRect().Center(), true);
    SetMouseCaptureGump(&window);
    window.OnLButtonDown(window.ScreenToLocal(GetCursorPosition()));
}
