/*
 * Turns press, move and release into a drag or a double click for the classes built on it.
 * OnLButtonDown notes the spot, OnMouseDrag moves the thing by it and OnLButtonUp reports the end;
 * without a press the last two do nothing.
 */
#include "client2d/windows/mahjong/icon_gump.h"

CIconGump::CIconGump(Point at, Size size) : CGump(at, size)
{
    hitShape = HitShape::Rectangle;
    closable = false;
}

void CIconGump::OnLButtonDown(Point at)
{
    if (!MayMove())
        return;
    Window().BringToFront();
    BringToFront();
    clicks_.Press(ToParent(at));
    grabbed_ = at;
    dragged_ = false;
}

void CIconGump::OnMouseDrag(Point at)
{
    if (!clicks_.IsPressed() || !MayMove())
        return;
    const Point mouse = ToParent(at);
    dragged_ |= mouse != clicks_.PressPoint();
    if (!dragged_)
        return;
    // Moving away from the press point rules out a double click.
    if (clicks_.HasLeftPressPoint(mouse))
        clicks_.Cancel();
    BringToFront(true);
    // Held at (5, 5) with the mouse at (100, 80), it goes to (95, 75).
    DragTo(mouse - grabbed_);
}

void CIconGump::OnLButtonUp(Point at)
{
    if (!clicks_.IsPressed())
        return;
    // A quick drag may end between two ticks.
    OnMouseDrag(at);
    const bool isDoubleClick = clicks_.Release();
    OnReleased(dragged_);
    if (isDoubleClick)
        OnDoubleClick();
}
