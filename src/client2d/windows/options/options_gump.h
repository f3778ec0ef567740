// The options window. Its pages come from the string table "options"; two of them, macros and the speech filter, are
// built by hand. Nothing but the filter's switches and password changes before the player applies.
#pragma once

#include "client2d/ui/controls/scroll_bar.h"
#include "client2d/ui/window_gump.h"
#include "client2d/windows/desktop/desktop_window.h"
#include "client2d/windows/options/filter_page.h"
#include "client2d/windows/options/macro_page.h"
#include "session/options/options_script.h"

class OptionsGump : public CWindowGump, public DesktopWindow {
public:
    OptionsGump();

    void SelectPage(int number);
    /// What the hue picker answers: a hue, or -1.
    void ColorOptionPicked(int hue);

    std::optional<DesktopRecord> SaveToDesktop() const override { return DescribePlace(DesktopKind::Options, *this); }

    void OnLButtonDown(Point at) override;
    void OnLButtonUp(Point at) override;
    void OnMouseDrag(Point at) override;
    void OnMouseWheel(Point at, int notches) override;

protected:
    void Paint(Surface canvas) override;
    void OnClose() override;

private:
    struct PlacedRow {
        OptionRow* row;
        int top;
        int bottom;
    };

    void AddButtons();
    void AddScrollPanel();
    std::vector<OptionRow*> RowsOfPage();
    std::vector<PlacedRow> VisibleRows();
    int LastFirstRow();
    void ScrollTo(int firstRow);
    Point TabPosition(int number) const;
    GumpArtId TabArt(int number) const;
    bool Click(const PlacedRow& placed, Point at);
    void OpenHuePicker(OptionRow& row);
    void LoadDefaults();
    void ApplyAll();

    OptionsScript script_;
    FilterPage filterPage_;
    MacroPage macroPage_;
    CScrollBarControl* scrollPanel_ = nullptr;
    int currentPage_ = -1;
    int firstRow_ = 0;
    std::optional<PlacedRow> draggedRow_;
    OptionRow* rowAwaitingHue_ = nullptr;
    WeakHandle<CGump> huePicker_;
};
