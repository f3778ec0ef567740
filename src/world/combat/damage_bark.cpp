/*
 * Finds the victim by serial and shows its damage in one hue for the player and another for
 * everyone else.
 */
#include "world/combat/damage_bark.h"

#include "seam/hud_ui.h"
#include "world/objects/world_objects.h"

namespace {

constexpr HueId kOwnDamageHue = 52;
constexpr HueId kOthersDamageHue = 33;

} // namespace

void ShowDamageBark(Serial mobile, int damage)
{
    if (const CItem* victim = FindObjectBySerial(mobile); victim != nullptr && damage != 0)
        HudUi::Get().ShowDamage(mobile, damage, victim->IsPlayer() ? kOwnDamageHue : kOthersDamageHue);
}
