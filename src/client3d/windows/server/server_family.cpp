/*
 * Names the type that owns the server-described windows to its family's registration.
 */
#include "client3d/windows/server/server_family.h"

#include "client3d/windows/server/server_gumps.h"

void RegisterServerFamily(WindowFamilyRegistration& family)
{
    family.Owns<KretdServerGumps>();
}
