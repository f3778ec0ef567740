/*
 * Fills a temporary folder with placeholders for the required files and then with two kinds of
 * block fonts built in memory. The fonts are written last, so that they replace a placeholder of
 * the same name.
 */
#include "support/data/small_data.h"

#include "base/byte_writer.h"
#include "data/data_file_table.h"

namespace {

constexpr int kLastCharacter = 126;

Bytes BlockAsciiFonts()
{
    ByteWriter file;
    for (int font = 0; font < 10; ++font) {
        file.U8(1);
        // Each font lists 224 characters. Those above 126 have no size and so no pixels, just
        // their three header bytes; the others take 3 + 24 * 2 = 51 bytes.
        for (int c = ' '; c < 256; ++c) {
            const Size size = c <= kLastCharacter ? SmallDataFolder::kAsciiGlyph : Size{};
            file.U8(size.width).U8(size.height).U8(0);
            for (int pixel = 0; pixel < size.width * size.height; ++pixel)
                file.U16(SmallDataFolder::kAsciiInk);
        }
    }
    return file.Data();
}

/// All characters share one glyph.
Bytes BlockUnicodeFont()
{
    constexpr std::size_t kTableSize = 0x10000 * 4;
    constexpr Size kSize = SmallDataFolder::kUnicodeGlyph;
    ByteWriter file;
    // The glyph starts right after the table of offsets, at 262144. One byte holds a row, which is
    // enough up to a width of 8.
    file.Zeros(kTableSize).U8(0).U8(0).U8(kSize.width).U8(kSize.height).Append(Bytes(kSize.height, 0xFF));
    // The space and all characters outside this range keep offset 0.
    for (std::size_t c = '!'; c <= kLastCharacter; ++c)
        file.PatchU32(4 * c, kTableSize);
    return file.Data();
}

} // namespace

SmallDataFolder::SmallDataFolder()
{
    Write("lightidx.mul", std::string(12, '\0'));
    Write("light.mul", "x");
    // An empty file cannot be mapped, so each holds what an index takes for "no record".
    const Bytes noRecord(MulIndexEntry::kSize, 0xFF);
    // Stops at the first number that is not required, so the required files must come first in the
    // enum.
    for (int number = 0; IsRequired(static_cast<DataFile>(number)); ++number)
        Write(GetDataFileInfo(static_cast<DataFile>(number)).name, noRecord);

    Write("fonts.mul", BlockAsciiFonts());
    const Bytes unicodeFont = BlockUnicodeFont();
    for (const char* name : {"unifont.mul", "unifont1.mul", "unifont2.mul", "unifont3.mul"})
        Write(name, unicodeFont);
}
