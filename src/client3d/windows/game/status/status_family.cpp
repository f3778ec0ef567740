/*
 * Makes the registration own the status windows first, then hands it the functions that register
 * the gumps and object elements.
 */
#include "client3d/windows/game/status/status_family.h"

#include "client3d/windows/game/status/object_elements.h"
#include "client3d/windows/game/status/status_gump.h"
#include "client3d/windows/game/status/status_windows.h"

void RegisterStatusFamily(WindowFamilyRegistration& family)
{
    family.Owns<KretdStatusWindows>();
    family.OnceOwned(RegisterStatusGumps);
    family.OnceOwned(RegisterObjectElements);
}
