/*
 * Draws each run of art normally and then mixes the saved background back into the pixels inside
 * the circle.
 */
#include "client2d/view/frame/transparency_circle.h"

#include <array>
#include <cstdlib>

void CTransparencyCircle::BlitArtSeeThrough(Surface target, Point at, const ArtImage& image, const PixelOp& op) const
{
    image.ForEachVisibleRun(at, target.Clip(),
                            [&](Point to, PixelRun run) { DrawRun(target.Address(to), to - center_, run, op); });
}

/// `offset` leads from the centre to the run's first pixel.
void CTransparencyCircle::DrawRun(Pixel* destination, Point offset, PixelRun run, const PixelOp& op) const
{
    // Limits the work to the run's columns within the radius. A run that misses the circle is
    // drawn plainly.
    const int first = std::max(-radius_ - offset.x, 0);
    const int end = std::min(radius_ + 1 - offset.x, run.Count());
    if (std::abs(offset.y) > radius_ || first >= end)
        return op(destination, run);

    // Has room for the widest row, at radius 256, and must be filled before `op` overwrites the
    // background.
    std::array<Pixel, 2 * 256 + 1> behind;
    std::copy(destination + first, destination + end, behind.begin());
    op(destination, run);

    const int rim = radius_ * radius_;
    for (int i = first; i < end; ++i) {
        const int distance = (offset.x + i) * (offset.x + i) + offset.y * offset.y;
        if (distance > rim)
            continue;
        const auto mix = [&](auto channel) {
            // The weights are squared distances: at radius 10, a pixel 5 from the centre takes 25
            // parts art and 75 background.
            return (channel(destination[i]) * distance + channel(behind[i - first]) * (rim - distance)) / rim;
        };
        destination[i] = Rgb555(mix(RedOf), mix(GreenOf), mix(BlueOf));
    }
}
