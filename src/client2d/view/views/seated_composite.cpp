#include "client2d/view/views/seated_composite.h"

#include "world/objects/direction.h"

namespace {

constexpr Point kAnchor{32, 80};

bool FacesViewer(int direction)
{
    return direction == kEast || direction == kSouth;
}

/// Which row of the upright picture a row of the seated one shows, and how far to the right it is moved.
struct RowSource {
    int row;
    int shift;
};

RowSource GetRowSource(int row, int direction)
{
    const int forward = direction == kNorth || direction == kEast ? 1 : -1;
    if (!FacesViewer(direction))
        return {row - 26, 3 * forward};

    // The trunk sinks, the thighs slant forward and grow shorter, and the shins hang from the knees.
    constexpr int kHips = 56, kKnees = 72;
    if (row < kHips)
        return {row - 12, 0};
    if (const int along = row - kHips; row < kKnees)
        return {kHips - 12 + along + along / 4, along / 2 * forward};
    return {row - 8, 8 * forward};
}

} // namespace

SeatedComposite::SeatedComposite(const Figure& upright, const Seat& seat, int direction)
    : area_(Rect::At(upright.ground.anchor - kAnchor, kSize)), direction_(direction)
{
    upright.Draw(Surface(upright_.data(), kSize.width, area_));
    area_ = area_.Moved({0, FacesViewer(direction) ? seat.liftFacingViewer : seat.liftFacingAway});
}

void SeatedComposite::Draw(Surface target) const
{
    const Rect visible = target.Clip().Intersect(area_);
    for (int y = visible.top; y < visible.bottom; ++y) {
        for (int x = visible.left; x < visible.right; ++x) {
            if (const Pixel pixel = GetSeatedPixel({x, y}); pixel != kTransparent)
                *target.Address({x, y}) = pixel;
        }
    }
}

Pixel SeatedComposite::GetSeatedPixel(Point point) const
{
    const RowSource source = GetRowSource(point.y - area_.top, direction_);
    if (!area_.Contains(point) || source.row < 0)
        return kTransparent;
    return upright_[source.row * kSize.width + std::clamp(point.x - area_.left - source.shift, 0, kSize.width - 1)];
}
