/*
 * Splits settings text into views of the caller's buffer, which must outlive them, and converts
 * values.
 */
#include "settings/config_text.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "base/text.h"

namespace {

constexpr std::string_view kKeyDelimiters = " \t\n\r\f=";
constexpr std::string_view kValueDelimiters = "\t\n\r\f";

} // namespace

TextLine ReadTextLine(std::string_view& text)
{
    const std::size_t length = std::min(text.find_first_of("\r\n"), text.size());
    const std::string_view pair = text.substr(length, 2);
    // Two different characters form one line end; for "\n\n" only the first is taken.
    const TextLine line{text.substr(0, length), pair == "\r\n" || pair == "\n\r" ? pair : pair.substr(0, 1)};
    text.remove_prefix(length + line.end.size());
    return line;
}

std::vector<TextLine> SplitTextLines(std::string_view text)
{
    std::vector<TextLine> lines;
    while (!text.empty())
        lines.push_back(ReadTextLine(text));
    return lines;
}

ConfigLine SplitConfigLine(const TextLine& line)
{
    std::string_view rest = line.Text();
    const std::string_view key = TakeToken(rest, kKeyDelimiters);
    return {key, TakeToken(rest, kValueDelimiters)};
}

int LeadingNumber(std::string_view text)
{
    // `long` can be wider than `int`, so large numbers stop at the limits instead of wrapping.
    return static_cast<int>(std::clamp<long>(std::strtol(std::string(text).c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

std::string FormatConfigColor(int color)
{
    // Each 5-bit part is shifted to 8 bits: 0x7FE0 gives "#f8f800".
    return Format("#%02x%02x%02x", (color >> 10 & 31) << 3, (color >> 5 & 31) << 3, (color & 31) << 3);
}

std::string WithoutControlCharacters(std::string_view text)
{
    std::string clean(text);
    // `unsigned char` keeps bytes above 0x7F, which could otherwise be negative and count as below
    // space.
    std::erase_if(clean, [](unsigned char c) { return c < ' ' || c == 0x7F; });
    return clean;
}
