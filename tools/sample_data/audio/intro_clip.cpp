// The opening film: at sunrise a boat sails towards Saltmere.
#include <cmath>

#include "sample_data/audio/tunes.h"
#include "sample_data/sample_data.h"

namespace {

constexpr Size kSize{320, 160};
constexpr int kFramesPerSecond = 24;
constexpr int kSeconds = 12;
constexpr int kFrameCount = kSeconds * kFramesPerSecond;
constexpr int kHorizon = 104;

// The palette: a ramp from night to dawn for the sky, the same dimmed for the sea, and single colours.
constexpr int kRamp = 100;
// The two ramps take 0 to 99 and 100 to 199, and the single colours follow from 200 to 205. Their
// order must match the colours appended at the end of MakePalette.
enum Colour : std::uint8_t { kSky = 0, kSea = kRamp, kSun = 2 * kRamp, kGlitter, kLand, kHull, kSail, kLamp };

std::vector<std::uint32_t> MakePalette()
{
    constexpr float kStops[][3] = {{10, 14, 40}, {44, 50, 100}, {130, 86, 124}, {232, 132, 96}, {255, 214, 140}};
    std::vector<std::uint32_t> palette;
    for (const float dimming : {1.0F, 0.6F}) {
        for (int i = 0; i < kRamp; ++i) {
            // Four spans share the 100 entries: entry 30 lies in span 1, a fifth of the way to
            // stop 2. The last entry, 99, is in span 3, so stop + 1 stays within the five stops.
            const int stop = i * 4 / kRamp;
            std::uint32_t colour = 0;
            for (int channel = 0; channel < 3; ++channel) {
                const float value =
                    std::lerp(kStops[stop][channel], kStops[stop + 1][channel], i * 4.0F / kRamp - stop);
                // Blue is dimmed half as much as red and green, to 0.8 and not 0.6, which gives
                // the sea a bluer tone.
                colour = colour << 8 | static_cast<int>(value * (channel == 2 ? (1 + dimming) / 2 : dimming));
            }
            palette.push_back(colour);
        }
    }
    palette.insert(palette.end(), {0xFFF4C8, 0xFFD290, 0x14142A, 0x20141C, 0xF0DCC0, 0xFFE060});
    return palette;
}

struct Frame {
    // Fills from left up to but not including right, cut to the picture's width. A right edge at
    // or before the left one draws nothing, which callers rely on; the row is not checked and must
    // lie in the picture.
    void Run(int y, float left, float right, int colour) const
    {
        const int from = std::max(static_cast<int>(left), 0);
        const int to = std::min(static_cast<int>(right), kSize.width);
        if (from < to)
            std::fill_n(&pixels[y * kSize.width + from], to - from, colour);
    }

    std::span<std::uint8_t> pixels;
    float progress; ///< From 0 to 1.
};

void PaintSkyAndSea(const Frame& frame)
{
    constexpr float kSunX = 120;
    constexpr float kSunRadius = 16;
    const float sunY = kHorizon + 12 - 40 * frame.progress;
    // Rises from 60 to just under 99, so the brightest sky entry stays inside its ramp and does
    // not run into the sea colours.
    const int glow = 60 + static_cast<int>(39 * frame.progress);
    for (int y = 0; y < kHorizon; ++y) {
        frame.Run(y, 0, kSize.width, kSky + std::max(glow - (kHorizon - y) * 2 / 3, 0));
        // Rows outside the sun's disc would give the root of a negative number; with 0 the run is
        // empty.
        const float half = std::sqrt(std::max(kSunRadius * kSunRadius - (y - sunY) * (y - sunY), 0.0F));
        frame.Run(y, kSunX - half, kSunX + half, kSun);
    }
    for (int y = kHorizon; y < kSize.height; ++y) {
        const int depth = y - kHorizon;
        const float swell = std::sin(y * 1.9F + frame.progress * 30);
        frame.Run(y, 0, kSize.width, kSea + std::max(glow - 4 - depth + static_cast<int>(3 * swell), 0));
        const float middle = kSunX + std::sin(y * 2.7F + frame.progress * 21) * (3 + depth / 6.0F);
        // A negative swell makes the run empty, which breaks the glitter into separate streaks.
        // Its width grows during the first half of the film.
        const float half = swell * (8 + depth / 4.0F) * std::min(2 * frame.progress, 1.0F);
        frame.Run(y, middle - half, middle + half, kGlitter);
    }
}

void PaintIsland(const Frame& frame)
{
    // Built upwards from one row below the horizon, narrowing from both sides; the foot reaches
    // past the right edge and is cut there.
    for (int height = 0; height < 24; ++height)
        frame.Run(kHorizon + 1 - height, 222 + height * (1.2F + height / 20.0F), 350 - height * 2.0F, kLand);
    for (int height = 0; height < 34; ++height) {
        const bool isLamp = height >= 28 && height < 31;
        frame.Run(kHorizon - height, 240 + height / 14.0F, 249 - height / 14.0F, isLamp ? kLamp : kLand);
    }
}

void PaintBoat(const Frame& frame)
{
    const float x = 30 + 160 * frame.progress;
    const int deck = 126 + static_cast<int>(std::lround(1.2F * std::sin(frame.progress * 25)));
    for (int row = 0; row < 6; ++row)
        frame.Run(deck + row, x - 20 + row, x + 22 - 2 * row, kHull);
    for (int row = 0; row < 36; ++row) {
        const int y = deck - 36 + row;
        frame.Run(y, x, x + 1, kHull);
        // The sails end three rows above the deck and leave the mast bare there.
        if (row < 33) {
            frame.Run(y, x - row * 0.55F, x, kSail);
            frame.Run(y, x + 2, x + row * 0.5F, kSail);
        }
    }
}

void PaintFrame(int number, std::span<std::uint8_t> pixels)
{
    const Frame frame{pixels, static_cast<float>(number) / kFrameCount};
    // Painted from back to front, as each layer overwrites the one before.
    PaintSkyAndSea(frame);
    PaintIsland(frame);
    PaintBoat(frame);
}

void AddIntroClip(SampleData& data)
{
    // The player goes by a file's content, so an AVI under this name will do.
    data.AddFile("music/intro.bik", EncodeAvi({kSize, kFramesPerSecond, kFrameCount, MakePalette(), PaintFrame,
                                               RenderNotes(ComposeHarbourWaltz(460, -5), kSeconds * 1000, 8000, 1)}));
}

const SampleContent kContent(AddIntroClip);

} // namespace
