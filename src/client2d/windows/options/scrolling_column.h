// The base of the options window's lists: a column of equal rows, scrolled row by row with two arrows or the wheel.
#pragma once

#include "client2d/ui/controls/button.h"
#include "client2d/ui/controls/control.h"

class CScrollingColumn : public CControl {
public:
    void ScrollUp() { ScrollTo(firstVisible_ - 1); }
    void ScrollDown() { ScrollTo(firstVisible_ + 1); }
    void OnMouseWheel(Point, int notches) override { notches > 0 ? ScrollUp() : ScrollDown(); }

    GumpAction onChanged; ///< The player has edited a row.

protected:
    CScrollingColumn(Point at, Size size, Point upArrow, Point downArrow);

    /// Where the row goes that is the given number of rows below the first visible one.
    virtual Point RowPosition(int line) const = 0;

    int RowCount() const { return static_cast<int>(rows_.size()); }
    int FirstVisible() const { return firstVisible_; }
    int IndexOf(const CGump& row) const;

    template <class T>
    T& RowAt(int index) const
    {
        return static_cast<T&>(*rows_[index]);
    }

    /// Makes a child the last row.
    void AppendRow(CGump& row);
    /// A row may call these from its own handler.
    void RemoveRow(CGump& row);
    void RemoveAllRows();
    void ScrollIntoView(const CGump& row);

private:
    void ScrollTo(int firstVisible);

    std::vector<CGump*> rows_;
    int firstVisible_ = 0;
    CButtonGump& up_;
    CButtonGump& down_;
};
