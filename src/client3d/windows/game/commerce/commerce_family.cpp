/*
 * Registers KretdCommerceWindows as owned by the commerce family.
 */
#include "client3d/windows/game/commerce/commerce_family.h"

#include "client3d/windows/game/commerce/kretd_commerce.h"

void RegisterCommerceFamily(WindowFamilyRegistration& family)
{
    family.Owns<KretdCommerceWindows>();
}
