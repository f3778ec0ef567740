/*
 * Moves a thumb along one axis of its track and converts between pixels and the owner's units.
 * Dragging reports pixels through `onScroll`, whereas `SetPosition` moves the thumb silently, so
 * the two cannot set each other off.
 */
#include "client2d/ui/controls/thumb.h"

CThumbGump::CThumbGump(Point at, Axis axis, int trackEnd, GumpArtId artId) : CHoverGump(at, artId), axis_(axis)
{
    hitShape = HitShape::Rectangle;
    SetTrack(at, trackEnd);
}

void CThumbGump::SetTrack(Point start, int trackEnd)
{
    start_ = start;
    // A thumb 25 pixels long on a track from 20 to 180 can travel 135. A track that is too short
    // gives 0 and pins it at the start.
    range_ = std::max(trackEnd - Along({Width(), Height()}) - Along(start), 0);
    MoveTo(start);
}

void CThumbGump::MoveToOffset(int offset)
{
    offset = std::clamp(offset, 0, range_);
    MoveTo(start_ + (axis_ == Axis::Vertical ? Point{0, offset} : Point{offset, 0}));
}

void CThumbGump::SetPosition(int position, int range)
{
    // The extra pixel offsets the rounding down: with a travel of 9, position 1 of 2 gives 5, and
    // 2 of 2 gives 10, cut to 9.
    const std::int64_t offset = range == 0 ? 0 : std::int64_t{range_ + 1} * position / range;
    MoveToOffset(static_cast<int>(std::clamp<std::int64_t>(offset, 0, range_)));
}

void CThumbGump::Paint(Surface canvas)
{
    DrawGumpArt(canvas, {}, hovered_ && hoverArt != 0 ? hoverArt : Art());
}

void CThumbGump::OnLButtonDown(Point at)
{
    dragging_ = true;
    grabbed_ = at;
}

void CThumbGump::OnMouseDrag(Point at)
{
    if (!dragging_)
        return;
    // The point is relative to the thumb, which moves along, so its distance from the grabbed spot
    // is the step still to make.
    MoveToOffset(Offset() + Along(at - grabbed_));
    Notify(onScroll, Offset(), range_);
}

void CThumbGump::OnLButtonUp(Point at)
{
    // A quick drag may end between two ticks.
    OnMouseDrag(at);
    dragging_ = false;
    Notify(onScrollEnd, Offset(), range_);
}
