/*
 * Keeps the bitmap fonts in memory and draws their glyphs one at a time. LoadAsciiFonts fills one
 * glyph list per font, and a list stays empty when its font is absent. FindAsciiGlyph is the
 * lookup that both the width query and the drawing use, so they agree on which characters exist.
 * DrawAsciiGlyph turns the hue into a pixel operation and applies it row by row, with shading
 * before it and the 565 conversion after it.
 */
#include "pixels/ascii_font.h"

#include "base/report.h"
#include "data/checked_table.h"
#include "data/file_manager.h"
#include "data/hues.h"
#include "pixels/colour.h"
#include "pixels/pixel_op.h"
#include "pixels/text_options.h"

namespace {

constexpr const char* kFileName = "fonts.mul";
constexpr int kFirstCharacter = 32;
constexpr std::size_t kGlyphCount = 224;

/// These fonts have coloured outlines, which a hue must leave alone.
bool HuesOnlyGreyPixels(int font)
{
    return font <= 3 || font == 7;
}

/// A glyph that the file cuts short is a missing one.
AsciiGlyph ReadGlyph(ByteReader& reader)
{
    // Braces evaluate from left to right, so the three bytes are taken as width, height and
    // descent.
    AsciiGlyph glyph{{reader.U8(), reader.U8()}, reader.U8()};
    const PixelRun pixels(reader.Take(sizeof(Pixel) * glyph.size.width * glyph.size.height));
    if (!reader.Ok())
        return {};
    glyph.pixels.resize(pixels.Count());
    if (!glyph.pixels.empty())
        pixels.CopyTo(glyph.pixels.data());
    return glyph;
}

Pixel Shaded(Pixel pixel, int row)
{
    // Row 0 loses nothing, rows 1 and 2 lose one level, rows 3 and 4 lose two. The floor of 1
    // keeps a drawn pixel from becoming 0.
    const auto darker = [row](int channel) { return std::max(channel - (row + 1) / 2, 1); };
    return pixel == kTransparent ? pixel : Rgb555(darker(RedOf(pixel)), darker(GreenOf(pixel)), darker(BlueOf(pixel)));
}

PixelOp GlyphOp(int font, HueId hue)
{
    // Hue numbers count from 1, with 0 for no hue, while the operations take an index from 0:
    // number 5 passes 4.
    const int number = hue & kHueNumberMask;
    if (number == 0)
        return CopyPixelRowTransparent();
    return HuesOnlyGreyPixels(font) ? HueGlyphPixels(number - 1) : HuePixelRowTransparent(number - 1);
}

} // namespace

AsciiFonts::AsciiFonts()
{
    LoadAsciiFonts();
}

void LoadAsciiFonts()
{
    const auto file = FileManager::readWholeFile(kFileName);
    if (!file)
        ReportFatal("Cannot open '%s'.\n", kFileName);

    ByteReader reader(*file);
    for (std::vector<AsciiGlyph>& glyphs : AsciiFonts::Get().glyphs) {
        const bool present = reader.U8() != 0 && reader.Ok();
        glyphs.assign(present ? kGlyphCount : 0, {});
        for (AsciiGlyph& glyph : glyphs)
            glyph = ReadGlyph(reader);
    }
}

bool IsAsciiFontLoaded(int font)
{
    return !RecordOrDefault(AsciiFonts::Get().glyphs, font).empty();
}

const AsciiGlyph* FindAsciiGlyph(int font, char c)
{
    const auto& glyphs = RecordOrDefault(AsciiFonts::Get().glyphs, font);
    // The cast keeps characters above 127 positive where char is signed: byte 0xE9 gives 233 - 32
    // = 201.
    const AsciiGlyph& glyph = RecordOrDefault(glyphs, static_cast<unsigned char>(c) - kFirstCharacter);
    return glyph.size.width != 0 ? &glyph : nullptr;
}

bool HasAsciiGlyph(int font, char c)
{
    return FindAsciiGlyph(font, c) != nullptr;
}

int GetAsciiCharWidth(int font, char c)
{
    const AsciiGlyph* glyph = FindAsciiGlyph(font, c);
    return glyph != nullptr ? glyph->size.width : 0;
}

int DrawAsciiGlyph(Surface target, Point at, int font, HueId hue, char c)
{
    const AsciiGlyph* glyph = FindAsciiGlyph(font, c);
    if (glyph == nullptr)
        return 0;
    const int width = glyph->size.width;
    // With a height of 10, a descent of 2 and the base line at 20, the glyph covers rows 13 to 22,
    // two of them below the base line.
    const Rect area = Rect::At({at.x, at.y + glyph->descent - glyph->size.height + 1}, glyph->size);
    const Rect visible = area.Intersect(target.Clip());
    // Rows may be cut off, columns may not, so the loop below can start every row at at.x.
    if (visible.Width() != width)
        return 0;

    const TextOptions& options = TextOptions::Get();
    const PixelOp draw = GlyphOp(font, hue);
    // A glyph's width comes from one byte, so 255 pixels hold any row.
    std::array<Pixel, 255> shaded;
    for (int y = visible.top; y < visible.bottom; ++y) {
        const Pixel* source = &glyph->pixels[(y - area.top) * width];
        if (options.shadedFonts) {
            std::transform(source, source + width, shaded.begin(), [&](Pixel p) { return Shaded(p, y - visible.top); });
            source = shaded.data();
        }
        Pixel* row = target.Address({at.x, y});
        draw(row, source, width);
        for (int x = 0; options.use565 && x < width; ++x) {
            // Where the glyph has a gap, the target still holds its background, which must not be
            // converted.
            if (source[x] != kTransparent)
                row[x] = ToRgb565(row[x]);
        }
    }
    return width;
}
