// Tells whoever started the program, on stderr and once per file, that a data file it can do without is missing or
// shorter than what points into it. The game goes on without what is not there.
#pragma once

#include <string_view>

void ReportMissingDataFile(std::string_view name);
/// Said only when `count` is above zero. `total` is the number of records that were looked for.
void ReportRecordsPastEnd(std::string_view name, int count, int total);
