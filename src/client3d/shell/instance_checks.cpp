/*
 * Uses named locks to tell copies of the program apart and to refuse a start beside another, and
 * sends reports to a file numbered by copy. `OpenReportLog` takes the lock that gives the number;
 * the two checks take locks of their own and throw when the start must not go on.
 */
#include "client3d/shell/instance_checks.h"

#include <cstdio>

#include "base/text.h"
#include "platform/paths.h"

namespace {

constexpr int kMinimumColourDepth = 16;
/// The name by which a second copy of this program finds the first.
constexpr std::string_view kWindowClass = "Kestral Online Ember Tide";

/// Every report, in the order in which it came, for the player to send to us.
class ReportLogFile : public ReportSink {
public:
    explicit ReportLogFile(const std::string& path) : file_(std::fopen(path.c_str(), "w")) {}
    ~ReportLogFile() override
    {
        if (file_ != nullptr)
            std::fclose(file_);
    }
    ReportLogFile(const ReportLogFile&) = delete;
    ReportLogFile& operator=(const ReportLogFile&) = delete;

    void Write(const std::string& text) override
    {
        // When the log could not be opened, reports are dropped here without an error.
        if (file_ == nullptr)
            return;
        // Each report stands on a line of its own, also one whose text does not end its line.
        std::fputs(text.c_str(), file_);
        if (!text.empty() && !text.ends_with('\n'))
            std::fputc('\n', file_);
        // Flushed after each report, so that the last ones are not lost in the buffer if the
        // program crashes.
        std::fflush(file_);
    }

private:
    std::FILE* file_;
};

} // namespace

void InstanceChecks::OpenReportLog(std::string_view dataFolder)
{
    reportLock_.emplace("report");
    // Held elsewhere and failed both count as 1, so only a copy that took the lock writes
    // KRReport0.log.
    instance_ = reportLock_->GetState() == InstanceLock::State::Taken ? 0 : 1;
    const std::string name = Format("KRReport%d.log", instance_);
    reportLog_ = std::make_unique<ReportLogFile>(dataFolder.empty() ? name : JoinPath(dataFolder, name));
    SetReportSink(reportLog_.get());
}

void InstanceChecks::CloseReportLog()
{
    // The sink is cleared before the log is destroyed, or a later report would go through a
    // dangling pointer.
    SetReportSink(nullptr);
    reportLog_.reset();
}

void InstanceChecks::CheckFirstInstance()
{
    windowLock_.emplace(kWindowClass);
    // A lock that failed does not stop the start here, unlike in `CheckSecondInstance`.
    if (windowLock_->GetState() == InstanceLock::State::HeldElsewhere)
        throw KretdRefusal{"Another copy of KR is already running!", "", 0};
}

void InstanceChecks::CheckSecondInstance(int bitsPerPixel)
{
    gameLock_.emplace("RuRezeroVid");
    if (gameLock_->GetState() == InstanceLock::State::Failed)
        throw KretdRefusal{"Another instance of KR may already be running.", "ERROR"};
    if (gameLock_->GetState() == InstanceLock::State::HeldElsewhere)
        throw KretdRefusal{"Another instance of KR is already running.", "ERROR"};
    if (InstanceLock::IsHeld("KrPatchApp"))
        throw KretdRefusal{"An instance of KR Patch is already running.", "ERROR"};
    if (bitsPerPixel < kMinimumColourDepth) {
        throw KretdRefusal{"ERROR: Kestral Online requires that Windows be in 16-bit color mode in order to run.\n\n"
                           "Please go to the Windows Display Settings in the Control Panel and change the color "
                           "setting before attempting to run KR.",
                           "Error: Color Mode"};
    }
}
