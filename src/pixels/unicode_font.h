// The seven one-bit fonts for wide text, and the current font and style that all Unicode measuring and drawing use.
#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/singleton.h"
#include "data/mapped_file.h"

constexpr int kUnicodeFontCount = 7;

struct UnicodeTextState {
    int slot = 0;
    int spaceWidth = 8;
    bool noGap = false;       ///< Glyphs touch, and each row starts with a half-bright pixel to tell them apart.
    std::uint32_t style = 0;  ///< The rich-text engine's flags.
    bool colourCodes = false; ///< `DrawUnicodeText` obeys "^F", "^L", "^M", "^R" and "^n".
};

struct UnicodeFonts : Singleton<UnicodeFonts> {
    std::vector<CMappedFile> files; ///< One per slot once loaded, unmapped for an empty slot.
    UnicodeTextState state;
    int savedSlot = 0;
    std::uint32_t savedStyle = 0;
};

/// Puts the font, spacing, style and colour-code switch back when it goes out of scope.
class ScopedUnicodeFont {
public:
    ScopedUnicodeFont() = default;
    /// Also selects a font.
    explicit ScopedUnicodeFont(int slot);
    ScopedUnicodeFont(const ScopedUnicodeFont&) = delete;
    ScopedUnicodeFont& operator=(const ScopedUnicodeFont&) = delete;
    ~ScopedUnicodeFont() { UnicodeFonts::Get().state = saved_; }

private:
    UnicodeTextState saved_ = UnicodeFonts::Get().state;
};

/// Happens by itself on first use. A file that is not found leaves its slot empty.
void LoadUnicodeFonts();
bool AreUnicodeFontsLoaded();
/// Lets go of the mapped files. Where the program's traits say so, the next use maps them again; else the fonts
/// stay empty.
void FreeUnicodeFonts();

/// A slot that is empty, or that the language lacks, selects slot 0. False when that is empty too.
bool SelectUnicodeFont(int slot);
int GetUnicodeFontIndex();

/// Also selects the font that the flags ask for. `RestoreUnicodeTextStyle` undoes the last call only.
void SetUnicodeTextStyle(std::uint32_t flags);
void RestoreUnicodeTextStyle();
std::uint32_t GetUnicodeTextStyle();
bool IsUnicodeStyleItalic();
bool IsUnicodeStyleBold();
bool IsUnicodeStyleUnderline();
bool UnicodeStyleBit14(); ///< Right-aligned.
bool UnicodeStyleBit15(); ///< Centred.

int GetUnicodeSpaceWidth();
/// Complains about a width outside 1 to 20, but takes it.
void SetUnicodeSpaceWidth(int width);
bool GetUnicodeNoGap();
void SetUnicodeNoGap(bool on);
void SetUnicodeColorCodes(bool on);

struct UnicodeGlyph {
    Point offset; ///< From the pen, at the top of the line.
    Size size;
    ByteSpan rows;
    bool found = false; ///< False for a missing glyph, which is all zero, and for the space, which has only a width.

    int BytesPerRow() const { return (size.width + 7) / 8; }
    /// The point must lie within `size`.
    bool IsLit(int x, int y) const { return (rows[y * BytesPerRow() + x / 8] & (0x80 >> x % 8)) != 0; }
};

UnicodeGlyph GetUnicodeGlyph(char16_t c);
/// True for the space too.
bool HasUnicodeGlyph(char16_t c);
/// The advance in the current style. A missing glyph still counts the pixels of gap and style.
int GetUnicodeCharWidth(char16_t c);
int GetUnicodeGlyphAdvance(const UnicodeGlyph& glyph, bool withGap);
