/*
 * Cuts text into lines and lines into numbers; the views it returns point into the caller's text,
 * which must outlive them.
 */
#include "world/housing/number_lines.h"

#include "data/file_manager.h"

#include <charconv>

std::vector<std::string_view> SplitIntoLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// "12 -7 x 3" gives 12 and -7. A number too large for 64 bits ends the scan just as a word does.
// Blanks are removed by hand because `from_chars` does not skip them.
std::vector<std::int64_t> ScanNumbers(std::string_view line)
{
    std::vector<std::int64_t> numbers;
    while (true) {
        line.remove_prefix(std::min(line.find_first_not_of(" \t\r"), line.size()));
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), number);
        if (error != std::errc())
            return numbers;
        numbers.push_back(number);
        line.remove_prefix(static_cast<std::size_t>(end - line.data()));
    }
}

std::vector<std::string> ReadDesignFile(std::string_view name)
{
    constexpr int kHeadingLines = 2;
    const Bytes bytes = FileManager::readWholeFile(name).value_or(Bytes());
    const std::vector<std::string_view> lines = SplitIntoLines(AsText(bytes));
    if (lines.size() <= kHeadingLines)
        return {};
    // Copied into strings, since the views point into `bytes`, which ends with this call.
    return {lines.begin() + kHeadingLines, lines.end()};
}
