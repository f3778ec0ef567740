// One page of a `PageEditor`, to be read or written on.
#pragma once

#include "client2d/ui/controls/control.h"
#include "client2d/ui/gump_font.h"
#include "world/documents/page_editor.h"

/// The pages of text in that font.
PageShape MakePageShape(GumpFont font, int width, int lines);

/// Has no background. Unless it is `writable` it leaves the mouse to its window.
class CWritingArea : public CControl {
public:
    /// The editor belongs to the window.
    CWritingArea(Point at, PageEditor& editor, GumpFont font, int lineHeight);

    void ShowPage(int number);

    void OnLButtonDown(Point at) override;
    void OnLButtonUp(Point at) override;
    void OnMouseDrag(Point at) override;
    void OnChar(char16_t code) override;

    bool writable = false;
    GumpAction onCursorMoved; ///< After every key and press; the cursor may now be on another page.

protected:
    void Paint(Surface canvas) override;

private:
    PageEditor& editor_;
    GumpFont font_;
    int lineHeight_;
    int shown_ = 1;
};
