/*
 * Counts presses: 0 is none, 1 a first press, 2 a second one in time. `Press` and `Release` follow
 * the mouse, and `Poll` settles a first press that got no second.
 */
#include "client2d/ui/click_tracker.h"

#include "platform/clock.h"
#include "platform/input.h"

void ClickTracker::Press(Point at)
{
    presses_ = presses_ == 1 && !TimeIsUp() ? 2 : 1;
    if (presses_ == 1)
        firstPress_ = GetTimeMs();
    pressed_ = true;
    pressPoint_ = at;
}

bool ClickTracker::Release()
{
    pressed_ = false;
    if (presses_ != 2)
        return false;
    presses_ = 0;
    return true;
}

bool ClickTracker::Poll()
{
    if (presses_ != 1 || !TimeIsUp())
        return false;
    presses_ = 0;
    // A button still down at this point is a held press, not a click.
    return !pressed_;
}

bool ClickTracker::TimeIsUp() const
{
    return GetTimeMs() - firstPress_ > kDoubleClickTime;
}

bool ClickTracker::HasLeftPressPoint(Point at) const
{
    constexpr int kClickSlack = 4;
    return !Rect::At(pressPoint_, {1, 1}).Grown(kClickSlack).Contains(at);
}
