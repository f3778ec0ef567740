// Shows the three numbers that the server sends along with the war mode.
#pragma once

#include "client2d/ui/window_gump.h"
#include "client2d/windows/desktop/desktop_window.h"

class CLabelGump;

class CFightingStyleGump : public CWindowGump, public DesktopWindow {
public:
    explicit CFightingStyleGump(Point at);

    void Update() override;
    std::optional<DesktopRecord> SaveToDesktop() const override;

private:
    CLabelGump& mode_;
    CLabelGump& style_;
};

/// There is only one.
CGump& OpenFightingStyleGump();
