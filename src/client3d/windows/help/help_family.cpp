/*
 * Registers the help windows' callbacks and the object that owns their state.
 */
#include "client3d/windows/help/help_family.h"

#include "client3d/windows/help/help_windows.h"

void RegisterHelpFamily(WindowFamilyRegistration& family)
{
    RegisterHelpWindows(family.registry);
    family.Owns<KretdHelpWindows>();
}
