/*
 * Paints pictures in floating-point colour from shapes given as distance functions. Each outline
 * maker returns a function that captures its arguments by value and tells how far a spot lies from
 * the edge; the painting calls turn that distance at a pixel's middle into opacity. Shading,
 * filling and drawing all end in Blend, which reads through At and writes through Set, so clipping
 * happens there. ToRaw comes last, since it drops partial opacity.
 */
#include "sample_data/paint/painting.h"

#include <cmath>

namespace {

float Magnitude(float x, float y)
{
    return std::sqrt(x * x + y * y);
}

float DistanceToSegment(Spot at, Spot from, Spot to)
{
    const Spot along{to.x - from.x, to.y - from.y};
    const Spot away{at.x - from.x, at.y - from.y};
    // The small addend keeps a segment of no length from dividing by zero; it then acts as a
    // point.
    const float share =
        Clamp01((away.x * along.x + away.y * along.y) / (along.x * along.x + along.y * along.y + 1e-6f));
    return Magnitude(away.x - along.x * share, away.y - along.y * share);
}

float Coverage(float distance)
{
    // The edge is one pixel wide: distance -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
    return Clamp01(0.5f - distance);
}

} // namespace

Outline BoxOutline(Rect box, float cornerRadius)
{
    return [=](Spot at) {
        const float x = std::max(box.left - at.x, at.x - box.right) + cornerRadius;
        const float y = std::max(box.top - at.y, at.y - box.bottom) + cornerRadius;
        // Past both sides of the inner box the distance is measured to its corner, which rounds
        // it. With radius 2, the box's own corner has x = y = 2 and lies 2.83 - 2 = 0.83 outside.
        return (x > 0 && y > 0 ? Magnitude(x, y) : std::max(x, y)) - cornerRadius;
    };
}

Outline DiscOutline(Spot centre, float radius)
{
    return [=](Spot at) { return Magnitude(at.x - centre.x, at.y - centre.y) - radius; };
}

Outline LineOutline(Spot from, Spot to, float width)
{
    return [=](Spot at) { return DistanceToSegment(at, from, to) - width / 2; };
}

Outline PolygonOutline(std::vector<Spot> corners)
{
    // Needs at least one corner. Starting from the last one closes the ring.
    return [corners = std::move(corners)](Spot at) {
        float nearest = 1e9f;
        bool inside = false;
        Spot from = corners.back();
        for (const Spot to : corners) {
            nearest = std::min(nearest, DistanceToSegment(at, from, to));
            // Each edge crossed to the right of the spot flips `inside`. The unequal comparisons
            // also rule out level edges, so the division is never by zero.
            if ((from.y > at.y) != (to.y > at.y) && at.x < Mix(from.x, to.x, (at.y - from.y) / (to.y - from.y)))
                inside = !inside;
            from = to;
        }
        return inside ? -nearest : nearest;
    };
}

Painting::Painting(Size size, Rgba colour)
    : size_(size), pixels_(static_cast<std::size_t>(size.width) * size.height, colour)
{
}

void Painting::Set(Point at, Rgba colour)
{
    if (Bounds().Contains(at))
        pixels_[at.y * size_.width + at.x] = colour;
}

void Painting::Blend(Point at, Rgba colour)
{
    // Also avoids 0 / 0 below when both colours are transparent.
    if (colour.alpha <= 0)
        return;
    const Rgba under = At(at);
    const float alpha = Mix(under.alpha, 1, colour.alpha);
    // Over a transparent pixel the share is 1, so its black doesn't darken the new colour. Half
    // over half gives alpha 0.75 and share 2/3.
    Rgba blended = Mix(under, colour, colour.alpha / alpha);
    blended.alpha = alpha;
    Set(at, blended);
}

Painting& Painting::Shade(const std::function<Rgba(Spot)>& colourAt)
{
    ForEachPoint(Bounds(), [&](Point at) { Blend(at, colourAt({at.x + 0.5f, at.y + 0.5f})); });
    return *this;
}

Painting& Painting::Fill(const Outline& shape, Rgba colour)
{
    return Shade([&](Spot at) { return colour.Faded(Coverage(shape(at))); });
}

Painting& Painting::Fill(Rect box, Rgba colour)
{
    ForEachPoint(box.Intersect(Bounds()), [&](Point at) { Blend(at, colour); });
    return *this;
}

Painting& Painting::Stroke(const Outline& shape, float width, Rgba colour)
{
    // With width 2, distances 0 and -2 both become 0, the stroke's two edges, and -1 becomes -1,
    // its middle.
    return Fill([&](Spot at) { return std::abs(shape(at) + width / 2) - width / 2; }, colour);
}

Painting& Painting::Emboss(const Outline& shape, Rgba colour, float bevel)
{
    return Shade([&](Spot at) {
        const float distance = shape(at);
        const float rim = Clamp01(std::abs(bevel) + 0.5f + distance);
        if (distance > 0.5f || rim == 0)
            return colour.Faded(Coverage(distance));
        // The two samples lie one pixel apart, so for a true distance this runs from -1 to 1,
        // positive where the edge faces the top left. Brightness thus stays between 0.5 and 1.5
        // times the colour.
        const float towardsLight = shape({at.x - 0.3f, at.y - 0.4f}) - shape({at.x + 0.3f, at.y + 0.4f});
        return (colour * (1 + std::copysign(0.5f, bevel) * rim * towardsLight)).Faded(Coverage(distance));
    });
}

Painting& Painting::Draw(Point at, const Painting& source)
{
    ForEachPoint(source.Bounds(), [&](Point from) { Blend(at + from, source.At(from)); });
    return *this;
}

Painting& Painting::DrawCentred(const Painting& source, Point shift)
{
    return Draw(Point{(size_.width - source.size_.width) / 2, (size_.height - source.size_.height) / 2} + shift,
                source);
}

Painting Painting::Cropped(Rect area) const
{
    Painting part(area.GetSize());
    ForEachPoint(area, [&](Point at) { part.Set(at - area.Origin(), At(at)); });
    return part;
}

Painting Painting::Turned(int turns) const
{
    if (turns <= 0)
        return *this;
    Painting turned({size_.height, size_.width});
    // In a picture 3 wide and 2 high, (0, 0) goes to (1, 0), the top right of the turned one.
    ForEachPoint(Bounds(), [&](Point at) { turned.Set({size_.height - 1 - at.y, at.x}, At(at)); });
    return turned.Turned(turns - 1);
}

Painting Painting::Lit(float light) const
{
    Painting lit = *this;
    for (Rgba& colour : lit.pixels_)
        colour = colour * light;
    return lit;
}

Painting Painting::Outlined(Rgba colour) const
{
    const auto shows = [this](int x, int y) { return At({x, y}).alpha >= 0.5f; };
    Painting outlined = *this;
    ForEachPoint(Bounds(), [&](Point at) {
        const auto [x, y] = at;
        // Tests the unchanged picture, not the copy, so the outline stays one pixel thick.
        if (!shows(x, y) && (shows(x - 1, y) || shows(x + 1, y) || shows(x, y - 1) || shows(x, y + 1)))
            outlined.Set(at, colour);
    });
    return outlined;
}

RawPicture Painting::ToRaw() const
{
    RawPicture raw = RawPicture::Filled(size_, 0);
    std::transform(pixels_.begin(), pixels_.end(), raw.pixels.begin(), ToPixel);
    return raw;
}
