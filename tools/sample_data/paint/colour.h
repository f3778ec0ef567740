// Colours while they are being painted, and the noise that gives them grain.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/ids.h"

/// Every channel runs from 0 to 1. The default is transparent.
struct Rgba {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;

    /// Lighter or darker.
    constexpr Rgba operator*(float light) const { return {red * light, green * light, blue * light, alpha}; }
    constexpr Rgba Faded(float opacity) const { return {red, green, blue, alpha * opacity}; }
};

/// From 0xRRGGBB.
constexpr Rgba Rgb(std::uint32_t hex)
{
    return {(hex >> 16) / 255.f, (hex >> 8 & 0xFF) / 255.f, (hex & 0xFF) / 255.f, 1};
}

constexpr Rgba Grey(float level)
{
    return {level, level, level, 1};
}

constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.f, 1.f);
}

constexpr float Mix(float from, float to, float share)
{
    return from + (to - from) * share;
}

constexpr Rgba Mix(Rgba from, Rgba to, float share)
{
    const float t = Clamp01(share);
    return {Mix(from.red, to.red, t), Mix(from.green, to.green, t), Mix(from.blue, to.blue, t),
            Mix(from.alpha, to.alpha, t)};
}

/// Eases from 0 at `from` to 1 at `to`.
constexpr float SmoothStep(float from, float to, float value)
{
    const float t = Clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

/// Transparent below half opacity. No channel of a visible pixel is 0, so it never takes a hue's swatch colour.
inline Pixel ToPixel(Rgba colour)
{
    const auto channel = [](float level) { return std::clamp(static_cast<int>(std::lround(level * 31)), 1, 31); };
    return colour.alpha < 0.5f ? 0 : channel(colour.red) << 10 | channel(colour.green) << 5 | channel(colour.blue);
}

/// A number from 0 to 1 that looks random and depends on nothing but its arguments.
constexpr float Scatter(int x, int y = 0, int seed = 0)
{
    std::uint32_t bits = x * 0x9E3779B1u + y * 0x85EBCA77u + seed * 0xC2B2AE3Du + 0x27D4EB2Fu;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    return ((bits ^ bits >> 15) >> 8) / 16777216.f;
}

constexpr int Floor(float value)
{
    return static_cast<int>(value) - (value < static_cast<int>(value));
}

constexpr float Fraction(float value)
{
    return value - Floor(value);
}

/// Smooth noise from 0 to 1, with features one unit wide, that repeats after `period` units.
constexpr float Noise(float x, float y, int seed = 0, int period = 1 << 16)
{
    const auto wrap = [period](int cell) { return (cell % period + period) % period; };
    const int left = wrap(Floor(x));
    const int top = wrap(Floor(y));
    const int right = left + 1 == period ? 0 : left + 1;
    const int bottom = top + 1 == period ? 0 : top + 1;
    const float across = SmoothStep(0, 1, Fraction(x));
    return Mix(Mix(Scatter(left, top, seed), Scatter(right, top, seed), across),
               Mix(Scatter(left, bottom, seed), Scatter(right, bottom, seed), across), SmoothStep(0, 1, Fraction(y)));
}
