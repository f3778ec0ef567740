/*
 * Fills and copies rectangles of pixels row by row. Each operation first cuts its area to what the
 * surfaces cover, which is what lets the row loops use unchecked addresses. The two copies share
 * that clipping and differ only in the row function they pass.
 */
#include "pixels/surface.h"

#include <cstring>

namespace {

template <class RowOperation>
void ForEachOverlappingRow(Surface target, Point at, Surface source, RowOperation operation)
{
    const Rect area = target.Clip().Intersect(source.Clip().Moved(at));
    if (area.IsEmpty())
        return;
    // Subtracting `at` leads back to the source: with `at` (-3, 0), a source 10 wide, a wider
    // target and both clips starting at 0, target column 0 reads source column 3, for 7 pixels.
    for (int y = area.top; y < area.bottom; ++y)
        operation(target.Address({area.left, y}), source.Address(Point{area.left, y} - at), area.Width());
}

/// Every open window goes through this on every frame, so it takes eight pixels at a time.
void CopyRowTransparent(Pixel* to, const Pixel* from, int count)
{
    constexpr int kLanes = 8;
    using Lanes = Pixel __attribute__((vector_size(kLanes * sizeof(Pixel))));
    int i = 0;
    for (; i + kLanes <= count; i += kLanes) {
        Lanes under, over;
        std::memcpy(&under, to + i, sizeof under);
        std::memcpy(&over, from + i, sizeof over);
        // The comparison sets all bits in lanes where the source is 0, so those take the target's
        // pixel; the others are OR-ed with 0 and stay.
        over |= under & (over == kTransparent);
        std::memcpy(to + i, &over, sizeof over);
    }
    for (; i < count; ++i)
        to[i] = from[i] == kTransparent ? to[i] : from[i];
}

} // namespace

void Surface::Fill(const Rect& area, Pixel colour) const
{
    const Rect inside = Clipped(area).Clip();
    for (int y = inside.top; y < inside.bottom; ++y) {
        // Every frame clears what it paints, and only bytes are filled at full speed.
        if (colour == kTransparent)
            std::memset(Address({inside.left, y}), 0, inside.Width() * sizeof(Pixel));
        else
            std::fill_n(Address({inside.left, y}), inside.Width(), colour);
    }
}

void Surface::Copy(Point at, Surface source) const
{
    ForEachOverlappingRow(*this, at, source,
                          [](Pixel* to, const Pixel* from, int count) { std::copy_n(from, count, to); });
}

void Surface::CopyTransparent(Point at, Surface source) const
{
    ForEachOverlappingRow(*this, at, source, CopyRowTransparent);
}

void PixelBuffer::Reset(Size size)
{
    size_ = {std::clamp(size.width, 0, kMaxSide), std::clamp(size.height, 0, kMaxSide)};
    // This may move the pixels, so views taken before must be taken again.
    pixels_.assign(static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height), kTransparent);
}
