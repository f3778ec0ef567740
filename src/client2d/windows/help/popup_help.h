// The small window with the server's help text for an object.
#pragma once

#include "base/singleton.h"
#include "client2d/ui/controls/list_control.h"

struct PopupHelp : Singleton<PopupHelp> {
    Point lastDraggedTo; ///< Where sticky help opens.
};

/// At most one is open: `FindGump<CBorderedTextWindow>()`.
class CBorderedTextWindow : public CBorderedLog {
public:
    CBorderedTextWindow(Point at, Size size, CUnicodeString text);

    void OnLButtonDown(Point at) override { grabbed_ = at; }
    void OnLButtonUp(Point) override { grabbed_.reset(); }
    void OnMouseDrag(Point at) override;

private:
    std::optional<Point> grabbed_;
};

/// Unless the settings file has decided it, popup help is on for every language but English.
void InitPopupHelpDefault();
/// Opens it on the cursor, unless popup help is off or a persistent one is open.
void ShowPopupHelp(CUnicodeString text);
void ClosePopupHelp();
