/*
 * Adds the commerce windows' part to the registry: the popup gumps.
 */
#include "client3d/gumps/commerce/commerce_family.h"

#include "client3d/gumps/commerce/popup_menu.h"

void RegisterCommerceGumps(InterfaceRegistry& registry)
{
    RegisterPopupGumps(registry);
}
