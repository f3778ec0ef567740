#include "client3d/gumps/documents/server_gumps.h"

void KretdServerGumps::OpenServerGump(const ServerGump& /*gump*/)
{
    // The generic gump is not built yet: nothing opens.
}

void KretdServerGumps::CloseGenericGumpsById(std::uint32_t /*gumpId*/)
{
    // The generic gump is not built yet, so none is open.
}
