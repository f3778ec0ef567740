/*
 * Builds a window from a textual definition and fills in what the definition leaves blank. The
 * definition is stored under a name, the builder reads it back by that name, and the widgets are
 * then found by id to receive their rows and texts. The window is put in place last, when its
 * contents are complete.
 */
#include "support3d/widget_window.h"

#include <string>

#include "client3d/ui/interface_manager.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"

namespace {

// The number after a widget's name is mostly its id and must agree with the header's constants:
// `vlist 205` is kList and `textarea 212` is kEntry. In the `radiobutton` lines, 209 is the id
// that both buttons share.
constexpr std::u16string_view kDefinition[] = {
    u"rect 20 20 420 330",
    u"sizablebackground 0 0 R B 3600 3601 3602 3603 3604 3605 3606 3607 3608 1",
    u"fontcolor 32767",
    u"textsimpleblank 211 16 14 200 18 0",
    u"button 201 16 40 1153 1155 1154 0 0",
    u"toggle 202 96 42 210 210 210 211 211 211 0 0",
    u"radiobutton 209 1 1 124 42 208 208 208 209 209 209 0 0",
    u"radiobutton 209 1 2 148 42 208 208 208 209 209 209 0 0",
    u"hslider 203 16 80 170 16 0 40014 0 40015",
    u"vslider 204 386 40 16 150 0 255 0 254",
    u"sizablebackground 200 38 180 104 3000 3001 3002 3003 3004 3005 3006 3007 3008 1",
    u"vlist 205 202 40 176 100 9 vscrollbar hscrollbar",
    u"sizablebackground 14 108 176 84 3000 3001 3002 3003 3004 3005 3006 3007 3008 1",
    u"fontcolor 1",
    u"textarea 206 18 112 168 76 1",
    u"sizablebackground 200 160 180 26 3000 3001 3002 3003 3004 3005 3006 3007 3008 1",
    u"textarea 212 206 165 168 18 49",
    u"interfacebutton 207 16 210 80 22 cool1 cool2 cool3 Interface",
    u"layoutbutton 208 110 210 80 22 cool1 cool2 cool3 Layout",
    u"fontcolor 32767",
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one line of the definition, written on two
    u"text 16 246 380 70 0 "
    u"<BASEFONT_COLOR=#FFE080><B>Rich</B>_<I>text</I>_<U>in</U>_a_read-only_area_wraps_at_its_edge.",
};

} // namespace

CInterfaceGump* WidgetWindow::Open()
{
    std::vector<CUnicodeString> lines(std::begin(kDefinition), std::end(kDefinition));
    // Must come before the build, which is given the name and not the lines.
    Interface().definitions.Store(u"widgetwindow", lines);
    auto* window = OpenOnDesktop<CInterfaceGump>();
    BuildFromInterfaceDef(window, u"widgetwindow", 0, BuildFlag::kNoAttach);
    // A widget that the builder did not make is passed over here and below, so the window still
    // opens without it.
    if (auto* list = static_cast<CBaseList*>(window->FindChildById(kList))) {
        for (int row = 0; row < kRows; ++row) {
            // Ids run from 100 to 111 for the 12 rows, clear of the widget ids that start at 201.
            auto* text = OpenOnDesktop<CSimpleText>(100 + row, 0, 0, 150, 18, 1, 0);
            text->SetDisplayText(UniStrFromAscii("Row " + std::to_string(row + 1)));
            // The flag is true for the last row alone, when row is 11.
            list->AddItem(text, row + 1 == kRows);
        }
    }
    if (CElement* title = window->FindChildById(kTitle))
        title->SetDisplayText(u"One of each");
    if (CElement* area = window->FindChildById(kTextArea))
        area->SetDisplayText(u"Editable text wraps at the edge of its area, and scrolls when it is longer.");
    // The build was told not to attach the window, so this step is what places it.
    window->SetContainer(nullptr);
    return window;
}
