#include "pixels/surface.h"

namespace {

template <class RowOperation>
void ForEachOverlappingRow(Surface target, Point at, Surface source, RowOperation operation)
{
    const Rect area = target.Clip().Intersect(source.Clip().Moved(at));
    if (area.IsEmpty())
        return;
    for (int y = area.top; y < area.bottom; ++y)
        operation(target.Address({area.left, y}), source.Address(Point{area.left, y} - at), area.Width());
}

} // namespace

void Surface::Fill(const Rect& area, Pixel colour) const
{
    const Rect inside = Clipped(area).Clip();
    for (int y = inside.top; y < inside.bottom; ++y)
        std::fill_n(Address({inside.left, y}), inside.Width(), colour);
}

void Surface::Copy(Point at, Surface source) const
{
    ForEachOverlappingRow(*this, at, source,
                          [](Pixel* to, const Pixel* from, int count) { std::copy_n(from, count, to); });
}

void Surface::CopyTransparent(Point at, Surface source) const
{
    ForEachOverlappingRow(*this, at, source, [](Pixel* to, const Pixel* from, int count) {
        for (int i = 0; i < count; ++i)
            to[i] = from[i] == kTransparent ? to[i] : from[i];
    });
}

void PixelBuffer::Reset(Size size)
{
    size_ = {std::clamp(size.width, 0, kMaxSide), std::clamp(size.height, 0, kMaxSide)};
    pixels_.assign(static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height), kTransparent);
}
