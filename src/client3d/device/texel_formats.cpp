/*
 * Converts texels between the pixel formats and 32-bit ARGB values with 8 bits per channel, and
 * resizes ARGB pictures. MasksOf says where each channel lies, and UnpackTexel and PackTexel go
 * through Widen and Narrow, which work from the mask alone. ReadTexel and WriteTexel move the raw
 * value from and to bytes, so a conversion reads, unpacks, packs and writes, and ResizeImage fits
 * in between, while the picture is ARGB.
 */
#include "client3d/device/texel_formats.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

/// The channel's bits widened to 8, its top bit landing on bit 7 and repeated below.
std::uint32_t Widen(std::uint32_t texel, std::uint32_t mask)
{
    // No mask means no such channel. Without this check the shift would be 32, which is undefined,
    // and the loop below would step by 0 and not end.
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    std::uint32_t value = (texel & mask) >> shift;
    if (bits >= 8)
        return value >> (bits - 8) & 255;
    std::uint32_t wide = value << (8 - bits);
    // The 5-bit level 22, binary 10110, becomes 10110000 and then 10110101, or 181. Repeating the
    // bits makes 31 exactly 255 and a single alpha bit 0 or 255.
    for (int filled = bits; filled < 8; filled += bits)
        wide |= value << (8 - bits) >> filled;
    return wide & 255;
}

std::uint32_t Narrow(std::uint32_t channel, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    // Cuts the low bits without rounding: for 5 bits, 181 goes back to 22 and 7 becomes 0.
    return (bits >= 8 ? channel << (bits - 8) : channel >> (8 - bits)) << shift & mask;
}

} // namespace

TexelMasks MasksOf(PixelFormat format)
{
    switch (format) {
    case PixelFormat::Rgb888:
        return {0xFF0000, 0xFF00, 0xFF, 0, 32};
    case PixelFormat::Argb8888:
        return {0xFF0000, 0xFF00, 0xFF, 0xFF000000, 32};
    case PixelFormat::Argb1555:
        return {0x7C00, 0x3E0, 0x1F, 0x8000, 16};
    case PixelFormat::Argb4444:
        return {0xF00, 0xF0, 0xF, 0xF000, 16};
    case PixelFormat::Rgb565:
        break;
    }
    return {0xF800, 0x7E0, 0x1F, 0, 16};
}

std::uint32_t UnpackTexel(std::uint32_t texel, PixelFormat format)
{
    const TexelMasks masks = MasksOf(format);
    // A format without alpha reads as opaque; Widen would give 0, which is transparent.
    const std::uint32_t alpha = masks.alpha == 0 ? 255 : Widen(texel, masks.alpha);
    return alpha << 24 | Widen(texel, masks.red) << 16 | Widen(texel, masks.green) << 8 | Widen(texel, masks.blue);
}

std::uint32_t PackTexel(std::uint32_t argb, PixelFormat format)
{
    const TexelMasks masks = MasksOf(format);
    if (format == PixelFormat::Argb1555)
        return (argb >> 24 >= 128 ? 0x8000U : 0U) | Narrow(argb >> 16 & 255, masks.red) |
               Narrow(argb >> 8 & 255, masks.green) | Narrow(argb & 255, masks.blue);
    return Narrow(argb >> 24, masks.alpha) | Narrow(argb >> 16 & 255, masks.red) |
           Narrow(argb >> 8 & 255, masks.green) | Narrow(argb & 255, masks.blue);
}

int SourceBytesPerTexel(PixelFormat layout)
{
    // An Rgb888 source is packed in 3 bytes, though MasksOf gives that format 32 bits; ReadTexel
    // leaves its top byte 0.
    return layout == PixelFormat::Rgb888 ? 3 : layout == PixelFormat::Argb8888 ? 4 : 2;
}

std::uint32_t ReadTexel(const std::uint8_t* at, PixelFormat layout)
{
    std::uint32_t texel = 0;
    std::memcpy(&texel, at, static_cast<std::size_t>(SourceBytesPerTexel(layout)));
    return texel;
}

void WriteTexel(std::uint8_t* at, std::uint32_t texel, PixelFormat format)
{
    std::memcpy(at, &texel, static_cast<std::size_t>(BytesPerTexel(format)));
}

ArgbImage ResizeImage(const ArgbImage& image, Size size, bool linear)
{
    if (image.size == size || image.size.IsEmpty())
        return image;
    ArgbImage resized{size, std::vector<std::uint32_t>(static_cast<std::size_t>(size.width * size.height))};
    const float scaleX = static_cast<float>(image.size.width) / static_cast<float>(size.width);
    const float scaleY = static_cast<float>(image.size.height) / static_cast<float>(size.height);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            std::uint32_t& out = resized.texels[TexelIndex(x, y, size.width)];
            // Maps texel centres, not corners: halving a row of 4 gives 0.5 and 2.5, so the linear
            // way averages texels 0 with 1 and 2 with 3. Point sampling rounds up there and takes
            // 1 and 3.
            const float sx = (static_cast<float>(x) + 0.5F) * scaleX - 0.5F;
            const float sy = (static_cast<float>(y) + 0.5F) * scaleY - 0.5F;
            if (!linear) {
                out = image.At(std::clamp(static_cast<int>(std::floor(sx + 0.5F)), 0, image.size.width - 1),
                               std::clamp(static_cast<int>(std::floor(sy + 0.5F)), 0, image.size.height - 1));
                continue;
            }
            const int x0 = std::clamp(static_cast<int>(std::floor(sx)), 0, image.size.width - 1);
            const int y0 = std::clamp(static_cast<int>(std::floor(sy)), 0, image.size.height - 1);
            const int x1 = std::min(x0 + 1, image.size.width - 1);
            const int y1 = std::min(y0 + 1, image.size.height - 1);
            // At the near edge sx can be below 0, as -0.25 when doubling; the clamp then gives the
            // edge texel its full weight.
            const float fx = std::clamp(sx - static_cast<float>(x0), 0.0F, 1.0F);
            const float fy = std::clamp(sy - static_cast<float>(y0), 0.0F, 1.0F);
            std::uint32_t texel = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const auto channel = [shift](std::uint32_t value) { return static_cast<float>(value >> shift & 255); };
                const float top = channel(image.At(x0, y0)) * (1 - fx) + channel(image.At(x1, y0)) * fx;
                const float bottom = channel(image.At(x0, y1)) * (1 - fx) + channel(image.At(x1, y1)) * fx;
                texel |= static_cast<std::uint32_t>(std::lround(top * (1 - fy) + bottom * fy)) << shift;
            }
            out = texel;
        }
    }
    return resized;
}
