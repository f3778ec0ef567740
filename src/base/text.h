// The two text types and the conversions between them. 8-bit text is Latin-1; wide text is UTF-16 without surrogates.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>
#include <vector>

using CAsciiString = std::string;
using CUnicodeString = std::u16string;

/// printf into a string. The format is always our own literal, never text from a server or a file.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string FormatList(const char* format, std::va_list arguments);

/// Zero-extends every byte.
CUnicodeString UniStrFromAscii(std::string_view text);
/// Keeps the low byte of every unit.
CAsciiString UniStrToAscii(std::u16string_view text);

std::string UniStrToUtf8(std::u16string_view text);
/// A zero or a cut sequence ends the text; a character beyond 16 bits becomes '?'.
CUnicodeString Utf8ToUniStr(std::string_view utf8);

/// Takes the next run of characters that are no delimiters off `text`, and the one delimiter after it. Empty at the
/// end.
std::string_view TakeToken(std::string_view& text, std::string_view delimiters);
std::u16string_view TakeToken(std::u16string_view& text, std::u16string_view delimiters);

// Case is ignored for A to Z only, whatever the locale.
std::string ToLowerAscii(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

/// The lines of a text file as views into it, without their line ends, which may be LF or CR LF.
std::vector<std::string_view> SplitLines(std::string_view text);

/// Breaks the text at spaces so that no line is longer than `width` characters, unless a word alone is. Line breaks
/// already in the text stay; a space where a line is broken becomes the break.
std::string WrapAtSpaces(std::string_view text, std::size_t width);
