/*
 * Carries out the session's requests to the help window, which it looks up anew each time, so that
 * no pointer outlives the window. Placing or changing a window that is not open does nothing.
 */
#include "client2d/windows/help/help_windows.h"

#include "client2d/ui/gump_manager.h"
#include "client2d/windows/game/hud/menu_bar.h"
#include "client2d/windows/help/context_help_gump.h"
#include "settings/game_window.h"

HelpWindows::HelpWindows()
{
    HtmlViews::Get().followHelpLink = OpenHelpLink;
}

void HelpWindows::HelpTopicShown(bool force)
{
    if (force || FindGump<CContextHelpGump>())
        return OpenContextHelp();
    SetHelpButtonBlinking(true);
}

void HelpWindows::StopHelpBlinking()
{
    SetHelpButtonBlinking(false);
}

void HelpWindows::PlaceHelpWindow(int position)
{
    CContextHelpGump* window = FindGump<CContextHelpGump>();
    if (!window)
        return;
    // Positions count a 3 by 3 grid row by row from the top left. With 400 by 300 pixels of room,
    // 6 gives column 2 and row 1, so an offset of (400, 150). Other numbers keep the place.
    if (position >= 1 && position <= 9) {
        const Rect area = GetGameWindowRect();
        const Point room{area.Width() - window->Width(), area.Height() - window->Height()};
        window->MoveTo(area.Origin() + Point{(position - 1) % 3 * room.x / 2, (position - 1) / 3 * room.y / 2});
    }
    window->ClampToScreen();
    window->BringToFront();
}

void HelpWindows::SetHelpMovable(bool movable)
{
    if (CContextHelpGump* window = FindGump<CContextHelpGump>())
        window->movable = movable;
}

void HelpWindows::SetHelpKeptOpen(bool keptOpen)
{
    if (CContextHelpGump* window = FindGump<CContextHelpGump>())
        window->closesOnRightClick = !keptOpen;
}
