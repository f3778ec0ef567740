/*
 * Registers `HouseToolbarUi` with the window family that the caller passes in.
 */
#include "client2d/windows/game/housing/housing_family.h"

#include "client2d/windows/game/housing/house_toolbar.h"

void RegisterHousingFamily(WindowFamilyRegistration& family)
{
    family.Owns<HouseToolbarUi>();
}
