/*
 * Turns presses on the arrows or the track and drags of the thumb into `onArrow` and `onScroll`.
 * The owner does the scrolling and reports where it stands through `SetThumbPosition`.
 */
#include "client2d/ui/controls/scroll_bar.h"

CScrollBarControl::CScrollBarControl(Point at, int height)
    : up_(Add<CButtonGump>(
          {}, kScrollUpArts, [this] { Notify(onArrow, false); }, ButtonKind::Repeat)),
      down_(Add<CButtonGump>(
          {}, kScrollDownArts, [this] { Notify(onArrow, true); }, ButtonKind::Repeat)),
      thumb_(Add<CThumbGump>({}, Axis::Vertical, 0, kScrollThumbArt))
{
    thumb_.onScroll = [this](int position, int range) { Notify(onScroll, position, range); };
    SetBounds(at, height);
}

int CScrollBarControl::BarWidth()
{
    return GetGumpArtSize(kScrollDownArts.up).width;
}

int CScrollBarControl::MinimumHeight()
{
    return GetGumpArtSize(kScrollUpArts.up).height + GetGumpArtSize(kScrollThumbArt).height +
           GetGumpArtSize(kScrollDownArts.up).height;
}

void CScrollBarControl::SetBounds(Point at, int height)
{
    SetTiledArt(true, kScrollTrackArt, at, height);
    down_.MoveTo({0, height - down_.Height()});
    // The track lies between the arrows: it starts below the upper one and ends where the lower
    // one begins.
    thumb_.SetTrack({0, up_.Height()}, height - down_.Height());
}

void CScrollBarControl::SetThumbPosition(int position, int range)
{
    thumb_.SetPosition(position, range == 0 ? 1 : range);
}

void CScrollBarControl::OnLButtonDown(Point at)
{
    // A press on the track works the arrow on that side of the thumb. The point is shifted into
    // the arrow's own coordinates, and the arrow is remembered so that the release and the idle
    // ticks reach it too.
    pressed_ = at.y < thumb_.Position().y ? &up_ : &down_;
    pressed_->OnLButtonDown(at - pressed_->Position());
}

void CScrollBarControl::OnLButtonUp(Point at)
{
    if (pressed_ != nullptr)
        pressed_->OnLButtonUp(at - pressed_->Position());
    pressed_ = nullptr;
}

void CScrollBarControl::OnIdle()
{
    if (pressed_ != nullptr)
        pressed_->OnIdle();
}
