// The bit layouts of texture formats, and moving texels between them through 8-bit ARGB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "pixels/argb_image.h"
#include "platform/render_device.h"

struct TexelMasks {
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
    std::uint32_t alpha = 0; ///< 0 for a format without alpha.
    int bits = 16;

    std::uint32_t Rgb() const { return red | green | blue; }
};

TexelMasks MasksOf(PixelFormat format);

/// The texel as 0xAARRGGBB; a format without alpha is opaque.
std::uint32_t UnpackTexel(std::uint32_t texel, PixelFormat format);
std::uint32_t PackTexel(std::uint32_t argb, PixelFormat format);

/// Reads a texel of the source layout (3 bytes for Rgb888, 4 for Argb8888, else 2) from memory.
std::uint32_t ReadTexel(const std::uint8_t* at, PixelFormat layout);
void WriteTexel(std::uint8_t* at, std::uint32_t texel, PixelFormat format);
/// Bytes of one texel in memory as a source layout gives them.
int SourceBytesPerTexel(PixelFormat layout);

/// Scaled to the size: by the nearest texel, or by weighing the four nearest.
ArgbImage ResizeImage(const ArgbImage& image, Size size, bool linear);
