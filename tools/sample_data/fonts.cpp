// The bitmap fonts. The ASCII ones are white, so that a hue gives them its brightest colour.
#include <algorithm>

#include "base/text.h"
#include "sample_data/formats/text_files.h"
#include "sample_data/paint/typeface.h"
#include "sample_data/sample_data.h"

namespace {

constexpr int kLabelRoom = 6;
constexpr int kEntryRoom = 7;

struct FontDesign {
    Lettering lettering;
    int pixelSize;
    bool outlined = false; ///< For text that floats over the world.
    int roomAbove = 0;     ///< Empty rows over the letters, which lower them in the fields that draw from the top.
};

constexpr FontDesign kAsciiFonts[] = {
    {Lettering::SerifBold, 14, true},
    {Lettering::Sans, 12},
    // The login screens' labels and entries are 30 pixels high and draw from their top.
    {Lettering::SerifBold, 13, false, kLabelRoom},
    {Lettering::SansBold, 12, true},
    {Lettering::SerifBold, 17},
    {Lettering::Serif, 15, false, kEntryRoom},
    {Lettering::Sans, 10},
    {Lettering::SansBold, 14, true},
    {Lettering::Serif, 13},
    {Lettering::Sans, 11},
};

constexpr FontDesign kUnicodeFonts[] = {
    {Lettering::SansBold, 13}, {Lettering::Sans, 12},      {Lettering::Sans, 10},     {Lettering::SansBold, 12},
    {Lettering::Serif, 13},    {Lettering::SerifBold, 13}, {Lettering::SansBold, 10},
};

/// Latin, Greek, Cyrillic, punctuation and the euro sign.
constexpr std::pair<char16_t, char16_t> kUnicodeRanges[] = {
    {0x21, 0x17F}, {0x386, 0x3CE}, {0x400, 0x45F}, {0x2010, 0x2026}, {0x20AC, 0x20AC}};

/// All glyphs are equally high, so that lines do not jump with their letters.
RawFont MakeAsciiFont(FontDesign design)
{
    const Typeface typeface(design.lettering, design.pixelSize);
    const int rim = design.outlined ? 1 : 0;
    const int ascent = design.pixelSize - 1 + rim;
    const int descent = (design.pixelSize + 3) / 4 + rim;
    RawFont font;
    for (char16_t character = ' '; character <= 0xFF; ++character) {
        const PaintedGlyph glyph = typeface.Glyph(typeface.Has(character) ? character : '?', Grey(1), false);
        const int left = std::max(glyph.offset.x, rim);
        const int width = std::max(glyph.advance, left + glyph.picture.GetSize().width + rim);
        Painting cell({width, design.roomAbove + ascent + descent});
        cell.Draw({left, design.roomAbove + ascent + glyph.offset.y}, glyph.picture);
        font[character] = {(design.outlined ? cell.Outlined(Grey(0)) : cell).ToRaw(), {0, descent}};
    }
    return font;
}

RawFont MakeUnicodeFont(FontDesign design)
{
    constexpr int kBaseLine = 13; // Just above the row that underlines.
    const Typeface typeface(design.lettering, design.pixelSize);
    RawFont font;
    for (const auto& [first, last] : kUnicodeRanges) {
        for (char16_t character = first; character <= last; ++character) {
            if (!typeface.Has(character))
                continue;
            // The client takes the height of a line from its first glyph, so each starts at the line's top.
            const PaintedGlyph glyph = typeface.Glyph(character, Grey(1), false);
            Painting cell({glyph.picture.GetSize().width, kBaseLine + 4});
            cell.Draw({0, kBaseLine + glyph.offset.y}, glyph.picture);
            font[character] = {cell.ToRaw(), {}};
        }
    }
    // A blank space as wide as the typeface's own, for the program that takes the space from the font.
    const int space = std::max(3, typeface.Glyph(u' ', Grey(1), false).advance);
    font[u' '] = {Painting({space, kBaseLine + 4}).ToRaw(), {}};
    return font;
}

void AddFonts(SampleData& data)
{
    std::vector<RawFont> fonts;
    for (const FontDesign& design : kAsciiFonts)
        fonts.push_back(MakeAsciiFont(design));
    data.AddFile("fonts.mul", EncodeAsciiFonts(fonts));

    for (std::size_t slot = 0; slot < std::size(kUnicodeFonts); ++slot) {
        data.AddFile(slot == 0 ? "unifont.mul" : Format("unifont%zu.mul", slot),
                     EncodeUnicodeFont(MakeUnicodeFont(kUnicodeFonts[slot])));
    }
}

const SampleContent kContent(AddFonts);

} // namespace
