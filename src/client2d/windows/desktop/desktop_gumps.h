// The windows' side of the desktop file. To make a window take part, see desktop_window.h.
#pragma once

#include "seam/desktop_ui.h"

class DesktopGumps final : public DesktopUi {
public:
    std::vector<DesktopRecord> DescribeWindows() override;
    void RestoreWindow(const DesktopRecord& record) override;
};

/// Closes every window that is not `permanent`.
void CloseTransientGumps();
