// How problems are reported. Only a fatal report reaches the player, and a console report the one who started the
// program, on stderr; the others are formatted and dropped.
// A format is always our own literal: text from a server or a file goes in through "%s". Never report a password.
#pragma once

#include <string>

/// What `ReportFatal` throws. The program's entry catches it once every owner has cleaned up, shows the text under the
/// caption "fatal: " and exits with 1. Nothing else catches it, except a test.
struct FatalError {
    std::string text;
    std::string consoleNote; ///< For stderr alone, after the text: what the player's box leaves out.
};

[[noreturn, gnu::format(printf, 1, 2)]] void ReportFatal(const char* format, ...);
/// A fatal report whose note, such as the full path of a file that was tried, goes to stderr only.
[[noreturn, gnu::format(printf, 2, 3)]] void ReportFatalWithNote(std::string consoleNote, const char* format, ...);
/// One line on stderr, for whoever started the program from a terminal.
[[gnu::format(printf, 1, 2)]] void ReportToConsole(const char* format, ...);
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
