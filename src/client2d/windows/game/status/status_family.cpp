/*
 * Names `StatusWindows` as what this family owns, and nothing else.
 */
#include "client2d/windows/game/status/status_family.h"

#include "client2d/windows/game/status/status_windows.h"

void RegisterStatusFamily(WindowFamilyRegistration& family)
{
    family.Owns<StatusWindows>();
}
