// A picture being painted. Shapes are smooth-edged, and everything is clipped.
#pragma once

#include <functional>

#include "sample_data/formats/records.h"
#include "sample_data/paint/colour.h"

/// A place in a painting. Pixel (0, 0) reaches from (0, 0) to (1, 1).
struct Spot {
    float x = 0;
    float y = 0;
};

template <class Visit>
void ForEachPoint(Rect area, Visit visit)
{
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            visit(Point{x, y});
    }
}

/// A shape: how far a spot lies outside its edge, negative inside.
using Outline = std::function<float(Spot)>;

Outline BoxOutline(Rect box, float cornerRadius = 0);
Outline DiscOutline(Spot centre, float radius);
Outline LineOutline(Spot from, Spot to, float width);
Outline PolygonOutline(std::vector<Spot> corners);

class Painting {
public:
    Painting() = default;
    explicit Painting(Size size, Rgba colour = {});

    Size GetSize() const { return size_; }
    Rect Bounds() const { return Rect::At({}, size_); }
    Spot Centre() const { return {size_.width / 2.f, size_.height / 2.f}; }

    /// Transparent outside.
    Rgba At(Point at) const { return Bounds().Contains(at) ? pixels_[at.y * size_.width + at.x] : Rgba(); }
    void Set(Point at, Rgba colour);
    /// Lays the colour over what is there.
    void Blend(Point at, Rgba colour);

    /// Lays over every pixel the colour that `colourAt` gives for its middle.
    Painting& Shade(const std::function<Rgba(Spot)>& colourAt);
    Painting& Fill(const Outline& shape, Rgba colour);
    Painting& Fill(Rect box, Rgba colour);
    /// A line along the inside of the shape's edge.
    Painting& Stroke(const Outline& shape, float width, Rgba colour);
    /// Fills the shape with a rim `bevel` pixels wide that is lit from the top left; a negative one is sunken.
    Painting& Emboss(const Outline& shape, Rgba colour, float bevel);
    Painting& Draw(Point at, const Painting& source);
    Painting& DrawCentred(const Painting& source, Point shift = {});

    Painting Cropped(Rect area) const;
    /// A quarter turn clockwise for each of `turns`.
    Painting Turned(int turns) const;
    /// Every pixel lighter or darker.
    Painting Lit(float light) const;
    /// With the transparent pixels that touch the picture set to `colour`.
    Painting Outlined(Rgba colour) const;

    RawPicture ToRaw() const;

private:
    Size size_;
    std::vector<Rgba> pixels_;
};
