/*
 * Adds CommerceWindows to the window family; its constructor registers the shop window.
 */
#include "client2d/windows/game/commerce/commerce_family.h"

#include "client2d/windows/game/commerce/commerce_windows.h"

void RegisterCommerceFamily(WindowFamilyRegistration& family)
{
    family.Owns<CommerceWindows>();
}
