#include "client3d/shell/report_log.h"

#include <cstdio>

#include "base/text.h"
#include "platform/paths.h"

namespace {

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
        if (file_ == nullptr)
            return;
        // Each report stands on a line of its own, also one whose text does not end its line.
        std::fputs(text.c_str(), file_);
        if (!text.empty() && !text.ends_with('\n'))
            std::fputc('\n', file_);
        std::fflush(file_);
    }

private:
    std::FILE* file_;
};

} // namespace

void ReportLog::Open(std::string_view dataFolder, int instance)
{
    const std::string name = Format("KRReport%d.log", instance);
    sink_ = std::make_unique<ReportLogFile>(dataFolder.empty() ? name : JoinPath(dataFolder, name));
    SetReportSink(sink_.get());
}

void ReportLog::Close()
{
    SetReportSink(nullptr);
    sink_.reset();
}
