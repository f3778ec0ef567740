// The parts of the view that the next frame has to paint again.
#pragma once

#include <span>
#include <vector>

#include "base/geometry.h"

/// The rectangles lie inside the view and never overlap, so no pixel is painted, or darkened, twice.
class DirtyRects {
public:
    /// With more than this many, painting the whole view is quicker.
    static constexpr std::size_t kLimit = 256;
    /// While the many pieces of a placement preview are taken away, each leaving its own small hole.
    static constexpr std::size_t kLargeLimit = 1024;

    DirtyRects() { rects_.reserve(kLargeLimit); }

    /// Lets the queue hold `kLargeLimit` rectangles instead of `kLimit` until it is called with false.
    void AllowLarge(bool large) { limit_ = large ? kLargeLimit : kLimit; }

    /// All of the new view is dirty.
    void SetViewSize(Size size);

    void Add(const Rect& area);
    void AddAll();
    /// Moves the rectangles along with the picture, and adds the strips that come into view.
    void Scroll(Point by);
    void Clear();

    std::span<const Rect> Rects() const { return rects_; }

private:
    Rect Absorb(Rect area);
    void AddUncovered(const Rect& area, std::size_t firstToTest);

    Rect view_;
    std::vector<Rect> rects_;
    bool whole_ = false;
    std::size_t limit_ = kLimit;
};
