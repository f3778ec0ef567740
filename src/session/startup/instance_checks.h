// How copies of the programs on one machine find each other, and the screen that a program needs.
#pragma once

#include <optional>
#include <string_view>

#include "platform/instance_lock.h"

/// What sets one program's copies apart from the other program's.
struct InstanceMarks {
    /// The name by which a second copy of the program finds the window of the first.
    std::string_view windowClass;
    /// Whether a copy that finds the report mark taken still runs, as the machine's second copy.
    bool secondCopyRuns = false;
};

class InstanceChecks {
public:
    explicit InstanceChecks(InstanceMarks marks) : marks_(marks) {}

    /// Takes the mark that every running copy holds, once. Gives which copy this is: 0 for the first on the machine,
    /// 1 for any other.
    int TakeReportMark();
    /// Before anything is loaded. Throws `StartRefusal` (exit code 0) when the window of another copy is up, and
    /// when another copy holds the report mark and a second copy may not run.
    void CheckFirstInstance();
    /// Between loading the data and opening the window. Throws `StartRefusal` when another copy plays or patches,
    /// or the screen has too few colours.
    void CheckSecondInstance(int bitsPerPixel);
    int Instance() const { return instance_; }

private:
    InstanceMarks marks_;
    std::optional<InstanceLock> reportLock_, windowLock_, gameLock_;
    int instance_ = 0;
};
