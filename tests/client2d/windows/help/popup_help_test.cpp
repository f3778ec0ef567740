/*
 * Popup help appears only when it is switched on, keeps its first text while it is open and goes
 * away on a right click.
 */
#include "client2d/windows/help/help_windows.h"
#include "client_support/window_test.h"
#include "settings/help_settings.h"
#include "settings/settings_in_use.h"

namespace {

struct PopupHelpWindow : WindowTest {
    HelpWindows helpWindows;
};

TEST_F(PopupHelpWindow, PopupHelpPersistsIsDraggedAndClosesOnARightClick)
{
    MoveMouse({200, 200});
    ShowPopupHelp(u"Off in English");
    EXPECT_EQ(FindGump<CBorderedTextWindow>(), nullptr);

    SettingsInUse::Get().popupHelpShown = true;
    ShowPopupHelp(u"First");
    ShowPopupHelp(u"Second");
    const WeakHandle<CBorderedTextWindow> help = FindGump<CBorderedTextWindow>();
    // The second call found a window already open and left its text alone.
    EXPECT_EQ(help->Log().GetText(), u"First");
    Drag({200, 200}, {230, 210});
    RightClick(*help);
    // The handle is weak, so it turns false when the window is freed.
    EXPECT_FALSE(help);

    HelpSettings::Get().popupHelpSticky = true;
    ShowPopupHelp(u"Third");
    EXPECT_EQ(FindGump<CBorderedTextWindow>()->Position(), (Point{150, 160}));
}

} // namespace
