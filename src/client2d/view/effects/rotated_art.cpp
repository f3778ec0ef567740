/*
 * Turns art by looking up, for each screen pixel in the turned box, the art pixel that belongs
 * there, so the turn leaves no gaps. GetRotatedBounds limits that work to the box, cut to the
 * target's clip.
 */
#include "client2d/view/effects/rotated_art.h"

#include <cmath>

namespace {

/// In 16.16 fixed point.
class Rotation {
public:
    explicit Rotation(std::uint8_t heading)
        : cos_(static_cast<std::int64_t>(std::cos(heading * kStep) * 65536)),
          sin_(static_cast<std::int64_t>(std::sin(heading * kStep) * 65536))
    {
    }

    /// Turns an offset whose y points up, and gives one whose y points down.
    Point Turn(Point offset) const
    {
        // The 64-bit products leave room for the 16 fraction bits, and the shift rounds towards
        // minus infinity. At heading 64 the offset one up becomes one to the left, so art that
        // faces left appears to face up.
        return {static_cast<int>((offset.x * cos_ - offset.y * sin_) >> 16),
                -static_cast<int>((offset.x * sin_ + offset.y * cos_) >> 16)};
    }

private:
    static constexpr double kStep = 3.14159265359 / 128;

    std::int64_t cos_;
    std::int64_t sin_;
};

} // namespace

std::uint8_t AngleFromVector(double dx, double dy)
{
    // A little more than 1 / pi, so that an exact half turn does not truncate to 127.
    constexpr double kHalfTurnsPerRadian = 1 / 3.14152;
    const auto angle = static_cast<float>(std::atan2(dy, dx));
    // Straight up, (0, -1), gives -64 + 128 = 64. Exactly left gives 128 + 128 = 256, which the
    // byte wraps to 0.
    return static_cast<std::uint8_t>(static_cast<int>(angle * 128 * kHalfTurnsPerRadian) + 128);
}

Rect GetRotatedBounds(std::uint8_t heading, const Rect& rect)
{
    const Rotation rotation(heading);
    const Point center = rect.Center();
    // Starts as an empty box at the centre and widens corner by corner. A 40 by 10 box at heading
    // 64 becomes 10 by 40.
    Rect bounds = Rect::At(center, {});
    for (const Point corner :
         {rect.Origin(), Point{rect.right, rect.top}, Point{rect.left, rect.bottom}, Point{rect.right, rect.bottom}}) {
        const Point turned = center + rotation.Turn(corner - center);
        bounds = {std::min(bounds.left, turned.x), std::min(bounds.top, turned.y), std::max(bounds.right, turned.x),
                  std::max(bounds.bottom, turned.y)};
    }
    return bounds;
}

void DrawArtRotated(Surface target, Point at, const ArtImage& image, std::uint8_t heading, const PixelOp& op)
{
    const Rotation rotation(heading);
    const Rect upright = Rect::At(at, image.GetSize());
    const Point center = upright.Center();
    const Rect visible = GetRotatedBounds(heading, upright).Intersect(target.Clip());
    for (int y = visible.top; y < visible.bottom; ++y) {
        for (int x = visible.left; x < visible.right; ++x) {
            // The y difference is reversed because Turn expects y to point up. The box is wider
            // than the turned picture, so positions outside the art are looked up as well.
            const Pixel pixel = GetArtPixel(image, center - at + rotation.Turn({x - center.x, center.y - y}));
            if (pixel != kTransparent)
                op(target.Address({x, y}), &pixel, 1);
        }
    }
}
