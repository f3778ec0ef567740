// Letters and symbols from the DejaVu fonts.
#pragma once

#include <memory>

#include "sample_data/paint/painting.h"

enum class Lettering { Sans, SansBold, Serif, SerifBold };

struct PaintedGlyph {
    Painting picture;
    Point offset; ///< Of its top left corner from the pen on the base line.
    int advance = 0;
};

class Typeface {
public:
    /// Fatal when the font file cannot be read.
    Typeface(Lettering lettering, int pixelSize);
    ~Typeface();

    bool Has(char16_t character) const;
    /// A `smooth` glyph has soft edges; the other kind is fitted to whole pixels.
    PaintedGlyph Glyph(char16_t character, Rgba colour, bool smooth) const;

private:
    struct Face;
    std::unique_ptr<Face> face_;
};

/// One smooth line of UTF-8 text, placed so that centring the painting centres the capitals.
Painting PaintText(std::string_view text, int pixelSize, Rgba colour, Lettering lettering = Lettering::SerifBold);
/// One symbol of DejaVu Sans (such as "⚔"), cut to its ink.
Painting PaintSymbol(std::string_view symbol, int pixelSize, Rgba colour);
