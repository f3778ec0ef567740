/*
 * Hands the shell the one owner that this family keeps.
 */
#include "client2d/windows/server/server_family.h"

#include "client2d/windows/server/generic_gump.h"

void RegisterServerFamily(WindowFamilyRegistration& family)
{
    family.Owns<GumpServerGumpUi>();
}
