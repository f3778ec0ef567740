/*
 * Writes an 18-byte header and then asks the callback for one pixel at a time, row by row from the
 * top, so a picture can be computed without being stored first.
 */
#include "sample_data/formats/tga_file.h"

#include "base/byte_writer.h"

namespace {

constexpr int kTrueColour = 2;
constexpr int kBitsPerPixel = 32;
constexpr int kAlphaBitsFromTheTop = 0x28;

} // namespace

Bytes EncodeTga(Size size, const std::function<std::uint32_t(int x, int y)>& argbAt)
{
    ByteWriter out;
    out.U8(0).U8(0).U8(kTrueColour); // no id, no colour map
    out.U16(0).U16(0).U8(0);
    out.U16(0).U16(0).U16(size.width).U16(size.height);
    out.U8(kBitsPerPixel).U8(kAlphaBitsFromTheTop);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const std::uint32_t argb = argbAt(x, y);
            // Blue goes first and alpha last, so 0x80FF4020 becomes the bytes 20 40 FF 80.
            out.U8(argb & 0xFF).U8(argb >> 8 & 0xFF).U8(argb >> 16 & 0xFF).U8(argb >> 24);
        }
    }
    return out.Data();
}
