/*
 * Decides whether this copy of the program may start, using named locks that copies on one machine
 * can see. `CheckFirstInstance` runs before loading and `CheckSecondInstance` after it; both
 * refuse by throwing a `StartRefusal`. The locks are members, so they last as long as this object.
 */
#include "session/startup/instance_checks.h"

#include "session/startup/start_refusal.h"

namespace {

constexpr int kMinimumColourDepth = 16;

StartRefusal AlreadyRunning()
{
    return {"Another instance of KR is already running.", "ERROR"};
}

} // namespace

int InstanceChecks::TakeReportMark()
{
    // Later calls return the stored number, as taking the mark again could change the answer. A
    // mark that could not be taken for any reason counts as 1.
    if (!reportLock_) {
        reportLock_.emplace("report");
        instance_ = reportLock_->GetState() == InstanceLock::State::Taken ? 0 : 1;
    }
    return instance_;
}

void InstanceChecks::CheckFirstInstance()
{
    TakeReportMark();
    // This is tested before the report mark, so a copy with its window up gives the refusal with
    // exit code 0.
    windowLock_.emplace(marks_.windowClass);
    if (windowLock_->GetState() == InstanceLock::State::HeldElsewhere)
        throw StartRefusal{"Another copy of KR is already running!", "", 0};
    // A copy that may not be the machine's second is turned away before it loads anything.
    if (reportLock_->GetState() == InstanceLock::State::HeldElsewhere && !marks_.secondCopyRuns)
        throw AlreadyRunning();
}

void InstanceChecks::CheckSecondInstance(int bitsPerPixel)
{
    gameLock_.emplace("RuRezeroVid");
    // A failed lock proves nothing about another copy, hence the more careful wording.
    if (gameLock_->GetState() == InstanceLock::State::Failed)
        throw StartRefusal{"Another instance of KR may already be running.", "ERROR"};
    if (gameLock_->GetState() == InstanceLock::State::HeldElsewhere)
        throw AlreadyRunning();
    if (InstanceLock::IsHeld("KrPatchApp"))
        throw StartRefusal{"An instance of KR Patch is already running.", "ERROR"};
    if (bitsPerPixel < kMinimumColourDepth) {
        throw StartRefusal{"ERROR: Kestral Online requires that Windows be in 16-bit color mode in order to run.\n\n"
                           "Please go to the Windows Display Settings in the Control Panel and change the color "
                           "setting before attempting to run KR.",
                           "Error: Color Mode"};
    }
}
