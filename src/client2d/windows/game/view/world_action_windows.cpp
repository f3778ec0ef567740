/*
 * Answers requests from the world's side with windows: a question, an object's name, or a status
 * window that hangs on the mouse. Each request stands alone, and no state is kept between them.
 */
#include "client2d/windows/game/view/world_action_windows.h"

#include "client2d/ui/gump_input.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/ui/gump_registry.h"
#include "client2d/windows/game/items/object_gumps.h"
#include "client2d/windows/login/yes_no_gumps.h"
#include "client2d/windows/window_kinds.h"
#include "world/properties/item_props.h"

void WorldActionWindows::Confirm(std::string_view question, std::function<void()> action)
{
    // The action moves into the window, so the caller need not keep it alive.
    OpenGump<CYesNoGump>(question, std::move(action));
}

void WorldActionWindows::RequestObjectName(Serial object)
{
    SingleClickObject(object);
}

bool WorldActionWindows::DragStatusWindow(Serial mobile)
{
    // An open one is taken as it is: a bar stays a bar.
    CGump* status = FindGumpForObject(mobile, {.status = true});
    if (status == nullptr)
        status = OpenGumpByArt(mobile, kStatusGumpArt, {.status = true});
    // False means that nothing was picked up: no window opened, or the one found is of another
    // kind. Only a real status window is raised and carried.
    if (status == nullptr || status->kind != WindowKind::Status)
        return false;
    status->BringToFront();
    CarryWithMouse(*status);
    return true;
}
