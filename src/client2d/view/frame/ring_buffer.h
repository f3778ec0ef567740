// The pixels of the world view, kept as a ring so that scrolling moves the ring's start instead of the pixels.
#pragma once

#include <vector>

#include "pixels/surface.h"

/// View pixel (x, y) is element start + y * width + x, modulo the size.
class RingBuffer {
public:
    /// Makes it black.
    void Resize(Size size);
    Size GetSize() const { return size_; }

    /// Moves the picture by `by`. What comes into view holds leftovers.
    void Scroll(Point by);

    /// Calls `visit` with surfaces, in view coordinates, that together cover `area`: up to four where the ring wraps.
    template <class Visitor>
    void ForEachPiece(const Rect& area, Visitor visit)
    {
        const int untilWrap = Count() - start_;
        const Point wrap{untilWrap % size_.width, untilWrap / size_.width};
        const Rect parts[] = {{0, 0, size_.width, wrap.y},
                              {0, wrap.y, wrap.x, wrap.y + 1},
                              {wrap.x, wrap.y, size_.width, wrap.y + 1},
                              {0, wrap.y + 1, size_.width, size_.height}};
        for (const Rect& part : parts) {
            const Rect piece = part.Intersect(area).Intersect(Rect::At({}, size_));
            if (!piece.IsEmpty())
                visit(Surface(&pixels_[(start_ + piece.top * size_.width + piece.left) % Count()], size_.width, piece));
        }
    }

private:
    int Count() const { return size_.width * size_.height; }

    Size size_{1, 1};
    std::vector<Pixel> pixels_{0};
    int start_ = 0;
};
