/*
 * Holds the two light levels in Environment and, when one really changes, refreshes the radar and
 * notifies the presenter. The global level is limited by the program's traits, the personal one by
 * whether the player is in the world.
 */
#include "world/objects/environment.h"

#include <algorithm>
#include <utility>

#include "seam/object_windows_ui.h"
#include "seam/program_traits.h"
#include "seam/world_presenter.h"
#include "world/objects/world_objects.h"

namespace {

constexpr int kMaxPersonalLight = 31;

void ChangeLight(int& light, int level)
{
    // Stores the level in any case, but a repeated one causes no redraw.
    if (std::exchange(light, level) == level)
        return;
    ObjectWindowsUi::Get().RefreshRadar();
    WorldPresenter::Get().OnLightLevelChanged();
}

} // namespace

void SetGlobalLight(int level)
{
    const ProgramTraits& traits = ProgramTraits::Get();
    if (level > traits.darkestGlobalLight && !traits.clampsDarkerLight)
        return;
    ChangeLight(Environment::Get().globalLight, std::min(level, traits.darkestGlobalLight));
}

void SetPersonalLight(CItem& object, int level)
{
    if (!object.IsPlayer())
        return;
    // The level is kept as given and limited only when applied: 40 acts as 31. Out of the world
    // the light is 0, yet the kept level returns on the next refresh after entering.
    GetPlayer().personalLight = level;
    RefreshPersonalLight();
}

void RefreshPersonalLight()
{
    const CPlayerMobile& player = GetPlayer();
    ChangeLight(Environment::Get().personalLight,
                player.IsInWorld() ? std::clamp(player.personalLight, 0, kMaxPersonalLight) : 0);
}
