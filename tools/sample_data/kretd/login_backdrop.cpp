// The pictures behind the 3D program's login screens: a dawn sky that scrolls, a castle on its hill, the sun that
// rises behind the hills of the foreground, and the flare it casts as it clears them.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "sample_data/formats/tga_file.h"
#include "sample_data/sample_data.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

std::uint32_t Argb(float a, float r, float g, float b)
{
    const auto channel = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return channel(a) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
}

float Mix(float a, float b, float t)
{
    return a + (b - a) * t;
}

/// Soft clouds that repeat across the width, so the strip joins its own start.
float Clouds(int x, int y, int width)
{
    const float u = 2 * kPi * static_cast<float>(x) / static_cast<float>(width);
    const float v = static_cast<float>(y);
    const float wave = std::sin(u * 3 + v * 0.04f) * 0.5f + std::sin(u * 7 + 1.3f + v * 0.09f) * 0.3f +
                       std::sin(u * 13 + 2.1f - v * 0.05f) * 0.2f;
    const float band = std::exp(-std::pow((v - 150) / 55, 2.f));
    return std::clamp((wave - 0.15f) * 1.6f, 0.f, 1.f) * band;
}

std::uint32_t SkyAt(int x, int y)
{
    const float t = static_cast<float>(y) / 255;
    // Night blue at the top to the orange of dawn near the horizon.
    float r = Mix(0.10f, 0.98f, t * t), g = Mix(0.14f, 0.62f, t * t), b = Mix(0.36f, 0.38f, t);
    const float cloud = Clouds(x, y, 2048);
    r = Mix(r, 0.96f, cloud * 0.6f);
    g = Mix(g, 0.78f, cloud * 0.6f);
    b = Mix(b, 0.74f, cloud * 0.6f);
    return Argb(1, r, g, b);
}

bool InRect(int x, int y, int left, int top, int right, int bottom)
{
    return x >= left && x < right && y >= top && y < bottom;
}

/// Towers and a wall on the hill at the right, with their battlements and a few lit windows.
std::uint32_t CastleAt(int x, int y)
{
    const float hill = 330 + 30 * std::cos(static_cast<float>(x - 470) / 120);
    struct Tower {
        int left, right, top;
    };
    static constexpr Tower kTowers[] = {{380, 420, 190}, {440, 500, 150}, {520, 556, 200}, {570, 600, 230}};
    bool stone = static_cast<float>(y) >= hill && x > 330;
    bool lit = false;
    for (const Tower& tower : kTowers) {
        const bool battlement = y >= tower.top - 10 && y < tower.top && (x - tower.left) / 8 % 2 == 0;
        if (InRect(x, y, tower.left, tower.top, tower.right, 420) || (battlement && x >= tower.left && x < tower.right))
            stone = true;
        const int middle = (tower.left + tower.right) / 2;
        lit = lit || InRect(x, y, middle - 3, tower.top + 24, middle + 3, tower.top + 36);
    }
    if (InRect(x, y, 400, 250, 600, 420))
        stone = true;
    if (!stone)
        return 0;
    if (lit)
        return Argb(1, 1.0f, 0.82f, 0.36f);
    const float shade = 0.16f + 0.05f * static_cast<float>((x / 12 + y / 9) % 2);
    return Argb(1, shade, shade * 0.9f, shade * 1.4f);
}

/// The near hills: dark below a rolling line, clear above it.
std::uint32_t HorizonAt(int x, int y)
{
    const float fx = static_cast<float>(x);
    const float line = 390 + 22 * std::sin(fx / 90) + 12 * std::sin(fx / 33 + 1);
    if (static_cast<float>(y) < line)
        return 0;
    const float depth = std::min((static_cast<float>(y) - line) / 90, 1.f);
    return Argb(1, Mix(0.18f, 0.06f, depth), Mix(0.20f, 0.08f, depth), Mix(0.14f, 0.10f, depth));
}

/// A bright disc in a wide glow, on black, for adding to what lies beneath.
std::uint32_t SunAt(int x, int y)
{
    const float d = std::hypot(static_cast<float>(x - 256), static_cast<float>(y - 256));
    const float disc = std::clamp((48 - d) / 4, 0.f, 1.f);
    const float glow = std::exp(-d / 70) * 0.8f;
    const float v = std::max(disc, glow);
    return Argb(1, v, v * 0.86f, v * 0.55f);
}

/// Rings and a streak of light, on black.
std::uint32_t FlareAt(int x, int y)
{
    const float dx = static_cast<float>(x - 256), dy = static_cast<float>(y - 256);
    const float d = std::hypot(dx, dy);
    const float ring =
        std::exp(-std::pow((d - 150) / 10, 2.f)) * 0.35f + std::exp(-std::pow((d - 90) / 6, 2.f)) * 0.25f;
    const float streak = std::exp(-std::abs(dy) / 3) * std::exp(-std::abs(dx) / 200) * 0.7f;
    const float core = std::exp(-d / 30);
    const float v = std::min(ring + streak + core, 1.f);
    return Argb(1, v, v * 0.9f, v * 0.7f);
}

void AddLoginBackdrop(SampleData& data)
{
    data.AddFile("models/maps/fullskydawn.tga", EncodeTga({2048, 256}, SkyAt));
    data.AddFile("models/maps/castle.tga", EncodeTga({640, 480}, CastleAt));
    data.AddFile("models/maps/horizon.tga", EncodeTga({640, 480}, HorizonAt));
    data.AddFile("models/maps/sun.tga", EncodeTga({512, 512}, SunAt));
    data.AddFile("models/maps/flare.tga", EncodeTga({512, 512}, FlareAt));
}

const SampleContent kContent(AddLoginBackdrop);

} // namespace
