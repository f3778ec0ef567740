/*
 * Breaks UTF-16 text into lines to suit a width, and measures, draws and searches the result.
 * WrapUnicodeText asks FindUnicodeLineBreak for one line after another, and the functions for
 * wrapped text build on its list, so the same text and width give the same breaks in each. The
 * lines are views into the caller's text, which must outlive them.
 */
#include "pixels/text_fitting.h"
#include "pixels/unicode_text.h"

namespace {

using Lines = std::vector<std::u16string_view>;

constexpr std::u16string_view kOpening = u"\"$'([\\{\u00A3\u00A5\u3008\u300A\u300C\u300E\u3010\u3014"
                                         u"\uFF04\uFF08\uFF3B\uFF5B\uFF62\uFFE1\uFFE5";
constexpr std::u16string_view kClosing = u"!\"%'),.:;?]}\u00A2\u00B0\u2030\u2032\u2033\u2103\u3001\u3002\u3005\u3009"
                                         u"\u300B\u300D\u300F\u3011\u3015\u309B\u309C\u309D\u309E\u30FB\u30FD\u30FE"
                                         u"\uFF01\uFF05\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF61\uFF63"
                                         u"\uFF64\uFF65\uFF9E\uFF9F\uFFE0";

bool IsEastAsian(char16_t c)
{
    return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF);
}

bool IsLineEnd(char16_t c)
{
    return c == u'\n' || c == u'\r';
}

int StartOf(std::u16string_view line, const Lines& lines)
{
    // The lines are slices of one buffer, so this distance also counts characters dropped at
    // earlier breaks.
    return static_cast<int>(line.data() - lines.front().data());
}

/// A character dropped at a break counts as the end of the line before it.
Point CaretIn(const Lines& lines, int index)
{
    int y = 0;
    std::size_t line = 0;
    // If "ab cd" was cut into "ab" and "cd", index 2, the dropped space, stays at the end of "ab",
    // and index 3 starts "cd".
    for (; line + 1 < lines.size() && index >= StartOf(lines[line + 1], lines); ++line)
        y += MeasureUnicodeLine(lines[line].substr(0, 1)).height;
    return {GetUnicodeTextWidthN(index - StartOf(lines[line], lines), lines[line]), y};
}

} // namespace

bool CanBreakLineBetween(char16_t previous, char16_t c)
{
    if (previous == u' ')
        return true;
    if (!IsEastAsian(previous) && !IsEastAsian(c))
        return false;
    // At least one side is East Asian here; a 0 on either side then allows the break whatever the
    // marks.
    return previous == 0 || c == 0 || (kOpening.find(previous) == kOpening.npos && kClosing.find(c) == kClosing.npos);
}

// Gives the index of the line's last character. With characters 10 wide, "ab cd" at width 35
// overflows at "c" and gives 2, keeping the space; at width 25 the space itself overflows and
// gives 1.
int FindUnicodeLineBreak(std::u16string_view text, int width)
{
    int candidate = kWholeTextFits;
    for (int i = 0; i < std::ssize(text); ++i) {
        if (IsLineEnd(text[i]))
            return i - 1;
        if (i > 1 && (text[i] == u' ' || CanBreakLineBetween(text[i - 1], text[i])))
            candidate = i - 1;
        width -= GetUnicodeCharWidth(text[i]);
        // With no candidate, the word is cut before the character that overflows. If that is the
        // first one, a cut would take nothing off the text, so the rest stays whole.
        if (width < 0)
            return candidate != kWholeTextFits || i == 0 ? candidate : i - 1;
    }
    return kWholeTextFits;
}

std::vector<std::u16string_view> WrapUnicodeText(std::u16string_view text, int width)
{
    Lines lines;
    for (int last = 0; (last = FindUnicodeLineBreak(text, width)) != kWholeTextFits;) {
        lines.push_back(text.substr(0, last + 1));
        text.remove_prefix(lines.back().size());
        // A break always lies before an existing character, so `front` has one to read.
        if (text.front() == u' ' || IsLineEnd(text.front()))
            text.remove_prefix(1);
    }
    // Added even when empty, so the list always has a first line for `StartOf`.
    lines.push_back(text);
    return lines;
}

TextExtent MeasureUnicodeTextWrapped(std::u16string_view text, int width)
{
    TextExtent whole;
    for (const std::u16string_view line : WrapUnicodeText(text, width)) {
        const TextExtent extent = MeasureUnicodeLine(line);
        whole.width = std::max(whole.width, extent.width);
        whole.height += extent.height;
    }
    return whole;
}

Point GetUnicodeCaretPos(int index, std::u16string_view text, int wrapWidth)
{
    return CaretIn(WrapUnicodeText(text, wrapWidth), index);
}

int FitUnicodeTextInBox(std::u16string_view text, int wrapWidth, Size box)
{
    const Lines lines = WrapUnicodeText(text, wrapWidth);
    return LastIndexInBox(text.size(), box, [&](int index) { return CaretIn(lines, index); });
}

void DrawUnicodeTextWrapped(Surface target, Point at, std::u16string_view text, Pixel colour, int wrapWidth,
                            bool centered)
{
    for (const std::u16string_view line : WrapUnicodeText(text, wrapWidth)) {
        const TextExtent extent = MeasureUnicodeLine(line);
        DrawUnicodeText(target, at + Point{centered ? (wrapWidth - extent.width) / 2 : 0, 0}, line, colour);
        at.y += extent.height;
    }
}

void DrawUnicodeTextWrappedHighlighted(Surface target, Point at, std::u16string_view text, Pixel colour, int wrapWidth,
                                       const TextHighlight& highlight)
{
    const Lines lines = WrapUnicodeText(text, wrapWidth);
    for (const std::u16string_view line : lines) {
        const int start = StartOf(line, lines);
        // The range becomes relative to the line and may lie outside it: 2 to 4 in a line starting
        // at 3 becomes -1 to 1.
        DrawUnicodeTextHighlighted(target, at, line, colour,
                                   {highlight.colour, highlight.first - start, highlight.last - start});
        at.y += MeasureUnicodeLine(line).height;
    }
}
