// The report log that each copy of the program writes.
#pragma once

#include <memory>
#include <string_view>

#include "base/report.h"

class ReportLog {
public:
    /// `instance` says which copy on the machine this is, so that a second copy does not overwrite the first's log.
    /// Every report goes into it from now on.
    void Open(std::string_view dataFolder, int instance);
    void Close();

private:
    std::unique_ptr<ReportSink> sink_;
};
