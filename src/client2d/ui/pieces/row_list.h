// A scrolling column of rows, each of which holds any gumps.
#pragma once

#include "client2d/ui/click_tracker.h"
#include "client2d/ui/controls/scroll_bar.h"

/// Without a click callback it leaves the mouse to the window.
class CRowGump : public CControl {
public:
    CRowGump(Point at, Size size);

    /// Lightens what lies under it.
    bool selected = false;
    GumpAction onClick; ///< On every release that does not end a double click.
    GumpAction onDoubleClick;

    void OnLButtonDown(Point at) override;
    void OnLButtonUp(Point at) override;

protected:
    void Draw(Surface target) override;

private:
    bool TakesClicks() const { return onClick || onDoubleClick; }

    ClickTracker clicks_;
};

/// Has no background. Its scroll bar, on the right, shows only while the rows do not fit.
class CRowListGump : public CControl {
public:
    CRowListGump(Point at, Size size);

    /// The width that is left beside the scroll bar.
    int RowWidth() const;
    CRowGump& AddRow(int height);
    int RowCount() const;
    CRowGump& Row(int index) const;
    /// Keeps the scroll offset, so that a list can be refilled in place; a row may call it from its own callback.
    void ClearRows();
    void Resize(Size size);

    int ScrollOffset() const;
    /// In pixels, kept within the rows.
    void ScrollTo(int offset);
    void ScrollToEnd() { ScrollTo(contentHeight_); }

    void OnMouseWheel(Point at, int notches) override;

    int scrollStep = 18;

private:
    int MaxOffset() const;
    void Arrange();

    CControl& rows_;
    CScrollBarControl& bar_;
    int contentHeight_ = 0;
    int offset_ = 0;
};
