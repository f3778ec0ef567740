/*
 * Making the family object enters the icons, spellbooks and ability book in the registry of the
 * interface manager, which must therefore exist first.
 */
#include "client3d/gumps/magic/magic_family.h"

#include "client3d/gumps/magic/ability_book.h"
#include "client3d/gumps/magic/icons.h"
#include "client3d/gumps/magic/spellbook_gumps.h"
#include "client3d/ui/interface_manager.h"

void RegisterMagicGumps(InterfaceRegistry& registry)
{
    RegisterIcons(registry);
    RegisterSpellbooks(registry);
    RegisterAbilityBook(registry);
}

KretdMagicFamily::KretdMagicFamily()
{
    RegisterMagicGumps(Interface().registry);
}
