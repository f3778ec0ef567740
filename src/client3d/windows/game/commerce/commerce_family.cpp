#include "client3d/windows/game/commerce/commerce_family.h"

#include "client3d/windows/game/hud/popup_menu.h"

void RegisterCommerceGumps(InterfaceRegistry& registry)
{
    RegisterPopupGumps(registry);
}
