/*
 * Stacks rows in a clipped inner control and shifts them by a pixel offset. Arrows, thumb and
 * mouse wheel all end in `ScrollTo`, which limits the offset and calls `Arrange` to place the rows
 * and update the bar. Rows track their own presses and report clicks through callbacks.
 */
#include "client2d/ui/pieces/row_list.h"

#include <stdexcept>

#include "pixels/colour.h"

CRowGump::CRowGump(Point at, Size size) : CControl(at, size)
{
    opaque = false;
    hitShape = HitShape::Rectangle;
}

void CRowGump::OnLButtonDown(Point at)
{
    if (!TakesClicks())
        return CControl::OnLButtonDown(at);
    Window().BringToFront();
    clicks_.Press(at);
}

void CRowGump::OnLButtonUp(Point at)
{
    if (!clicks_.IsPressed())
        return CControl::OnLButtonUp(at);
    // `Release` stands first so that it runs on each tracked release. A double click on a row
    // without `onDoubleClick` goes to `onClick`.
    Notify(clicks_.Release() && onDoubleClick ? onDoubleClick : onClick);
}

void CRowGump::Draw(Surface target)
{
    if (!selected)
        return;
    const Rect area = target.Clip().Intersect(LocalRect());
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            target.Set({x, y}, BlendHalf(target.Get({x, y}), kWhite));
}

CRowListGump::CRowListGump(Point at, Size size) : CControl(at), rows_(Add<CControl>()), bar_(Add<CScrollBarControl>())
{
    opaque = rows_.opaque = false;
    hitShape = rows_.hitShape = HitShape::Rectangle;
    rows_.clipsChildren = true;
    bar_.onArrow = [this](bool down) { ScrollTo(ScrollOffset() + (down ? scrollStep : -scrollStep)); };
    bar_.onScroll = [this](int position, int range) {
        // The thumb's range need not equal the list's: position 30 of 60 with 200 pixels to scroll
        // gives 100. The check keeps out a division by zero.
        if (range > 0)
            ScrollTo(position * MaxOffset() / range);
    };
    Resize(size);
}

int CRowListGump::RowWidth() const
{
    return Width() - CScrollBarControl::BarWidth();
}

CRowGump& CRowListGump::AddRow(int height)
{
    CRowGump& row = rows_.Add<CRowGump>({}, Size{RowWidth(), height});
    contentHeight_ += height;
    Arrange();
    return row;
}

int CRowListGump::RowCount() const
{
    return static_cast<int>(rows_.Children().size());
}

CRowGump& CRowListGump::Row(int index) const
{
    CRowGump* row = rows_.Children().at(index)->As<CRowGump>();
    if (row == nullptr)
        throw std::out_of_range("row list: not a row");
    return *row;
}

void CRowListGump::ClearRows()
{
    // Fixes the offset now shown before the content height drops to 0. `offset_` then survives the
    // empty list, and rows added later bring the view back to it.
    offset_ = ScrollOffset();
    rows_.CloseChildren();
    contentHeight_ = 0;
    Arrange();
}

void CRowListGump::Resize(Size size)
{
    SetSize(size);
    rows_.SetSize({RowWidth(), size.height});
    bar_.SetBounds({RowWidth(), 0}, size.height);
    for (const auto& row : rows_.Children())
        row->SetSize({RowWidth(), row->Height()});
    Arrange();
}

int CRowListGump::MaxOffset() const
{
    return std::max(contentHeight_ - Height(), 0);
}

int CRowListGump::ScrollOffset() const
{
    // Limits the result without changing `offset_`: in a list 150 high with a stored offset of
    // 120, 200 pixels of rows allow 50, and 270 allow the full 120 again.
    return std::min(offset_, MaxOffset());
}

void CRowListGump::ScrollTo(int offset)
{
    offset_ = std::clamp(offset, 0, MaxOffset());
    Arrange();
}

void CRowListGump::OnMouseWheel(Point, int notches)
{
    ScrollTo(ScrollOffset() - notches * scrollStep);
}

void CRowListGump::Arrange()
{
    int y = -ScrollOffset();
    for (const auto& row : rows_.Children()) {
        if (row->Position().y != y)
            row->MoveTo({0, y});
        y += row->Height();
    }
    bar_.visible = MaxOffset() > 0;
    bar_.SetThumbPosition(ScrollOffset(), MaxOffset());
}
