/*
 * Builds lines of text out of single glyphs: measures them, finds where they break, draws them and
 * places a caret. Wrap is the shared core: drawing, measuring and caret lookup of wrapped text
 * walk the same kind of line list and so agree on where each line starts. DrawLine moves a pen by
 * the advance of each glyph. Glyphs are placed by base line but wrapped text by its top edge, and
 * the `top` from MeasureAsciiText bridges the two.
 */
#include "pixels/ascii_text.h"

#include <utility>

#include "base/text.h"
#include "pixels/text_fitting.h"
#include "platform/window.h"

namespace {

constexpr std::size_t kMaxLength = 254;
constexpr std::size_t kMaxWideLength = 256;
constexpr std::string_view kDots = "...";

struct Line {
    std::string text; ///< With its indent.
    int start = 0;    ///< Of its first own character in the whole text.
};

bool RequireFont(int font)
{
    if (IsAsciiFontLoaded(font))
        return true;
    // Windows are painted anew for every frame, so a box each time could never be got rid of.
    if (!std::exchange(AsciiFonts::Get().missingFontReported, true))
        ShowMessageBox("Missing Font!", "Error");
    return false;
}

/// Returns the pen's final place.
Point DrawLine(Surface target, Point at, int font, HueId hue, std::string_view text)
{
    for (const char c : text) {
        const int advance = DrawAsciiGlyph(target, at, font, hue, c);
        if (advance == 0)
            break;
        at.x += advance;
    }
    return at;
}

bool DrawLineWithDots(Surface target, Point at, int font, HueId hue, std::string_view text)
{
    if (!RequireFont(font))
        return false;
    const int room = target.Clip().right - at.x;
    if (GetAsciiTextWidth(font, text) <= room) {
        DrawLine(target, at, font, hue, text);
        return true;
    }
    // The search counts characters that stay below a width, so the added 1 lets text and dots fill
    // the room exactly. With 50 of room and dots 9 wide, the limit is 42 and up to 41 of text is
    // kept.
    const int kept = FindAsciiCharsFitting(font, text, room - GetAsciiTextWidth(font, kDots) + 1);
    // The inner call returns where the pen stopped, even if a missing glyph ended the text early,
    // and the dots start there.
    DrawLine(target, DrawLine(target, at, font, hue, text.substr(0, kept)), font, hue, kDots);
    return true;
}

/// How many characters the first line takes. The spaces of an indent are no place to break.
std::size_t FirstLineLength(int font, std::string_view text, int width, std::size_t indent)
{
    // 0 also means that no place to break was found; the test for i > 1 keeps it from being a real
    // one.
    std::size_t lastSpace = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The space is noted before its width is taken off, so a space that itself hangs over the
        // edge still serves as a break.
        if (text[i] == ' ' && i > 1 && i >= indent)
            lastSpace = i;
        width -= GetAsciiCharWidth(font, text[i]);
        // The character at i is the first that does not fit. With glyphs 8 wide and a width of 20,
        // "abcd" reaches -4 at i = 2, so two characters are taken.
        if (width < 0)
            return lastSpace != 0 ? lastSpace : i;
    }
    return text.size();
}

/// Ends early where not even one character fits a line.
std::vector<Line> Wrap(int font, std::string_view text, const AsciiWrap& wrap)
{
    std::vector<Line> lines;
    text = text.substr(0, kMaxLength);
    // A font that is not loaded has only widths of 0, so any text would seem to fit; the condition
    // gives no lines instead.
    for (std::size_t start = 0; IsAsciiFontLoaded(font);) {
        const std::size_t indent = lines.empty() ? 0 : std::clamp<int>(wrap.indent, 0, kMaxLength);
        const std::string rest = std::string(indent, ' ').append(text.substr(start));
        const std::size_t length = FirstLineLength(font, rest, wrap.width, indent);
        const bool isLast = length == rest.size();
        // The length includes the indent. A line no longer than its indent holds no character of
        // its own, and `start` could stand still or move back.
        if (!isLast && length <= indent)
            break;
        lines.push_back({rest.substr(0, length), static_cast<int>(start)});
        if (isLast)
            break;
        // The space at the break is dropped: "ab cd" cut after "ab" moves on by 2 + 1, to the "c".
        // A word cut in the middle loses nothing.
        start += length - indent + (rest[length] == ' ' ? 1 : 0);
    }
    return lines;
}

int LineHeight(const TextExtent& line, const AsciiWrap& wrap)
{
    return wrap.lineHeight != 0 ? wrap.lineHeight : line.height;
}

Point CaretIn(const std::vector<Line>& lines, int font, int index)
{
    Point caret;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The last line takes every remaining index, the end of the text included. An index on a
        // dropped space belongs to the line before it and gives that line's end. Subtracting
        // `start` is enough because the callers wrap without an indent.
        if (i + 1 == lines.size() || index < lines[i + 1].start)
            return {GetAsciiTextWidthN(font, index - lines[i].start, lines[i].text), caret.y};
        caret.y += MeasureAsciiText(font, lines[i].text).height;
    }
    return caret;
}

} // namespace

int GetAsciiTextWidth(int font, std::string_view text)
{
    int width = 0;
    for (const char c : text)
        width += GetAsciiCharWidth(font, c);
    return width;
}

int GetAsciiTextWidthN(int font, int count, std::string_view text)
{
    // Converted to an unsigned length, a negative count would take the whole text.
    return GetAsciiTextWidth(font, text.substr(0, std::max(count, 0)));
}

TextExtent MeasureAsciiText(int font, std::string_view text)
{
    if (!IsAsciiFontLoaded(font))
        return {};
    int ascent = 0;
    int descent = 0;
    for (const char c : text) {
        if (const AsciiGlyph* glyph = FindAsciiGlyph(font, c)) {
            ascent = std::max(ascent, glyph->size.height - glyph->descent);
            descent = std::max(descent, glyph->descent);
        }
    }
    // The ascent includes the base line's own row, hence the -1: a height of 10 with a descent of
    // 2 gives an ascent of 8 and a top of 7. An empty text has height 0 and top -1.
    return {GetAsciiTextWidth(font, text), ascent + descent, ascent - 1};
}

int FindAsciiCharsFitting(int font, std::string_view text, int width)
{
    return CountCharsFitting(text, width, [font](char c) { return GetAsciiCharWidth(font, c); });
}

bool DrawAsciiText(Surface target, Point at, int font, HueId hue, std::string_view text)
{
    if (!RequireFont(font))
        return false;
    DrawLine(target, at, font, hue, text.substr(0, kMaxLength));
    return true;
}

bool DrawAsciiTextClipped(Surface target, Point at, int font, HueId hue, std::string_view text)
{
    return DrawLineWithDots(target, at, font, hue, text.substr(0, kMaxLength));
}

bool DrawUniTextInAsciiFont(Surface target, Point at, int font, HueId hue, std::u16string_view text)
{
    CUnicodeString narrowable(text.substr(0, kMaxWideLength));
    // Simply narrowed, 0x0141 could turn into the letter 0x41. A 0 lies below the fonts' first
    // character and has no glyph.
    std::ranges::replace_if(
        narrowable, [](char16_t c) { return c > 0xFF; }, u'\0');
    return DrawLineWithDots(target, at, font, hue, UniStrToAscii(narrowable));
}

int FindAsciiLineBreak(int font, std::string_view text, int width)
{
    const std::size_t length = FirstLineLength(font, text, width, 0);
    return length == text.size() ? -1 : static_cast<int>(length) - 1;
}

int DrawAsciiTextWrapped(Surface target, Point at, int font, HueId hue, std::string_view text, const AsciiWrap& wrap)
{
    int height = 0;
    for (const Line& line : Wrap(font, text, wrap)) {
        const TextExtent extent = MeasureAsciiText(font, line.text);
        const int margin = wrap.centered ? (wrap.width - extent.width) / 2 : 0;
        DrawLine(target, at + Point{margin, height + extent.top}, font, hue, line.text);
        height += LineHeight(extent, wrap);
    }
    return height;
}

TextExtent MeasureAsciiTextWrapped(int font, std::string_view text, const AsciiWrap& wrap)
{
    TextExtent whole;
    for (const Line& line : Wrap(font, text, wrap)) {
        const TextExtent extent = MeasureAsciiText(font, line.text);
        if (line.start == 0)
            whole.top = extent.top;
        whole.width = std::max(whole.width, extent.width);
        whole.height += LineHeight(extent, wrap);
    }
    return whole;
}

Point GetAsciiCaretPos(int font, int index, std::string_view text, int wrapWidth)
{
    return CaretIn(Wrap(font, text, {wrapWidth}), font, index);
}

int FitAsciiTextInBox(int font, std::string_view text, int wrapWidth, Size box)
{
    const std::vector<Line> lines = Wrap(font, text, {wrapWidth});
    // The lines are wrapped once and shared by all the caret lookups. Wrap cuts the text at
    // kMaxLength, so the index stops there too.
    return LastIndexInBox(std::min(text.size(), kMaxLength), box,
                          [&](int index) { return CaretIn(lines, font, index); });
}
