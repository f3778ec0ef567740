/*
 * Scrolls a list of child rows by moving and hiding them. Adding, removing and scrolling all end
 * in ScrollTo, which clamps the first visible index, places the rows and updates the arrows, so
 * callers may pass an index out of range.
 */
#include "client2d/windows/options/scrolling_column.h"

#include <algorithm>

CScrollingColumn::CScrollingColumn(Point at, Size size, Point upArrow, Point downArrow)
    : CControl(at, size), up_(Add<CButtonGump>(
                              upArrow, ButtonArts{2435, 2435, 2436}, [this] { ScrollUp(); }, ButtonKind::Repeat)),
      down_(Add<CButtonGump>(
          downArrow, ButtonArts{2437, 2437, 2438}, [this] { ScrollDown(); }, ButtonKind::Repeat))
{
    opaque = false;
    hitShape = HitShape::Rectangle;
    up_.visible = down_.visible = false;
}

int CScrollingColumn::IndexOf(const CGump& row) const
{
    return static_cast<int>(std::find(rows_.begin(), rows_.end(), &row) - rows_.begin());
}

void CScrollingColumn::AppendRow(CGump& row)
{
    rows_.push_back(&row);
    ScrollTo(firstVisible_);
}

void CScrollingColumn::RemoveRow(CGump& row)
{
    // The row leaves the list before it closes, so ScrollTo no longer touches it.
    std::erase(rows_, &row);
    row.Close();
    ScrollTo(firstVisible_);
}

void CScrollingColumn::RemoveAllRows()
{
    while (!rows_.empty())
        RemoveRow(*rows_.back());
}

void CScrollingColumn::ScrollIntoView(const CGump& row)
{
    const int index = IndexOf(row);
    ScrollTo(std::min(firstVisible_, index));
    // The index test ends the loop even if the row is taller than the column and stays hidden.
    while (!row.visible && firstVisible_ < index)
        ScrollDown();
}

void CScrollingColumn::ScrollTo(int firstVisible)
{
    // With no rows the upper bound is -1, which the outer max lifts to 0.
    firstVisible_ = std::max(std::min(firstVisible, RowCount() - 1), 0);
    for (int index = 0; index < RowCount(); ++index) {
        CGump& row = *rows_[index];
        row.MoveTo(RowPosition(index - firstVisible_));
        row.visible = index >= firstVisible_ && row.Position().y + row.Height() <= Height();
    }
    up_.visible = firstVisible_ > 0;
    down_.visible = firstVisible_ + 1 < RowCount();
    Redraw();
}
