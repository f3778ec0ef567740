/*
 * Passes the family's registry to the game callbacks, the radar keyword and the popup gumps, and
 * gives the family its KretdHud.
 */
#include "client3d/windows/game/hud/hud_family.h"

#include "client3d/windows/game/hud/game_callbacks.h"
#include "client3d/windows/game/hud/kretd_hud.h"
#include "client3d/windows/game/hud/popup_menu.h"
#include "client3d/windows/game/hud/radar_gump.h"

void RegisterHudFamily(WindowFamilyRegistration& family)
{
    RegisterGameCallbacks(family.registry);
    RegisterRadarKeyword(family.registry);
    RegisterPopupGumps(family.registry);
    family.Owns<KretdHud>();
}
