/*
 * Gives the family its `ObjectWindows`, whose constructor registers the openers and factories.
 */
#include "client2d/windows/game/items/item_family.h"

#include "client2d/windows/game/items/object_windows.h"

void RegisterItemFamily(WindowFamilyRegistration& family)
{
    family.Owns<ObjectWindows>();
}
