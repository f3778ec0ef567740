#include "platform/gl/damage_areas.h"

#include <limits>
#include <utility>

namespace {

long PixelsOf(const Rect& area)
{
    return area.IsEmpty() ? 0L : static_cast<long>(area.Width()) * area.Height();
}

/// The pixels that joining two rectangles draws beyond theirs.
long Growth(const Rect& a, const Rect& b)
{
    return PixelsOf(a.Union(b)) - PixelsOf(a) - PixelsOf(b) + PixelsOf(a.Intersect(b));
}

/// Pieces of a rectangle followed at most: past that, the rectangle around them stands for what is left.
constexpr std::size_t kMostPieces = 64;

/// Adds to `pieces` what of `piece` lies outside `cover`: the rows above and below it, and the columns beside it.
void AddOutside(const Rect& piece, const Rect& cover, std::vector<Rect>& pieces)
{
    const Rect inside = piece.Intersect(cover);
    if (inside.IsEmpty()) {
        pieces.push_back(piece);
        return;
    }
    for (const Rect& part : {Rect{piece.left, piece.top, piece.right, inside.top},
                             Rect{piece.left, inside.bottom, piece.right, piece.bottom},
                             Rect{piece.left, inside.top, inside.left, inside.bottom},
                             Rect{inside.right, inside.top, piece.right, inside.bottom}})
        if (!part.IsEmpty())
            pieces.push_back(part);
}

} // namespace

Rect UncoveredBounds(const Rect& area, std::span<const Rect> covers)
{
    std::vector<Rect> left{area};
    std::vector<Rect> pieces;
    for (const Rect& cover : covers) {
        if (left.empty() || left.size() > kMostPieces)
            break;
        pieces.clear();
        for (const Rect& piece : left)
            AddOutside(piece, cover, pieces);
        std::swap(left, pieces);
    }
    Rect bounds;
    for (const Rect& piece : left)
        bounds = bounds.Union(piece);
    return bounds;
}

void DamageAreas::Add(const Rect& area)
{
    if (area.IsEmpty())
        return;
    capped_ = false;
    Rect joined = area;
    // A rectangle grown by a join may now reach others: they are joined to it in turn.
    for (std::size_t i = 0; i < areas_.size();) {
        if (areas_[i].Overlaps(joined) || Growth(areas_[i], joined) <= kSpare) {
            joined = joined.Union(areas_[i]);
            areas_[i] = areas_.back();
            areas_.pop_back();
            i = 0;
            continue;
        }
        ++i;
    }
    areas_.push_back(joined);
}

const std::vector<Rect>& DamageAreas::Areas()
{
    while (!capped_ && areas_.size() > kMost) {
        std::size_t first = 0, second = 1;
        long least = std::numeric_limits<long>::max();
        for (std::size_t i = 0; i < areas_.size(); ++i)
            for (std::size_t j = i + 1; j < areas_.size(); ++j) {
                const long growth = Growth(areas_[i], areas_[j]);
                if (growth < least) {
                    least = growth;
                    first = i;
                    second = j;
                }
            }
        const Rect joined = areas_[first].Union(areas_[second]);
        areas_[second] = areas_.back();
        areas_.pop_back();
        areas_[first] = areas_.back();
        areas_.pop_back();
        // Joined as a new one, so that it takes in any it now overlaps.
        Add(joined);
    }
    capped_ = true;
    return areas_;
}

Rect DamageAreas::Bounds() const
{
    Rect all;
    for (const Rect& area : areas_)
        all = all.Union(area);
    return all;
}
