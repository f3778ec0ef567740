// A picture in 8-bit ARGB, as the picture files are read into and the textures are filled from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/geometry.h"

/// Where texel (x, y) lies in rows of `width` texels.
constexpr std::size_t TexelIndex(int x, int y, int width)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

/// Row after row, 0xAARRGGBB.
struct ArgbImage {
    Size size;
    std::vector<std::uint32_t> texels;

    std::uint32_t At(int x, int y) const { return texels[TexelIndex(x, y, size.width)]; }
};
