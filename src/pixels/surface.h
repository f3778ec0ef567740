// 16-bit pictures in memory: the target of all drawing.
#pragma once

#include <span>
#include <vector>

#include "base/geometry.h"
#include "base/ids.h"

constexpr Pixel kTransparent = 0;
constexpr Pixel kOpaqueBlack = 1; ///< The darkest colour that is still drawn.
constexpr Pixel kWhite = 0x7FFF;

/// Each channel runs from 0 to 31.
constexpr Pixel Rgb555(int red, int green, int blue)
{
    return static_cast<Pixel>(red << 10 | green << 5 | blue);
}
constexpr int RedOf(Pixel pixel)
{
    return pixel >> 10 & 31;
}
constexpr int GreenOf(Pixel pixel)
{
    return pixel >> 5 & 31;
}
constexpr int BlueOf(Pixel pixel)
{
    return pixel & 31;
}

/// A view of somebody else's pixels, passed by value. It covers the rectangle `Clip()` of the caller's coordinates,
/// and everything that draws on it stays inside that rectangle.
class Surface {
public:
    Surface() = default;
    /// `pixels` is the top left pixel of `area`; `pitch` is in pixels.
    Surface(Pixel* pixels, int pitch, Rect area) : pixels_(pixels), pitch_(pitch), clip_(area) {}

    const Rect& Clip() const { return clip_; }
    int Pitch() const { return pitch_; }

    /// The same pixels at the same coordinates, cut to `area`.
    Surface Clipped(const Rect& area) const
    {
        const Rect inside = clip_.Intersect(area);
        return inside.IsEmpty() ? Surface() : Surface(Address(inside.Origin()), pitch_, inside);
    }

    /// The same pixels in coordinates whose (0, 0) is this surface's `origin`.
    Surface WithOrigin(Point origin) const { return {pixels_, pitch_, clip_.Moved(-origin)}; }

    /// Unchecked: for inner loops that have already cut their work to `Clip()`.
    Pixel* Address(Point at) const { return pixels_ + std::ptrdiff_t{at.y - clip_.top} * pitch_ + (at.x - clip_.left); }

    Pixel Get(Point at) const { return clip_.Contains(at) ? *Address(at) : kTransparent; }

    void Set(Point at, Pixel colour) const
    {
        if (clip_.Contains(at))
            *Address(at) = colour;
    }

    void Fill(const Rect& area, Pixel colour) const;
    /// Copies `source` so that its (0, 0) lands on `at`.
    void Copy(Point at, Surface source) const;
    /// The same, leaving out transparent pixels.
    void CopyTransparent(Point at, Surface source) const;

private:
    Pixel* pixels_ = nullptr;
    int pitch_ = 0;
    Rect clip_;
};

/// Owns a picture, transparent at first. Whatever size is asked for, each side stays within 0 to `kMaxSide`.
class PixelBuffer {
public:
    static constexpr int kMaxSide = 8192;

    PixelBuffer() = default;
    explicit PixelBuffer(Size size) { Reset(size); }

    /// Makes it transparent at a new size, keeping the memory when that is enough.
    void Reset(Size size);

    Size GetSize() const { return size_; }
    std::span<const Pixel> Pixels() const { return pixels_; }

    /// Like a span, a view does not carry the constness of its owner.
    Surface View() const { return {const_cast<Pixel*>(pixels_.data()), size_.width, Rect::At({}, size_)}; }

private:
    Size size_;
    std::vector<Pixel> pixels_;
};
