/*
 * Passes the registration functions of the icons and the spellbooks to the window family.
 */
#include "client3d/windows/game/magic/magic_family.h"

#include "client3d/windows/game/magic/icons.h"
#include "client3d/windows/game/magic/spellbook_gumps.h"

void RegisterMagicFamily(WindowFamilyRegistration& family)
{
    family.OnceOwned(RegisterIcons);
    family.OnceOwned(RegisterSpellbooks);
}
