/*
 * Registers HudWindows with the shell as what this family owns.
 */
#include "client2d/windows/game/hud/hud_family.h"

#include "client2d/windows/game/hud/hud_windows.h"

void RegisterHudFamily(WindowFamilyRegistration& family)
{
    family.Owns<HudWindows>();
}
