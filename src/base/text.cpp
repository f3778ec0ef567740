/*
 * Formats, converts, compares and splits text, with no state kept between calls. Case is folded
 * for ASCII letters alone, whatever the locale. `SplitLines` and `TakeToken` give views into the
 * caller's characters, which must outlive the results.
 */
#include "base/text.h"

#include <algorithm>
#include <bit>
#include <cstdio>

namespace {

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string Format(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = FormatList(format, arguments);
    va_end(arguments);
    return text;
}

std::string FormatList(const char* format, std::va_list arguments)
{
    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // real pass. A negative length, which means a format error, gives an empty text.
    std::va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);

    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    // The extra one makes room for the closing zero, which lands on the string's own terminator.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

CUnicodeString UniStrFromAscii(std::string_view text)
{
    CUnicodeString wide(text.size(), u'\0');
    // Taking the byte as unsigned keeps 0xE9 at U+00E9 instead of extending its sign.
    std::ranges::transform(text, wide.begin(), [](unsigned char byte) { return char16_t{byte}; });
    return wide;
}

CAsciiString UniStrToAscii(std::u16string_view text)
{
    CAsciiString narrow(text.size(), '\0');
    // Only the low byte of a unit survives: U+0141 becomes 0x41, an "A".
    std::ranges::transform(text, narrow.begin(), [](char16_t unit) { return static_cast<char>(unit); });
    return narrow;
}

std::string UniStrToUtf8(std::u16string_view text)
{
    std::string utf8;
    for (const char16_t unit : text) {
        if (unit < 0x80) {
            utf8 += static_cast<char>(unit);
            continue;
        }
        if (unit < 0x800) {
            utf8 += static_cast<char>(0xC0 | unit >> 6);
        } else {
            // U+20AC takes this branch and comes out as E2 82 AC.
            utf8 += static_cast<char>(0xE0 | unit >> 12);
            utf8 += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
        }
        utf8 += static_cast<char>(0x80 | (unit & 0x3F));
    }
    return utf8;
}

CUnicodeString Utf8ToUniStr(std::string_view utf8)
{
    CUnicodeString text;
    for (utf8 = utf8.substr(0, utf8.find('\0')); !utf8.empty();) {
        const auto lead = static_cast<unsigned char>(utf8.front());
        // The leading one bits of the first byte give the length: E2 has three.
        const auto length = static_cast<std::size_t>(lead < 0x80 ? 1 : std::clamp(std::countl_one(lead), 2, 4));
        // A sequence cut off by the end of the text is dropped.
        if (length > utf8.size())
            break;
        // The mask leaves the payload of the lead byte. For E2 82 AC that is 2, and the trailing
        // bytes then build 0x82 and 0x20AC.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (const char trail : utf8.substr(1, length - 1))
            code = code << 6 | (trail & 0x3F);
        text += code > 0xFFFF ? u'?' : static_cast<char16_t>(code);
        utf8.remove_prefix(length);
    }
    return text;
}

std::string ToLowerAscii(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerAscii);
    return lower;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // A text shorter than the prefix differs in length and so never matches.
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may have no newline, hence the limit. A newline at the very end adds no
        // empty line.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

std::string WrapAtSpaces(std::string_view text, std::size_t width)
{
    std::string wrapped(text);
    std::size_t lineStart = 0;
    std::size_t lastSpace = std::string::npos;
    for (std::size_t at = 0; at < wrapped.size(); ++at) {
        if (wrapped[at] == '\n') {
            lineStart = at + 1;
            lastSpace = std::string::npos;
        } else if (at - lineStart >= width && lastSpace != std::string::npos) {
            // Swapping a space for a newline keeps the length, so `at` stays valid. At width 5,
            // "ab cdef" breaks at its space once "e" is reached; a long word without a space
            // before it stays whole.
            wrapped[lastSpace] = '\n';
            lineStart = lastSpace + 1;
            lastSpace = std::string::npos;
        }
        if (wrapped[at] == ' ')
            lastSpace = at;
    }
    return wrapped;
}

namespace {

template <class View>
View TakeTokenOf(View& text, View delimiters)
{
    // When only delimiters are left the search finds nothing, so the limit empties the text and
    // the token is empty.
    text.remove_prefix(std::min(text.find_first_not_of(delimiters), text.size()));
    const View token = text.substr(0, text.find_first_of(delimiters));
    text.remove_prefix(std::min(token.size() + 1, text.size()));
    return token;
}

} // namespace

std::string_view TakeToken(std::string_view& text, std::string_view delimiters)
{
    return TakeTokenOf(text, delimiters);
}

std::u16string_view TakeToken(std::u16string_view& text, std::u16string_view delimiters)
{
    return TakeTokenOf(text, delimiters);
}
