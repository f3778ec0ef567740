/*
 * Routes mouse events to the gumps and keeps the walking, cursor and context menu state in step
 * with them. A left or right button event refreshes `cursorIsFar` and closes a context menu it
 * missed before it is routed. `ProcessMouse` refreshes the same flag, then updates popup help and
 * routes the tick.
 */
#include "client2d/shell/mouse.h"

#include "client2d/ui/cursor.h"
#include "client2d/ui/gump_input.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/windows/game/hud/context_menu_gump.h"
#include "client2d/windows/help/popup_help_timer.h"
#include "world/walking/walk_queue.h"

namespace {

void OnMouseLeftDown(Point at)
{
    // Asked first: the press may close the gump or move the object.
    const Serial object = GetObjectUnderMouse();
    // Only items are remembered; anything else under the mouse is stored as 0.
    Cursor::Get().hoverObject = IsItemSerial(object) ? object : 0;
    Cursor::Get().lastClick = at;
    RouteLeftDown(at);
}

} // namespace

void OnMouseButton(const MouseButtonEvent& event)
{
    // Leaves before any state changes, so a middle click does not close the context menu.
    if (event.button == MouseButton::Middle)
        return;
    WalkState::Get().cursorIsFar = !IsCursorNearCenter();
    CloseContextMenuAwayFrom(event.at);
    if (event.button == MouseButton::Left)
        event.down ? OnMouseLeftDown(event.at) : RouteLeftUp(event.at);
    else if (event.down)
        RouteRightDown(event.at);
    else
        RouteRightUp(event.at);
}

void OnMouseWheel(int steps)
{
    CloseContextMenuAwayFrom(GetCursorPosition());
    RouteMouseWheel(GetCursorPosition(), steps);
}

void ProcessMouse()
{
    WalkState::Get().cursorIsFar = !IsCursorNearCenter();
    UpdatePopupHelp();
    RouteMouseTick(GetCursorPosition());
}
