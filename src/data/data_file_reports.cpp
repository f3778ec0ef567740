/*
 * Prints a console line about a data file unless one was already printed for that name. Both
 * functions share the set of names, so a file reported missing is not reported as too short later.
 */
#include "data/data_file_reports.h"

#include <mutex>
#include <set>
#include <string>

#include "base/report.h"

namespace {

/// True the first time a file is named.
bool IsFirstReportOf(std::string_view name)
{
    static std::mutex lock;
    static std::set<std::string, std::less<>> reported;
    const std::scoped_lock hold(lock);
    return reported.emplace(name).second;
}

} // namespace

void ReportMissingDataFile(std::string_view name)
{
    if (IsFirstReportOf(name))
        ReportToConsole("The data file '%.*s' is missing; the game goes on without it.", static_cast<int>(name.size()),
                        name.data());
}

void ReportRecordsPastEnd(std::string_view name, int count, int total)
{
    // `count` is tested first, so a call with nothing to tell does not use up the file's one
    // report.
    if (count > 0 && IsFirstReportOf(name)) {
        ReportToConsole("The data file '%.*s' is too short: %d of its %d records lie past its end and are left out.",
                        static_cast<int>(name.size()), name.data(), count, total);
    }
}
