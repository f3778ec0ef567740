/*
 * Wraps two text engines, ASCII and Unicode, so that callers need not know which one a font uses.
 * Each method branches on `unicode`: the ASCII side narrows the text and passes the font number
 * along, while the Unicode side first selects the font with a scoped guard and then calls
 * functions that take no font. The engines place text differently, so some drawing calls shift
 * ASCII text down from the top corner to its base line.
 */
#include "client2d/ui/gump_font.h"

#include <string>

#include "data/hues.h"
#include "pixels/ascii_text.h"
#include "pixels/unicode_text.h"

namespace {

constexpr int kHueTextShade = 30;
constexpr int kUnicodeLineHeight = 18;
constexpr char16_t kLastAsciiFontCharacter = 0xFF;
/// One letter that reaches up and one that reaches down, so that every text of a font shares a base line.
constexpr std::string_view kFullHeightText = "Aq";

// Gives exactly one char for each UTF-16 unit, so an index or a count found in the narrow text
// also holds for the original. "A" followed by U+20AC becomes "A?", and a surrogate pair becomes
// two question marks.
std::string Narrow(std::u16string_view text)
{
    std::string narrow;
    for (const char16_t unit : text)
        narrow += unit <= kLastAsciiFontCharacter ? static_cast<char>(unit) : '?';
    return narrow;
}

// Moves a top left corner down to where the ASCII line is drawn. If the full-height text has a
// `top` of 12, {5, 40} becomes {5, 52}, whatever letters the real text has.
Point BaseLine(int font, Point top)
{
    return {top.x, top.y + MeasureAsciiText(font, kFullHeightText).top};
}

} // namespace

GumpFont GumpFont::UnicodeHued(int slot, HueId hue)
{
    return Unicode(slot, GetHue(hue).colours[kHueTextShade]);
}

bool GumpFont::HasGlyph(char16_t character) const
{
    // The range is tested before the cast. Otherwise U+0141 would be cut to 0x41 and be answered
    // for as "A".
    if (!unicode)
        return character <= kLastAsciiFontCharacter && HasAsciiGlyph(number, static_cast<char>(character));
    // The Unicode functions take no font number, so this guard must be alive while they run.
    const ScopedUnicodeFont font(number);
    return HasUnicodeGlyph(character);
}

int GumpFont::LineHeight() const
{
    return unicode ? kUnicodeLineHeight : MeasureAsciiText(number, kFullHeightText).height;
}

int GumpFont::Width(std::u16string_view text) const
{
    if (!unicode)
        return GetAsciiTextWidth(number, Narrow(text));
    const ScopedUnicodeFont font(number);
    return GetUnicodeTextWidth(text);
}

int GumpFont::CharsFitting(std::u16string_view text, int width) const
{
    if (!unicode)
        return FindAsciiCharsFitting(number, Narrow(text), width);
    const ScopedUnicodeFont font(number);
    return GetUnicodeCharsFitting(text, width);
}

void GumpFont::Draw(Surface target, Point at, std::u16string_view text) const
{
    if (!unicode) {
        DrawAsciiText(target, BaseLine(number, at), number, colour, Narrow(text));
        return;
    }
    const ScopedUnicodeFont font(number);
    DrawUnicodeText(target, at, text, colour);
}

TextExtent GumpFont::Measure(std::u16string_view text) const
{
    if (!unicode)
        return MeasureAsciiText(number, Narrow(text));
    const ScopedUnicodeFont font(number);
    return MeasureUnicodeLine(text);
}

void GumpFont::DrawOnLine(Surface target, Point at, std::u16string_view text) const
{
    if (!unicode) {
        // `at` is already the base line here, so it is not shifted as in `Draw`.
        DrawAsciiText(target, at, number, colour, Narrow(text));
        return;
    }
    const ScopedUnicodeFont font(number);
    DrawUnicodeText(target, at, text, colour);
}

void GumpFont::DrawCut(Surface target, Point at, std::u16string_view text) const
{
    if (!unicode) {
        DrawAsciiTextClipped(target, BaseLine(number, at), number, colour, Narrow(text));
        return;
    }
    const ScopedUnicodeFont font(number);
    DrawUnicodeTextEllipsis(target, at, text, colour);
}

Size GumpFont::MeasureWrapped(std::u16string_view text, int width) const
{
    if (!unicode) {
        const TextExtent extent = MeasureAsciiTextWrapped(number, Narrow(text), {width});
        return {extent.width, extent.height};
    }
    // The smaller fonts measure a line by its first letter alone, which would cut the last line's feet off.
    const int lastLineTop = CaretPosition(text, static_cast<int>(text.size()), width).y;
    // `CaretPosition` selects the font by itself, so this guard is for the width alone. The height
    // counts down to the last line: a caret at y 36 gives 36 + 18 = 54.
    const ScopedUnicodeFont font(number);
    return {MeasureUnicodeTextWrapped(text, width).width, lastLineTop + kUnicodeLineHeight};
}

void GumpFont::DrawWrapped(Surface target, Point at, std::u16string_view text, int width, bool centred) const
{
    if (!unicode) {
        // Wrapped ASCII text gets the point unshifted, without `BaseLine`.
        DrawAsciiTextWrapped(target, at, number, colour, Narrow(text), {.width = width, .centered = centred});
        return;
    }
    const ScopedUnicodeFont font(number);
    DrawUnicodeTextWrapped(target, at, text, colour, width, centred);
}

Point GumpFont::CaretPosition(std::u16string_view text, int index, int width) const
{
    if (!unicode)
        return GetAsciiCaretPos(number, index, Narrow(text), width);
    const ScopedUnicodeFont font(number);
    return GetUnicodeCaretPos(index, text, width);
}

int GumpFont::CharsInBox(std::u16string_view text, int width, Size box) const
{
    if (!unicode)
        return FitAsciiTextInBox(number, Narrow(text), width, box);
    const ScopedUnicodeFont font(number);
    return FitUnicodeTextInBox(text, width, box);
}
