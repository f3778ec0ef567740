#include "client2d/view/frame/dirty_rects.h"

#include <array>

namespace {

int AreaOf(const Rect& rect)
{
    return rect.Width() * rect.Height();
}

/// What lies above, below, left and right of an overlapping `hole`. Some of them may be empty.
std::array<Rect, 4> PartsAround(const Rect& area, const Rect& hole)
{
    const Rect inner = area.Intersect(hole);
    return {{{area.left, area.top, area.right, inner.top},
             {area.left, inner.bottom, area.right, area.bottom},
             {area.left, inner.top, inner.left, inner.bottom},
             {inner.right, inner.top, area.right, inner.bottom}}};
}

} // namespace

void DirtyRects::SetViewSize(Size size)
{
    view_ = Rect::At({}, size);
    AddAll();
}

void DirtyRects::Add(const Rect& area)
{
    if (!whole_ && area.Overlaps(view_))
        AddUncovered(Absorb(area.Intersect(view_)), 0);
}

void DirtyRects::AddAll()
{
    rects_.assign(1, view_);
    whole_ = true;
}

void DirtyRects::Scroll(Point by)
{
    const Rect kept = view_.Moved(by);
    if (whole_ || !kept.Overlaps(view_))
        return AddAll();
    for (Rect& rect : rects_)
        rect = rect.Moved(by).Intersect(view_);
    std::erase_if(rects_, [](const Rect& rect) { return rect.IsEmpty(); });
    for (const Rect& strip : PartsAround(view_, kept))
        Add(strip);
}

void DirtyRects::Clear()
{
    rects_.clear();
    whole_ = false;
}

/// The old and the new place of a moving figure nearly coincide: one box around both is cheaper than the slivers
/// that cutting would leave.
Rect DirtyRects::Absorb(Rect area)
{
    std::erase_if(rects_, [&](const Rect& queued) {
        const Rect both = area.Union(queued);
        if (!queued.Overlaps(area) || AreaOf(both) > AreaOf(area) + AreaOf(queued))
            return false;
        area = both;
        return true;
    });
    return area;
}

void DirtyRects::AddUncovered(const Rect& area, std::size_t firstToTest)
{
    if (whole_ || area.IsEmpty())
        return;
    for (std::size_t i = firstToTest; i < rects_.size(); ++i) {
        if (rects_[i].Overlaps(area)) {
            for (const Rect& part : PartsAround(area, rects_[i]))
                AddUncovered(part, i + 1);
            return;
        }
    }
    if (rects_.size() >= limit_)
        AddAll();
    else
        rects_.push_back(area);
}
