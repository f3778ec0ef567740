// How problems are reported. Only a fatal report reaches the player; the others are formatted and dropped.
// A format is always our own literal: text from a server or a file goes in through "%s". Never report a password.
#pragma once

#include <string>

/// What `ReportFatal` throws. The program's entry catches it once every owner has cleaned up, shows the text under the
/// caption "fatal: " and exits with 1. Nothing else catches it, except a test.
struct FatalError {
    std::string text;
};

[[noreturn, gnu::format(printf, 1, 2)]] void ReportFatal(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void ReportError(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void ReportMessage(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void ReportTrace(const char* format, ...);

/// Where a program keeps its reports. Every report, fatal or not, is written to the sink while one is set.
class ReportSink {
public:
    virtual ~ReportSink() = default;
    virtual void Write(const std::string& text) = 0;
};

/// Null takes the sink away. The sink must outlive the time it is set.
void SetReportSink(ReportSink* sink);

/// The text of the newest report, at most 2,047 characters: what a debugger or a test can look at.
const std::string& GetLastReport();
