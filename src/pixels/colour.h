// Arithmetic on single 5-5-5 pixels. Bit 15 of a pixel from a file is ignored, so every result is a valid index.
#pragma once

#include "pixels/surface.h"

/// Each channel runs from 0 to 255.
constexpr Pixel MakeColor16(int red, int green, int blue)
{
    return Rgb555((red & 0xFF) >> 3, (green & 0xFF) >> 3, (blue & 0xFF) >> 3);
}

constexpr bool IsGrey(Pixel pixel)
{
    return (pixel >> 5 & 0x3FF) == (pixel & 0x3FF);
}

/// The weighted grey in which the dead see the land.
constexpr Pixel ToGrey(Pixel pixel)
{
    const int level = (536 * RedOf(pixel) + 104 * GreenOf(pixel) + 160 * BlueOf(pixel)) / 100 >> 3;
    return Rgb555(level, level, level);
}

/// The plain mean, with red counting half, by which a rotated picture picks the colour of its hue.
constexpr int GreyLevel(Pixel pixel)
{
    return (GreenOf(pixel) + RedOf(pixel) / 2 + BlueOf(pixel)) / 3;
}

constexpr int kMaxDarkness = 31;

/// Level 0 leaves the value as it is; `kMaxDarkness` keeps a 32nd of it.
constexpr int DarkenChannel(int value, int level)
{
    return value * (32 - level) >> 5;
}

constexpr Pixel DarkenPixel(Pixel pixel, int level)
{
    // With green moved out of the way the channels cannot run into each other, so one product serves all three.
    constexpr std::uint32_t kSpreadChannels = 0x03E07C1F;
    const std::uint32_t spread = (pixel | std::uint32_t{pixel} << 16) & kSpreadChannels;
    const std::uint32_t darker = spread * static_cast<std::uint32_t>(32 - level) >> 5 & kSpreadChannels;
    return static_cast<Pixel>(darker | darker >> 16);
}

constexpr Pixel HalvePixel(Pixel pixel)
{
    return pixel >> 1 & 0x3DEF;
}

// Both blends set bit 0, so that their result is never the transparent colour.

constexpr Pixel BlendHalf(Pixel a, Pixel b)
{
    return static_cast<Pixel>(((a & 0x7BDE) + (b & 0x7BDE)) >> 1 | 1);
}

constexpr Pixel BlendThreeQuarters(Pixel quarter, Pixel threeQuarters)
{
    return static_cast<Pixel>(((((quarter & 0x739C) + (threeQuarters & 0x739C)) >> 1) + (threeQuarters & 0x7BDE)) >> 1 |
                              1);
}

/// Green's new lowest bit is 0.
constexpr Pixel ToRgb565(Pixel pixel)
{
    return static_cast<Pixel>((pixel & 0x001F) | (pixel & 0x7FE0) << 1);
}

constexpr Pixel FromRgb565(Pixel pixel)
{
    return static_cast<Pixel>((pixel & 0x001F) | (pixel >> 1 & 0x7FE0));
}
