// The 3D program's windows whose whole content the server describes, as the core sees them.
#pragma once

#include "client3d/windows/server/generic_gump.h"
#include "seam/opened_windows.h"
#include "seam/server_gump_ui.h"

/// Past `kMaxServerWindows` windows, a new one closes the oldest, which answers as if closed by the player.
class KretdServerGumps : public ServerGumpUi {
public:
    void OpenServerGump(const ServerGump& gump) override;
    void CloseGenericGumpsById(std::uint32_t gumpId) override;

    GenericGumpPositions positions;

private:
    OpenedWindows<CInterfaceGenericGump> opened_;
};
