// How the desktop file learns of the open windows and brings them back.
#pragma once

#include <vector>

#include "base/singleton.h"

struct DesktopRecord;

class DesktopUi : public Singleton<DesktopUi> {
public:
    virtual ~DesktopUi() = default;

    /// The windows that have a record, from the front to the back, then the popup help's place and the main window.
    virtual std::vector<DesktopRecord> DescribeWindows() = 0;
    /// Not called for the windows that the server has to fill first: those find their places when they open.
    virtual void RestoreWindow(const DesktopRecord& record) = 0;
};
