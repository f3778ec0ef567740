#include "client3d/windows/game/magic/magic_family.h"

#include "client3d/ui/interface_manager.h"
#include "client3d/windows/game/combat/ability_book.h"
#include "client3d/windows/game/magic/icons.h"
#include "client3d/windows/game/magic/spellbook_gumps.h"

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
