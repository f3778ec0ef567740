// How two copies of the program on one machine find each other, and the report log that each writes.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/report.h"
#include "client3d/shell/kretd_refusal.h"
#include "platform/instance_lock.h"

class InstanceChecks {
public:
    /// The second copy on a machine writes a log of its own, so that neither overwrites the other's. Every report
    /// goes into it from now on.
    void OpenReportLog(std::string_view dataFolder);
    void CloseReportLog();
    /// Throws `KretdRefusal` when the window of another copy is up.
    void CheckFirstInstance();
    /// Throws `KretdRefusal` when another copy plays or patches, or the screen has too few colours.
    void CheckSecondInstance(int bitsPerPixel);
    /// Which of the two copies on the machine this is: 0 for the first.
    int Instance() const { return instance_; }

private:
    std::optional<InstanceLock> reportLock_, windowLock_, gameLock_;
    int instance_ = 0;
    std::unique_ptr<ReportSink> reportLog_;
};
