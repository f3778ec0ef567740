/*
 * Draws characters through FreeType into paintings. A Typeface holds one font at one pixel size,
 * Glyph renders a character and copies it out, and PaintText moves a pen along the base line by
 * each glyph's advance.
 */
#include "sample_data/paint/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "base/report.h"
#include "base/text.h"

struct Typeface::Face {
    // Closing the library also frees the faces opened from it, so `face` needs no call of its own.
    ~Face() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Typeface::Typeface(Lettering lettering, int pixelSize) : face_(std::make_unique<Face>())
{
    // The order has to follow the Lettering enum, whose value is the index.
    constexpr const char* kFiles[] = {"Sans", "Sans-Bold", "Serif", "Serif-Bold"};
    const std::string path = Format("%s/DejaVu%s.ttf", DEJAVU_FOLDER, kFiles[static_cast<int>(lettering)]);
    if (FT_Init_FreeType(&face_->library) != 0 || FT_New_Face(face_->library, path.c_str(), 0, &face_->face) != 0 ||
        FT_Set_Pixel_Sizes(face_->face, 0, pixelSize) != 0)
        ReportFatal("Cannot read the font '%s'.", path.c_str());
}

// Defined here, where Face is complete, because the unique_ptr has to delete it.
Typeface::~Typeface() = default;

bool Typeface::Has(char16_t character) const
{
    return FT_Get_Char_Index(face_->face, character) != 0;
}

PaintedGlyph Typeface::Glyph(char16_t character, Rgba colour, bool smooth) const
{
    if (FT_Load_Char(face_->face, character, FT_LOAD_RENDER | (smooth ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO)))
        ReportFatal("Cannot draw the character U+%04X.", character);
    // The slot belongs to the face and is overwritten by the next load, so the bitmap is copied
    // pixel by pixel.
    const FT_GlyphSlot slot = face_->face->glyph;
    const Size size{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows)};
    // FreeType measures bitmap_top upwards from the base line, hence the minus. Advances come in
    // 64ths of a pixel: 640 is 10 pixels.
    PaintedGlyph glyph{Painting(size), {slot->bitmap_left, -slot->bitmap_top}, static_cast<int>(slot->advance.x / 64)};
    for (int y = 0; y < size.height; ++y) {
        const unsigned char* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        // Smooth bitmaps have a byte per pixel, the others a bit, leftmost highest: x = 10 is in
        // byte 1, shifted by 5.
        for (int x = 0; x < size.width; ++x)
            glyph.picture.Set({x, y}, colour.Faded(smooth ? row[x] / 255.f : row[x / 8] >> (7 - x % 8) & 1));
    }
    return glyph;
}

Painting PaintText(std::string_view text, int pixelSize, Rgba colour, Lettering lettering)
{
    const Typeface typeface(lettering, pixelSize);
    const int margin = pixelSize / 3 + 1;
    // The base line lies one height of 'H' below the margin, and the same margin follows beneath
    // it.
    Point pen{1, margin + typeface.Glyph('H', colour, true).picture.GetSize().height};
    const std::u16string characters = Utf8ToUniStr(text);
    // Room for one and a half times the pixel size per character and one more, cropped to the
    // pen's way below.
    Painting line({static_cast<int>(characters.size() + 1) * pixelSize * 3 / 2, pen.y + margin});
    for (const char16_t character : characters) {
        const PaintedGlyph glyph = typeface.Glyph(character, colour, true);
        line.Draw(pen + glyph.offset, glyph.picture);
        pen.x += glyph.advance;
    }
    return line.Cropped({0, 0, pen.x + 1, line.GetSize().height});
}

Painting PaintSymbol(std::string_view symbol, int pixelSize, Rgba colour)
{
    return Typeface(Lettering::Sans, pixelSize).Glyph(Utf8ToUniStr(symbol)[0], colour, true).picture;
}
