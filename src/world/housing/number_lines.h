// The text files of housing: lines of decimal numbers with blanks between them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Without their line feeds.
std::vector<std::string_view> SplitIntoLines(std::string_view text);
/// The numbers at the start of the line, up to the first word that is none.
std::vector<std::int64_t> ScanNumbers(std::string_view line);
/// The lines of a file on the search path, after the two that name its columns. None for a missing file.
std::vector<std::string> ReadDesignFile(std::string_view name);
