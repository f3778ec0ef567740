/*
 * Turns presses, drags and releases into window moves and click reports. A press records the
 * window's position and starts the click tracker; drags move the window and may cancel the click.
 * `Update` polls for a single click, while a release can report a double one.
 */
#include "client2d/ui/window_gump.h"

namespace {

/// A hand that clicks also shakes a little.
constexpr int kClickSlack = 3;

} // namespace

CWindowGump::CWindowGump(Point at, Size size) : CGump(at, size)
{
    hitShape = HitShape::PixelsOrChildren;
}

CWindowGump::CWindowGump(Point at, GumpArtId artId) : CWindowGump(at)
{
    SetArt(artId);
}

void CWindowGump::OnLButtonDown(Point at)
{
    Window().BringToFront(HasFocus());
    clicks_.Press(at);
    positionAtPress_ = Position();
}

void CWindowGump::OnLButtonUp(Point at)
{
    if (!clicks_.IsPressed())
        return;
    // A quick drag may end between two ticks.
    CWindowGump::OnMouseDrag(at);
    if (clicks_.Release())
        OnDoubleClick(clicks_.PressPoint());
}

void CWindowGump::OnRButtonUp(Point)
{
    if (closesOnRightClick)
        Close();
}

void CWindowGump::OnMouseDrag(Point at)
{
    if (!movable || !clicks_.IsPressed() || at == clicks_.PressPoint())
        return;
    // `at` is relative to the window, so moving by the difference puts the pressed point back
    // under the pointer.
    MoveBy(at - clicks_.PressPoint(), true);
    // Compares with the position at the press, not at the last step, so slow drags add up. Three
    // pixels each way still count as a click; the fourth cancels it.
    if (!Rect::At(positionAtPress_, {1, 1}).Grown(kClickSlack).Contains(Position()))
        clicks_.Cancel();
    OnDragged();
}

void CWindowGump::Update()
{
    if (clicks_.Poll())
        OnClick(clicks_.PressPoint());
}

void CWindowGump::OnDoubleClick(Point)
{
    Restore();
}
