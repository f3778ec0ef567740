/*
 * Maps the font files, keeps the current slot and style, and reads single glyphs out of the
 * current font. Slot, style and spacing live in one shared state, so a width depends on whatever
 * was last selected or set. Glyph rows are views into the mapped file and must not be used after
 * `FreeUnicodeFonts`.
 */
#include "pixels/unicode_font.h"

#include <utility>

#include "base/text.h"
#include "data/file_manager.h"
#include "data/language.h"
#include "platform/window.h"
#include "seam/file_traits.h"

namespace {

constexpr int kEastAsianFontCount = 3;
constexpr int kMaxSpaceWidth = 20;

// Each style is asked for by several of the rich-text engine's tags.
constexpr std::uint32_t kItalicStyles = 0x1048;
// The masks share bits: 0x100 is in this one, in `kUnderlineStyles` and in `kSlot0Styles`, so that
// one flag gives bold, underlined text and asks for slot 0.
constexpr std::uint32_t kBoldStyles = 0xB90;
constexpr std::uint32_t kUnderlineStyles = 0x10120;
constexpr std::uint32_t kRightAlignedStyle = 0x4000;
constexpr std::uint32_t kCenteredStyle = 0x8000;
constexpr std::uint32_t kSlot2Styles = 0x2;
constexpr std::uint32_t kSlot0Styles = 0x704;

UnicodeTextState& State()
{
    return UnicodeFonts::Get().state;
}

bool HasStyle(std::uint32_t styles)
{
    return (State().style & styles) != 0;
}

/// Empty for an empty slot, and for a number that is no slot.
ByteSpan FontData(int slot)
{
    if (!AreUnicodeFontsLoaded())
        LoadUnicodeFonts();
    return slot >= 0 && slot < kUnicodeFontCount ? UnicodeFonts::Get().files[slot].Data() : ByteSpan();
}

} // namespace

ScopedUnicodeFont::ScopedUnicodeFont(int slot)
{
    SelectUnicodeFont(slot);
}

void LoadUnicodeFonts()
{
    std::vector<CMappedFile>& files = UnicodeFonts::Get().files;
    // Starts after the entries already there, so a second call adds nothing. A file that is not
    // found still gets its entry, which keeps index and slot number equal.
    for (auto slot = static_cast<int>(files.size()); slot < kUnicodeFontCount; ++slot) {
        const auto path = FileManager::findInSearchPath(slot == 0 ? "unifont.mul" : Format("unifont%d.mul", slot));
        files.emplace_back(path.value_or("")).Map(true);
    }
}

void FreeUnicodeFonts()
{
    std::vector<CMappedFile>& files = UnicodeFonts::Get().files;
    // An empty list makes the next `FontData` load again; unmapped entries still count as loaded,
    // so nothing does.
    if (GetFileTraits().remapsFreedFonts) {
        files.clear();
        return;
    }
    for (CMappedFile& file : files)
        file.Unmap();
}

bool AreUnicodeFontsLoaded()
{
    return !UnicodeFonts::Get().files.empty();
}

bool SelectUnicodeFont(int slot)
{
    if (FontData(slot).empty() || (slot >= kEastAsianFontCount && IsEastAsianLanguage()))
        slot = 0;
    State().slot = slot;
    return !FontData(slot).empty();
}

int GetUnicodeFontIndex()
{
    return State().slot;
}

void SetUnicodeTextStyle(std::uint32_t flags)
{
    UnicodeFonts& fonts = UnicodeFonts::Get();
    fonts.savedSlot = fonts.state.slot;
    fonts.savedStyle = std::exchange(fonts.state.style, flags);
    // The new style must be in place by now, since `HasStyle` reads it. Slot 2 wins over slot 0,
    // and flags that name neither give slot 1.
    SelectUnicodeFont(HasStyle(kSlot2Styles) ? 2 : HasStyle(kSlot0Styles) ? 0 : 1);
}

void RestoreUnicodeTextStyle()
{
    SelectUnicodeFont(UnicodeFonts::Get().savedSlot);
    State().style = UnicodeFonts::Get().savedStyle;
}

std::uint32_t GetUnicodeTextStyle()
{
    return State().style;
}

bool IsUnicodeStyleItalic()
{
    return HasStyle(kItalicStyles);
}

bool IsUnicodeStyleBold()
{
    return HasStyle(kBoldStyles);
}

bool IsUnicodeStyleUnderline()
{
    return HasStyle(kUnderlineStyles);
}

bool UnicodeStyleBit14()
{
    return HasStyle(kRightAlignedStyle);
}

bool UnicodeStyleBit15()
{
    return HasStyle(kCenteredStyle);
}

int GetUnicodeSpaceWidth()
{
    return State().spaceWidth;
}

void SetUnicodeSpaceWidth(int width)
{
    if (width < 1 || width > kMaxSpaceWidth)
        ShowMessageBox("Unreasonable width of space character.", "");
    State().spaceWidth = width;
}

bool GetUnicodeNoGap()
{
    return State().noGap;
}

void SetUnicodeNoGap(bool on)
{
    State().noGap = on;
}

void SetUnicodeColorCodes(bool on)
{
    State().colourCodes = on;
}

UnicodeGlyph GetUnicodeGlyph(char16_t c)
{
    if (c == u' ' && !GetFileTraits().spaceHasGlyph)
        return {.size = {State().spaceWidth, 0}};

    // The file opens with one 32-bit offset per character code, so u'A' (65) is looked up at byte
    // 260. An offset of 0 marks a missing glyph.
    ByteReader reader(FontData(State().slot));
    reader.Seek(sizeof(std::uint32_t) * c);
    const std::uint32_t offset = reader.U32();
    if (offset == 0 || !reader.Seek(offset))
        return {};
    // Braces evaluate from left to right, so the four bytes are read as x, y, width and height;
    // keep these in file order.
    UnicodeGlyph glyph{.offset = {reader.I8(), reader.I8()}, .size = {reader.U8(), reader.U8()}, .found = true};
    glyph.rows = reader.Take(static_cast<std::size_t>(glyph.BytesPerRow()) * glyph.size.height);
    // A glyph cut off by the end of the file counts as missing, so `IsLit` can rely on full rows.
    return reader.Ok() ? glyph : UnicodeGlyph{};
}

bool HasUnicodeGlyph(char16_t c)
{
    return c == u' ' || GetUnicodeGlyph(c).found;
}

int GetUnicodeGlyphAdvance(const UnicodeGlyph& glyph, bool withGap)
{
    return glyph.offset.x + glyph.size.width + IsUnicodeStyleItalic() + IsUnicodeStyleBold() + withGap;
}

int GetUnicodeCharWidth(char16_t c)
{
    if (c == u' ')
        return State().spaceWidth;
    // The advance already holds one pixel for bold, so only the rest is added: a `boldCharWidth`
    // of 2 adds 1.
    const int beyondDrawn = IsUnicodeStyleBold() ? GetFileTraits().boldCharWidth - 1 : 0;
    return GetUnicodeGlyphAdvance(GetUnicodeGlyph(c), !State().noGap) + beyondDrawn;
}
