/*
 * Hands RegisterAbilityBook to the shell through the family's registration.
 */
#include "client3d/windows/game/combat/combat_family.h"

#include "client3d/windows/game/combat/ability_book.h"

void RegisterCombatFamily(WindowFamilyRegistration& family)
{
    family.OnceOwned(RegisterAbilityBook);
}
