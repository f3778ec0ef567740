// The 25 coloured bitmap fonts for 8-bit text, from fonts.mul. A font that is not loaded has no glyphs.
#pragma once

#include <array>
#include <vector>

#include "base/singleton.h"
#include "pixels/surface.h"

constexpr int kAsciiFontCount = 25;

struct AsciiGlyph {
    Size size;
    int descent = 0; ///< Rows below the base line.
    std::vector<Pixel> pixels;
};

struct AsciiFonts : Singleton<AsciiFonts> {
    AsciiFonts();

    std::array<std::vector<AsciiGlyph>, kAsciiFontCount> glyphs; ///< The characters 32 to 255 of each font.
    bool missingFontReported = false;
};

/// A missing file is fatal.
void LoadAsciiFonts();

bool IsAsciiFontLoaded(int font);
/// Null for a missing font, a control character or a glyph without width.
const AsciiGlyph* FindAsciiGlyph(int font, char c);
bool HasAsciiGlyph(int font, char c);
int GetAsciiCharWidth(int font, char c);

/// `at.y` is the base line. Returns the advance: 0, with nothing drawn, for a glyph that is missing or that would stick
/// out of the target on either side.
int DrawAsciiGlyph(Surface target, Point at, int font, HueId hue, char c);
