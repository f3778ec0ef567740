/*
 * Makes `WorldActionWindows` one of the family's own objects.
 */
#include "client2d/windows/game/view/view_family.h"

#include "client2d/windows/game/view/world_action_windows.h"

void RegisterViewFamily(WindowFamilyRegistration& family)
{
    family.Owns<WorldActionWindows>();
}
