/*
 * Draws filled rectangles and lines straight onto a surface. The three line functions share one
 * walk over the line's points and differ in what they do at each; the bounds checks of `Surface`
 * do the cutting.
 */
#include "pixels/primitives.h"

#include <cstdlib>

#include "pixels/colour.h"

namespace {

constexpr Pixel kHalfLightGrey = Rgb555(15, 15, 15);

/// The longer axis steps by whole pixels, the other in 16.16 fixed point.
template <class Visitor>
void ForEachLinePoint(Point from, Point to, Visitor visit)
{
    const Point span = to - from;
    const int steps = std::max(std::abs(span.x), std::abs(span.y));
    // The long axis has a slope of exactly 1 or -1, the other rounds down: a span of (4, -2) takes
    // four steps, with y at 0, -1, -1, -2 before `to` is drawn.
    const auto offset = [steps](int distance, int step) {
        return static_cast<int>(std::int64_t{distance} * 0x10000 / steps * step >> 16);
    };
    for (int step = 0; step < steps; ++step)
        visit(from + Point{offset(span.x, step), offset(span.y, step)});
    // With zero steps the loop and its division are skipped, and this draws the one point.
    visit(to);
}

} // namespace

void FillRect16(Surface target, Point topLeft, Point bottomRight, Pixel colour)
{
    const Point span = bottomRight - topLeft;
    target.Fill(Rect::At({topLeft.x & ~1, topLeft.y & ~1}, {(span.x + 1) & ~1, span.y + 1}), colour);
}

void DrawLine16(Surface target, Point from, Point to, Pixel colour)
{
    ForEachLinePoint(from, to, [&](Point at) { target.Set(at, colour); });
}

void DrawHalfToneLine16(Surface target, Point from, Point to)
{
    ForEachLinePoint(from, to, [&](Point at) { target.Set(at, kHalfLightGrey + HalvePixel(target.Get(at))); });
}

void CopyLine16(Surface target, Point from, Point to, Surface source)
{
    ForEachLinePoint(from, to, [&](Point at) { target.Set(at, source.Get(at)); });
}
