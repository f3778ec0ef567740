// The game's own rules for wide text: comparing, changing case, searching, and reading numbers and colours.
// Plain copying and joining are the standard library's; conversions are in base/text.h.
#pragma once

#include <optional>

#include "base/ids.h"
#include "base/text.h"

constexpr bool IsUniSpace(char16_t c)
{
    return c == u' ';
}
constexpr bool IsUniDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// These know the letters A to Z only.
char16_t UniCharToUpper(char16_t c);
CUnicodeString ToUpper(std::u16string_view text);
CUnicodeString ToLower(std::u16string_view text);
/// Upper-cases the first character and each one after a line feed, a space, '-' or '['.
CUnicodeString Capitalize(std::u16string_view text);
/// -1, 0 or 1.
int UniStrICmp(std::u16string_view a, std::u16string_view b);
int UniStrNICmp(std::u16string_view a, std::u16string_view b, std::size_t count);

/// Also folds accented letters, and those of the old console code page.
char16_t UniCharFold(char16_t c);
/// The index of the pattern's first occurrence, comparing folded characters, or -1.
int UniStrIStr(std::u16string_view pattern, std::u16string_view text);

// Exact comparisons with 8-bit text, in which a byte of 0x80 or more equals nothing.
bool StartsWith(std::u16string_view text, std::string_view prefix);
/// True when `ascii` begins with `text`: "ab" matches "abc", and the empty text matches everything.
bool MatchesAscii(std::u16string_view text, std::string_view ascii);

/// What follows the first `c`; empty when there is none.
CUnicodeString GetAfterChar(std::u16string_view text, char16_t c);
bool RemoveTrailingChar(CUnicodeString& text, char16_t c);
/// Drops every character from 128 on.
CAsciiString UniStrToAscii7(std::u16string_view text);

/// Every '-' flips the sign, '+' is skipped, and any other character that is no digit ends the number.
int UniStrToInt(std::u16string_view text);
/// The same after the spaces that lead the text, as the 3D interface reads the numbers of its elements.
int UniStrToIntAfterSpaces(std::u16string_view text);
int UniStrHexToInt(std::u16string_view text);
CUnicodeString IntToUniStr(std::int64_t value);

struct IntRange {
    int low = 0;
    int high = 0;
};
/// Reads the first "[low-high]" of the text; what is missing is 0.
IntRange ParseRange(std::u16string_view text);

constexpr int kNoColor = -1;
/// "#rrggbb" or a decimal 0xRRGGBB as 5-5-5. A negative number is returned as it is.
int ParseColor555(std::string_view text);
/// "#rrggbb" as 5-5-5, a decimal number as it is, else `kNoColor`.
int ParseHtmlColor(std::u16string_view text);
/// The colour whose name the text begins with, else `kNoColor`.
int ColorNameTo555(std::u16string_view text);

/// Makes a name usable as one component of a path: "Mr. Smith" becomes "Mr_ Smith_". May give an empty text.
std::string SanitizeFileName(std::string_view name);
