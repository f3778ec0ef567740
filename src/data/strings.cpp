/*
 * Works on 16-bit text with rules of its own: case changes, comparisons, folded search, and the
 * reading of numbers, ranges and colours. Case changes and folding replace one character by one,
 * so an index found in a folded copy also holds for the original. The signed readers all end in
 * `ParseSigned`, and colours given as RGB are packed by `RgbTo555`. Nothing here keeps state, and
 * malformed input gives a fallback value instead of an error.
 */
#include "data/strings.h"

#include <algorithm>
#include <cstdlib>

namespace {

struct FoldPair {
    char16_t from;
    char16_t to;
};

/// Accented letters of the old console code page.
constexpr FoldPair kFoldPairs[] = {
    {0x80, 0xC7}, {0x81, 0xFC}, {0x82, 0xE9}, {0x83, 0xE3}, {0x84, 0xE4}, {0x85, 0xE0}, {0x87, 0xE7},
    {0x88, 0xEA}, {0x89, 0xEB}, {0x8A, 0xE8}, {0x8B, 0xEF}, {0x8C, 0xEE}, {0x8E, 0xC4}, {0x90, 0xEB},
    {0x93, 0xF4}, {0x94, 0xF6}, {0x96, 0xFB}, {0x97, 0xF9}, {0x99, 0xD6}, {0x9A, 0xDC},
};

struct NamedColour {
    std::u16string_view name;
    Pixel colour;
};

// No name here is the start of another, so the order doesn't matter to `ColorNameTo555`, which
// takes the first match. A new name that begins with an existing one would have to stand before
// it.
constexpr NamedColour kColourNames[] = {
    {u"BLACK", 0x0001},    {u"RED", 0x7C00},        {u"LIME", 0x03E0},  {u"BLUE", 0x001F},        {u"YELLOW", 0x7FE0},
    {u"MAGENTA", 0x7C1F},  {u"FUCHSIA", 0x7C1F},    {u"CYAN", 0x03FF},  {u"AQUA", 0x03FF},        {u"WHITE", 0x7BDE},
    {u"DARKRED", 0x3C00},  {u"MAROON", 0x3C00},     {u"GREEN", 0x01E0}, {u"DARKGREEN", 0x0168},   {u"DARKBLUE", 0x000F},
    {u"NAVY", 0x000F},     {u"DARKYELLOW", 0x3DE0}, {u"OLIVE", 0x3DE0}, {u"DARKMAGENTA", 0x3C0F}, {u"PURPLE", 0x3C0F},
    {u"DARKCYAN", 0x01EF}, {u"TEAL", 0x01EF},       {u"GRAY", 0x3DEF},  {u"GREY", 0x3DEF},
};

// Latin-1 capitals lie the same distance from their small letters, which `UniCharFold` relies on:
// 0xC9 + 0x20 = 0xE9.
constexpr char16_t kCaseDistance = u'a' - u'A';
constexpr char16_t kFirstNonAscii = 0x80;

char16_t UniCharToLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? c + kCaseDistance : c;
}

CUnicodeString Mapped(std::u16string_view text, char16_t (*map)(char16_t))
{
    CUnicodeString mapped(text);
    std::ranges::transform(mapped, mapped.begin(), map);
    return mapped;
}

// Taking the byte as unsigned keeps 0x80 and above from turning negative, and the test on `c` then
// rejects those values. Texts of different lengths are never equal.
bool EqualsAscii(std::u16string_view text, std::string_view ascii)
{
    return std::ranges::equal(text, ascii,
                              [](char16_t c, unsigned char byte) { return c == byte && c < kFirstNonAscii; });
}

/// 16 or more for a character that is no digit.
std::uint32_t DigitValue(char16_t c)
{
    // Letters past 'f' need no case of their own: 'g' gives 16, which no radix up to 16 accepts.
    const char16_t lower = UniCharToLower(c);
    return IsUniDigit(c) ? c - u'0' : lower >= u'a' ? lower - u'a' + 10 : 16;
}

/// A number that is too large wraps.
int ParseSigned(std::u16string_view text, std::uint32_t radix)
{
    // Unsigned, so that overflow wraps instead of being undefined. A sign counts wherever it
    // stands before the end of the number: "1-2" gives -12 and "--5" gives 5.
    std::uint32_t value = 0;
    bool negative = false;
    for (const char16_t c : text) {
        if (c == u'-')
            negative = !negative;
        else if (DigitValue(c) < radix)
            value = value * radix + DigitValue(c);
        else if (c != u'+')
            break;
    }
    return static_cast<int>(negative ? 0 - value : value);
}

/// Takes every character up to `end` for a digit, and drops them and `end` from the text.
int TakeRangeLimit(std::u16string_view& text, char16_t end)
{
    const std::u16string_view digits = text.substr(0, text.find(end));
    // Without `end` in the text, `digits` is the whole of it and one more would run past its end.
    // The minimum empties the text instead, and the next limit then reads as 0.
    text.remove_prefix(std::min(digits.size() + 1, text.size()));
    std::uint32_t value = 0;
    for (const char16_t c : digits)
        value = value * 10 + static_cast<std::uint32_t>(c - u'0');
    return static_cast<int>(value);
}

int RgbTo555(std::uint32_t rgb)
{
    // Keeps the top five bits of each channel: 0xFF8040 gives 0x7C00 | 0x0200 | 0x0008 = 0x7E08.
    // Bits above the low 24 are masked away.
    return static_cast<int>((rgb >> 9 & 0x7C00) | (rgb >> 6 & 0x03E0) | (rgb >> 3 & 0x001F));
}

} // namespace

char16_t UniCharToUpper(char16_t c)
{
    return c >= u'a' && c <= u'z' ? c - kCaseDistance : c;
}

CUnicodeString ToUpper(std::u16string_view text)
{
    return Mapped(text, UniCharToUpper);
}

CUnicodeString ToLower(std::u16string_view text)
{
    return Mapped(text, UniCharToLower);
}

CUnicodeString Capitalize(std::u16string_view text)
{
    constexpr std::u16string_view kBeforeWord = u"\n -[";
    CUnicodeString result(text);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Other letters keep their case: "old man-at-arms" becomes "Old Man-At-Arms", and "OLD"
        // stays "OLD".
        if (i == 0 || kBeforeWord.find(text[i - 1]) != kBeforeWord.npos)
            result[i] = UniCharToUpper(text[i]);
    }
    return result;
}

int UniStrICmp(std::u16string_view a, std::u16string_view b)
{
    // `compare` promises only a sign, so the clamp makes it -1, 0 or 1.
    return std::clamp(ToLower(a).compare(ToLower(b)), -1, 1);
}

int UniStrNICmp(std::u16string_view a, std::u16string_view b, std::size_t count)
{
    // Each side is cut separately, so a text shorter than `count` isn't padded: "ab" against "abc"
    // with a count of 3 gives -1.
    return UniStrICmp(a.substr(0, count), b.substr(0, count));
}

char16_t UniCharFold(char16_t c)
{
    // Has to come first, because a code page letter may map to a capital that still needs folding:
    // 0x80 becomes 0xC7 here and 0xE7 below.
    if (const auto* pair = std::ranges::find(kFoldPairs, c, &FoldPair::from); pair != std::end(kFoldPairs))
        c = pair->to;
    if (c >= 0xC0 && c <= 0xDD)
        return c + kCaseDistance;
    // In Latin Extended-A each capital stands right before its small letter.
    if (c >= 0x100 && c <= 0x176)
        return c | 1;
    // In this stretch the capitals have the odd codes, so each pair is rounded up to the even one:
    // 0x179 and 0x17A both give 0x17A.
    if (c >= 0x179 && c <= 0x17D)
        return (c + 1) & ~1;
    return UniCharToLower(c);
}

int UniStrIStr(std::u16string_view pattern, std::u16string_view text)
{
    const std::size_t index = Mapped(text, UniCharFold).find(Mapped(pattern, UniCharFold));
    return index == CUnicodeString::npos ? -1 : static_cast<int>(index);
}

bool StartsWith(std::u16string_view text, std::string_view prefix)
{
    return EqualsAscii(text.substr(0, prefix.size()), prefix);
}

bool MatchesAscii(std::u16string_view text, std::string_view ascii)
{
    return EqualsAscii(text, ascii.substr(0, text.size()));
}

CUnicodeString GetAfterChar(std::u16string_view text, char16_t c)
{
    const std::size_t index = text.find(c);
    return index == text.npos ? CUnicodeString() : CUnicodeString(text.substr(index + 1));
}

bool RemoveTrailingChar(CUnicodeString& text, char16_t c)
{
    if (!text.ends_with(c))
        return false;
    text.pop_back();
    return true;
}

CAsciiString UniStrToAscii7(std::u16string_view text)
{
    CUnicodeString kept(text);
    std::erase_if(kept, [](char16_t c) { return c >= kFirstNonAscii; });
    return UniStrToAscii(kept);
}

int UniStrToInt(std::u16string_view text)
{
    return ParseSigned(text, 10);
}

int UniStrToIntAfterSpaces(std::u16string_view text)
{
    // A text of spaces alone, or an empty one, gives `npos`; the minimum turns that into the whole
    // length, and the result is 0.
    text.remove_prefix(std::min(text.find_first_not_of(u' '), text.size()));
    return UniStrToInt(text);
}

int UniStrHexToInt(std::u16string_view text)
{
    return ParseSigned(text, 16);
}

CUnicodeString IntToUniStr(std::int64_t value)
{
    return UniStrFromAscii(std::to_string(value));
}

IntRange ParseRange(std::u16string_view text)
{
    // Needs a name of its own, because `rest` is only a view into it.
    const CUnicodeString inside = GetAfterChar(text, u'[');
    std::u16string_view rest = inside;
    // Braces evaluate from left to right, and the second call needs what the first has left over:
    // "[5-12]" leaves "12]" after the 5.
    return {TakeRangeLimit(rest, u'-'), TakeRangeLimit(rest, u']')};
}

int ParseColor555(std::string_view text)
{
    if (!text.starts_with('#')) {
        // Reading 64 bits and then narrowing keeps the low 32 bits of a large number. Text that is
        // no number gives 0.
        const auto number = static_cast<int>(std::strtoll(std::string(text).c_str(), nullptr, 10));
        return text.starts_with('-') ? number : RgbTo555(static_cast<std::uint32_t>(number));
    }
    CUnicodeString digits = UniStrFromAscii(text.substr(1));
    // Short input is filled up on the right and long input is cut: "#F" becomes "F00000" and gives
    // 0x7800.
    digits.resize(6, u'0');
    // Has to happen before the parsing, where a '-' would flip the sign and a stray character
    // would end the number early.
    std::ranges::replace_if(
        digits, [](char16_t c) { return DigitValue(c) >= 16; }, u'0');
    return RgbTo555(static_cast<std::uint32_t>(UniStrHexToInt(digits)));
}

int ParseHtmlColor(std::u16string_view text)
{
    // Short input isn't filled up here, unlike in `ParseColor555`: "#FF" is 0x0000FF and gives
    // 0x001F.
    if (text.starts_with(u'#'))
        return RgbTo555(static_cast<std::uint32_t>(UniStrHexToInt(text.substr(1))));
    return !text.empty() && IsUniDigit(text.front()) ? UniStrToInt(text) : kNoColor;
}

int ColorNameTo555(std::u16string_view text)
{
    for (const auto& [name, colour] : kColourNames) {
        // Only the start has to match, so "redwood" counts as RED.
        if (UniStrNICmp(text, name, name.size()) == 0)
            return colour;
    }
    return kNoColor;
}

std::string SanitizeFileName(std::string_view name)
{
    constexpr std::string_view kSeparators = "\\/:*?\"<>|.";
    if (name.find_first_of(kSeparators) == name.npos)
        return name.ends_with(' ') ? std::string(name.substr(0, name.size() - 1)) + '_' : std::string(name);

    std::string safe;
    // Each run of separators ends a piece with a single '_', while leading ones vanish: "..a/b"
    // becomes "a_b_". A name of nothing but separators never enters the loop.
    for (std::size_t start = name.find_first_not_of(kSeparators); start != name.npos;) {
        const std::size_t end = name.find_first_of(kSeparators, start);
        safe.append(name.substr(start, end - start)) += '_';
        start = name.find_first_not_of(kSeparators, end);
    }
    return safe;
}
