/*
 * Formats each report, keeps it as the newest and passes it to the sink if one is set.
 * `ReportFatal` alone goes on to throw.
 */
#include "base/report.h"

#include "base/text.h"

namespace {

constexpr std::size_t kMaxReportLength = 2047;

// A static inside the function is made on first use, so even a report during static initialization
// finds it ready.
std::string& LastReport()
{
    static std::string text;
    return text;
}

ReportSink*& Sink()
{
    static ReportSink* sink = nullptr;
    return sink;
}

[[gnu::format(printf, 1, 0)]] void Record(const char* format, std::va_list arguments)
{
    // The text is stored before the sink sees it, cut to the same length for both. A reference
    // from `GetLastReport` shows the new text from here on.
    LastReport() = FormatList(format, arguments).substr(0, kMaxReportLength);
    if (ReportSink* sink = Sink())
        sink->Write(LastReport());
}

} // namespace

// Variable arguments can be picked up only in the function that receives them.
#define RECORD_ARGUMENTS(format)                                                                                       \
    std::va_list arguments;                                                                                            \
    va_start(arguments, format);                                                                                       \
    Record(format, arguments);                                                                                         \
    va_end(arguments)

void ReportFatal(const char* format, ...)
{
    RECORD_ARGUMENTS(format);
    // The error carries its own copy, which later reports cannot change.
    throw FatalError{LastReport()};
}

void ReportError(const char* format, ...)
{
    RECORD_ARGUMENTS(format);
}

void ReportMessage(const char* format, ...)
{
    RECORD_ARGUMENTS(format);
}

void ReportTrace(const char* format, ...)
{
    RECORD_ARGUMENTS(format);
}

void SetReportSink(ReportSink* sink)
{
    Sink() = sink;
}

const std::string& GetLastReport()
{
    return LastReport();
}
