/*
 * Hands the house designer to the shell through the family's registration.
 */
#include "client3d/windows/game/housing/housing_family.h"

#include "client3d/windows/game/housing/house_builder.h"

void RegisterHousingFamily(WindowFamilyRegistration& family)
{
    family.Owns<KretdHouseDesigner>();
}
