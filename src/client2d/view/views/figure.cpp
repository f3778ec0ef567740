/*
 * Measures, draws and hit-tests a stack of animation frames. The parts stand at the raised anchor,
 * `riderRaise` above the ground, while the mount and both shadows use the ground anchor itself.
 * Part 0 gives the body's bounds and its shadow, so the body has to be added first.
 */
#include "client2d/view/views/figure.h"

#include "world/animation/anim_group.h"

namespace {

/// It reaches down to the anchor even when the frame hovers.
Rect GetFrameRect(const AnimFrameRecord& frame, const AnimFramePlacement& place)
{
    // Mirroring swaps the two sides of the centre: a frame 40 wide with its centre at 15 starts 15
    // left of the anchor, or 25 when mirrored.
    const int left = place.anchor.x - (place.mirrored ? frame.size.width - frame.center.x : frame.center.x);
    const int base = place.anchor.y - frame.center.y;
    return {left, base - frame.size.height, left + frame.size.width, std::max(base, place.anchor.y)};
}

/// The shadow leans to the right above the anchor, and to the left below it.
Rect GetShadowedRect(const AnimFrameRecord& frame, const AnimFramePlacement& place)
{
    Rect rect = GetFrameRect(frame, place);
    rect.left -= 20;
    // Half a pixel to the right for each row above the anchor, rounded up: height 60 with a centre
    // of 10 adds 35.
    rect.right += (frame.size.height + std::max(frame.center.y, 0) + 1) / 2;
    return rect;
}

void DrawPart(Surface target, const FigurePart& part, const AnimFramePlacement& place)
{
    if (GetFrameRect(part.frame, place).Overlaps(target.Clip()))
        DrawAnimFrame(target.Clipped(GetFrameRect(part.frame, place)), place, part.frame.runs,
                      PixelRun(part.frame.palette), part.hue);
}

} // namespace

Figure::Figure(Point anchor, int direction) : ground{anchor, DirectionMirrored(direction)} {}

void Figure::Add(const std::optional<AnimFrameRecord>& frame, HueId hue)
{
    // Past the last of the 24 places `at` throws instead of writing beyond the array.
    if (frame)
        parts_.at(count_++) = {*frame, hue};
}

Rect Figure::GetBounds() const
{
    Rect bounds = GetBodyBounds();
    if (IsEmpty())
        return bounds;
    for (const FigurePart& part : Parts())
        bounds = bounds.Union(GetFrameRect(part.frame, Raised()));
    if (bodyCastsShadow)
        bounds = bounds.Union(GetShadowedRect(parts_[0].frame, ground));
    // The mount's shadow is counted even when it casts none, which can only make the bounds
    // larger.
    return mount ? bounds.Union(GetShadowedRect(mount->frame, ground)) : bounds;
}

Rect Figure::GetBodyBounds() const
{
    return IsEmpty() ? Rect::At(ground.anchor, {}) : GetFrameRect(parts_[0].frame, Raised());
}

void Figure::Draw(Surface target) const
{
    if (IsEmpty())
        return;
    // Drawn from the bottom up: shadows lie under the mount, and the mount under the rider.
    if (bodyCastsShadow)
        DrawAnimFrameShadow(target, ground, parts_[0].frame.runs);
    if (mount && mountCastsShadow)
        DrawAnimFrameShadow(target, ground, mount->frame.runs);
    if (mount)
        DrawPart(target, *mount, ground);
    for (const FigurePart& part : Parts())
        DrawPart(target, part, Raised());
}

bool Figure::HitTest(Point point) const
{
    // Shadows are not tested, so a point on one falls through to what lies behind.
    const auto isHit = [&](const FigurePart& part) { return HitTestAnimFrame(point, Raised(), part.frame.runs); };
    return std::ranges::any_of(Parts(), isHit) || (mount && HitTestAnimFrame(point, ground, mount->frame.runs));
}
