/*
 * Draws, shadows and hit-tests animation frames stored as horizontal runs of palette indices.
 * `ForEachRun` decodes the packed runs and hands each to a visitor, which places it relative to
 * the anchor and answers whether to go on. The visitors stop at the first run below the area they
 * care about, so the runs must come in order from top to bottom; a higher run stored later would
 * be missed.
 */
#include "pixels/anim_frame.h"

#include "data/hues.h"
#include "pixels/colour.h"

namespace {

constexpr std::uint32_t kEndOfFrame = 0x7FFF7FFF;
/// In the darkening mode, a colour with this much red or more leaves the background as it is.
constexpr int kClearRed = 23;

struct FrameRun {
    Point offset; ///< From the anchor, before mirroring.
    const std::uint8_t* indices;
    int count;

    // With the anchor at 100, an offset of 3 and 5 pixels, the run covers 103 to 107, or 92 to 96
    // when mirrored.
    int Left(const AnimFramePlacement& place) const
    {
        return place.anchor.x + (place.mirrored ? -offset.x - count : offset.x);
    }
};

/// Visits the runs while `visit` answers true. A run that does not fit its record ends the frame.
template <class Visitor>
void ForEachRun(AnimFrameRuns runs, Visitor visit)
{
    const std::uint8_t* next = runs.data();
    const std::uint8_t* const end = next + runs.size();
    while (end - next >= 4) {
        std::uint32_t header;
        // Copied rather than read in place, because a header follows indices of any count and may
        // be unaligned.
        std::memcpy(&header, next, sizeof header);
        // The top 10 bits are x, the next 10 are y, both signed, and the low 12 are the count. The
        // shift left drops x so that the shift right can extend the sign of y: 0xFFC0500A means x
        // = -1, y = 5 and 10 pixels.
        const FrameRun run{{static_cast<std::int32_t>(header) >> 22, static_cast<std::int32_t>(header << 10) >> 22},
                           next + sizeof header,
                           static_cast<int>(header & 0xFFF)};
        if (header == kEndOfFrame || run.count > end - run.indices || !visit(run))
            return;
        next = run.indices + run.count;
    }
}

/// `shade(under, colour)` gives the pixel to write.
template <class Shader>
void DrawRuns(Surface target, AnimFramePlacement place, AnimFrameRuns runs, PixelRun palette, Shader shade)
{
    const Rect clip = target.Clip();
    ForEachRun(runs, [=](const FrameRun& run) {
        const int row = place.anchor.y + run.offset.y;
        if (row < clip.top || row >= clip.bottom)
            return row < clip.top;
        const int left = run.Left(place);
        const int first = std::max(left, clip.left);
        const int count = std::min(left + run.count, clip.right) - first;
        if (count <= 0)
            return true;
        Pixel* const pixels = target.Address({first, row});
        const int step = place.mirrored ? -1 : 1;
        // Mirrored runs are read backwards. With 5 pixels and 2 columns clipped on the left,
        // reading starts at index 2 and goes down.
        int index = place.mirrored ? run.count - 1 - (first - left) : first - left;
        for (int i = 0; i < count; ++i, index += step)
            pixels[i] = shade(pixels[i], palette[run.indices[index]]);
        return true;
    });
}

} // namespace

void DrawAnimFrame(Surface target, const AnimFramePlacement& place, AnimFrameRuns runs, PixelRun palette, HueId hue)
{
    // Hue number 0 means a plain copy, even when flag bits are set.
    if ((hue & kHueNumberMask) == 0)
        return DrawRuns(target, place, runs, palette, [](Pixel, Pixel colour) { return colour; });

    const bool onlyGrey = (hue & kPartialHueBit) != 0;
    if (hue & kDarkeningHueBit) {
        return DrawRuns(target, place, runs, palette, [onlyGrey](Pixel under, Pixel colour) {
            // A red of 20 darkens by 3, and a partial hue copies colours that are not grey
            // unchanged.
            return onlyGrey && !IsGrey(colour) ? colour : DarkenPixel(under, std::max(kClearRed - RedOf(colour), 0));
        });
    }
    const Pixel* const shades = GetHue(hue).colours.data();
    DrawRuns(target, place, runs, palette, [onlyGrey, shades](Pixel, Pixel colour) {
        return onlyGrey && !IsGrey(colour) ? colour : shades[RedOf(colour)];
    });
}

void DrawAnimFrameShadow(Surface target, const AnimFramePlacement& place, AnimFrameRuns runs)
{
    const Rect clip = target.Clip();
    ForEachRun(runs, [&](const FrameRun& run) {
        // Halves the height and slants the shape: a run 40 rows above the anchor lands 20 rows
        // above it and 20 pixels to the right.
        const int halfY = run.offset.y >> 1;
        const int row = place.anchor.y + halfY;
        // Odd rows are skipped, since they would share a halved row with an even one and darken
        // its pixels twice.
        if (run.offset.y % 2 != 0 || row < clip.top || row >= clip.bottom)
            return row < clip.bottom;
        const int left = run.Left(place) - halfY;
        const int end = std::min(left + run.count, clip.right);
        for (int x = std::max(left, clip.left); x < end; ++x) {
            Pixel& pixel = *target.Address({x, row});
            pixel = HalvePixel(pixel);
        }
        return true;
    });
}

bool HitTestAnimFrame(Point point, const AnimFramePlacement& place, AnimFrameRuns runs)
{
    bool hit = false;
    ForEachRun(runs, [&](const FrameRun& run) {
        const int row = place.anchor.y + run.offset.y;
        const int left = run.Left(place);
        // Set afresh for each run. The walk stops at the first hit, so the answer stands, and gaps
        // between runs do not count as hits.
        hit = row == point.y && point.x >= left && point.x < left + run.count;
        return !hit && row <= point.y;
    });
    return hit;
}
