/*
 * Measures and draws single lines of wide text in the current font and style. The drawing
 * functions choose a colour for each character and leave the rest to a `Pen`, which draws glyph
 * and underline and moves right by the advance. Measuring reads the same shared state, so font and
 * style must not change between measuring and drawing.
 */
#include "pixels/unicode_text.h"

#include "data/hues.h"
#include "pixels/colour.h"
#include "pixels/text_fitting.h"

namespace {

constexpr int kUnderlineRow = 14;
constexpr int kFixedHeightFonts = 3;
constexpr int kFixedLineHeight = 18;
constexpr std::u16string_view kDots = u"...";

/// Text in this colour of this hue is never recoloured by a code.
constexpr int kUncodedHue = 54;
constexpr int kUncodedLevel = 30;

struct ColourCode {
    char16_t letter;
    Pixel rgb555;
    Pixel rgb565;
};

constexpr ColourCode kColourCodes[] = {
    {u'F', 0x319B, 0x633B}, {u'L', 0x7FE0, 0xFFE0}, {u'M', 0x7C00, 0xF800}, {u'R', 0x4A52, 0x94B2}};

/// Acts on the letter after a '^'. False when the two are ordinary text.
bool ApplyColourCode(char16_t letter, Pixel base, Pixel& current)
{
    // Text begins in its base colour, so with this colour as base a code is drawn as ordinary
    // text.
    if (current != GetHue(kUncodedHue).colours[kUncodedLevel]) {
        if (letter == u'n') {
            current = base;
            return true;
        }
        if (const auto* code = std::ranges::find(kColourCodes, letter, &ColourCode::letter);
            code != std::end(kColourCodes))
            current = TextOptions::Get().use565 ? code->rgb565 : code->rgb555;
    }
    // True while the colour differs from the base: after "^F" an unknown code such as "^x" is
    // swallowed too, while before it the same two characters are drawn.
    return current != base;
}

/// Writes glyph after glyph along one line, in the current style.
class Pen {
public:
    Pen(Surface target, Point at) : target_(target), at_(at) {}

    int X() const { return at_.x; }

    void Write(char16_t c, Pixel colour)
    {
        const UnicodeGlyph glyph = GetUnicodeGlyph(c);
        if (glyph.found)
            Write(glyph, colour, !GetUnicodeNoGap());
        else
            Advance(glyph.size.width, colour);
    }

    void Write(const UnicodeGlyph& glyph, Pixel colour, bool withGap)
    {
        for (int row = 0; row < glyph.size.height; ++row)
            DrawRow(glyph, row, colour, withGap ? colour : HalvePixel(colour));
        Advance(GetUnicodeGlyphAdvance(glyph, withGap), colour);
    }

private:
    void DrawRow(const UnicodeGlyph& glyph, int row, Pixel colour, Pixel firstColour) const
    {
        // The slant grows by one pixel every two rows upwards: at height 10, row 9 moves by 0 and
        // row 0 by 4.
        const int slant = italic_ ? (glyph.size.height - row - 1) / 2 : 0;
        Pixel next = firstColour;
        for (int column = 0; column < glyph.size.width; ++column) {
            const Point upright = at_ + glyph.offset + Point{column, row};
            if (!glyph.IsLit(column, row) || !target_.Clip().Contains(upright))
                continue;
            target_.Set(upright + Point{slant, 0}, next);
            if (bold_)
                target_.Set(upright + Point{slant + 1, 0}, next);
            // Only a row's first drawn pixel takes `firstColour`; pixels skipped above do not use
            // it up.
            next = colour;
        }
    }

    void Advance(int width, Pixel colour)
    {
        // Done before the pen moves and as wide as the advance, so gaps and spaces are underlined
        // too.
        if (underline_)
            target_.Fill(Rect::At({at_.x, at_.y + kUnderlineRow}, {width, 1}), colour);
        at_.x += width;
    }

    Surface target_;
    Point at_;
    // Read once, while the advance asks for the style anew, so the style must stay the same during
    // a pen's life.
    bool italic_ = IsUnicodeStyleItalic();
    bool bold_ = IsUnicodeStyleBold();
    bool underline_ = IsUnicodeStyleUnderline();
};

int LineHeight(std::u16string_view text)
{
    if (GetUnicodeFontIndex() < kFixedHeightFonts)
        return kFixedLineHeight;
    // A space may have no height, so u'!' stands in for it. A glyph 12 high gives a line of 13.
    return text.empty() ? 0 : GetUnicodeGlyph(text.front() == u' ' ? u'!' : text.front()).size.height + 1;
}

} // namespace

int GetUnicodeTextWidth(std::u16string_view text)
{
    int width = 0;
    for (const char16_t c : text)
        width += GetUnicodeCharWidth(c);
    return width;
}

int GetUnicodeTextWidthN(int count, std::u16string_view text)
{
    // A negative count would turn into a huge unsigned one and take the whole text; one past the
    // end is cut by `substr`.
    return GetUnicodeTextWidth(text.substr(0, std::max(count, 0)));
}

int GetUnicodeCharsFitting(std::u16string_view text, int width)
{
    return CountCharsFitting(text, width, GetUnicodeCharWidth);
}

TextExtent MeasureUnicodeLine(std::u16string_view text)
{
    TextExtent extent{.height = LineHeight(text)};
    for (const char16_t c : text)
        extent.width += HasUnicodeGlyph(c) ? GetUnicodeCharWidth(c) : 0;
    return extent;
}

void DrawUnicodeText(Surface target, Point at, std::u16string_view text, Pixel colour)
{
    const bool obeyCodes = UnicodeFonts::Get().state.colourCodes;
    Pen pen(target, at);
    Pixel current = colour;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '^' at the very end is dropped, and testing for the end first keeps `text[i + 1]` in
        // range.
        if (obeyCodes && text[i] == u'^' && (i + 1 == text.size() || ApplyColourCode(text[i + 1], colour, current)))
            ++i;
        else
            pen.Write(text[i], current);
    }
}

void DrawUnicodeTextHighlighted(Surface target, Point at, std::u16string_view text, Pixel colour,
                                const TextHighlight& highlight)
{
    Pen pen(target, at);
    for (int i = 0; i < std::ssize(text); ++i)
        pen.Write(text[i], i >= highlight.first && i <= highlight.last ? highlight.colour : colour);
}

void DrawUnicodeTextEllipsis(Surface target, Point at, std::u16string_view text, Pixel colour)
{
    if (at.x + GetUnicodeTextWidth(text) <= target.Clip().right) {
        DrawUnicodeText(target, at, text, colour);
        return;
    }
    const int textRight = target.Clip().right - GetUnicodeTextWidth(kDots);
    Pen pen(target, at);
    for (; !text.empty(); text.remove_prefix(1)) {
        const UnicodeGlyph glyph = GetUnicodeGlyph(text.front());
        // Compares the glyph's own right edge, without its gap: with `textRight` at 91, a glyph of
        // offset 1 and width 6 at pen 85 would end at 92, so the dots begin there.
        if (pen.X() + glyph.offset.x + glyph.size.width > textRight)
            break;
        pen.Write(glyph, colour, true);
    }
    // Each dot stands for a character that was left out.
    for (const char16_t dot : kDots.substr(0, text.size()))
        pen.Write(GetUnicodeGlyph(dot), colour, true);
}
