// A font and a colour, ASCII or Unicode, behind one set of calls. A place is the top left corner of the text.
#pragma once

#include <string_view>

#include "pixels/surface.h"
#include "pixels/text_options.h"

constexpr HueId kDefaultTextHue = 902;

struct GumpFont {
    static constexpr GumpFont Ascii(int font, HueId hue = kDefaultTextHue) { return {false, font, hue}; }
    static constexpr GumpFont Unicode(int slot, Pixel colour = kWhite) { return {true, slot, colour}; }
    /// A Unicode font in the text colour of a hue.
    static GumpFont UnicodeHued(int slot, HueId hue);

    bool HasGlyph(char16_t character) const;
    int LineHeight() const;
    int Width(std::u16string_view text) const;
    /// How many leading characters are narrower than `width` together.
    int CharsFitting(std::u16string_view text, int width) const;
    void Draw(Surface target, Point at, std::u16string_view text) const;
    /// By the text's own letters, not the font's tallest: `top` is where its line is drawn.
    TextExtent Measure(std::u16string_view text) const;
    /// `at.y` is where the line is drawn: the base line of ASCII text, the top of Unicode text.
    void DrawOnLine(Surface target, Point at, std::u16string_view text) const;
    /// Ends in "..." when it would pass the right edge of the surface.
    void DrawCut(Surface target, Point at, std::u16string_view text) const;

    Size MeasureWrapped(std::u16string_view text, int width) const;
    void DrawWrapped(Surface target, Point at, std::u16string_view text, int width, bool centred = false) const;
    /// Where the character `index` of the wrapped text begins, and the last index that begins within `box`.
    Point CaretPosition(std::u16string_view text, int index, int width) const;
    int CharsInBox(std::u16string_view text, int width, Size box) const;

    bool unicode = false;
    int number = 1;
    std::uint16_t colour = kDefaultTextHue; ///< A hue for ASCII, a pixel for Unicode.
};
