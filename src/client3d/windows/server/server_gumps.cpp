/*
 * Opens the windows the server describes, and closes them by gump id.
 */
#include "client3d/windows/server/server_gumps.h"

#include "client3d/ui/interface_manager.h"

void KretdServerGumps::OpenServerGump(const ServerGump& gump)
{
    opened_.MakeRoom([](CInterfaceGenericGump& oldest) { oldest.GiveWayToNewer(); });
    opened_.Add(*OpenOnDesktop<CInterfaceGenericGump>(gump));
}

void KretdServerGumps::CloseGenericGumpsById(std::uint32_t gumpId)
{
    // Closing can change the sibling chain, so the windows are gathered before the first one
    // closes.
    std::vector<CInterfaceGenericGump*> shown;
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        if (auto* gump = e->As<CInterfaceGenericGump>())
            shown.push_back(gump);
    for (CInterfaceGenericGump* gump : shown)
        if (!gump->IsClosed())
            gump->CloseIfGumpId(gumpId);
}
