// The parts of a kept frame that changed, gathered into a few rectangles that are each drawn again.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "base/geometry.h"

/// Rectangles of damage, joined where drawing them as one costs about what drawing them apart would: two that
/// overlap, or whose rectangle around both holds few more pixels than the two. Where more stay apart than are worth
/// a pass each, those whose joining adds the fewest pixels are joined.
class DamageAreas {
public:
    /// Pixels that a rectangle around two may hold beyond theirs and still be drawn as one; about what a pass over
    /// the frame's draws costs.
    static constexpr long kSpare = 64L * 64L;
    /// The most rectangles drawn apart.
    static constexpr std::size_t kMost = 8;

    void Clear() { areas_.clear(); }
    void Add(const Rect& area);
    /// The rectangles, none of them empty, joined as above.
    const std::vector<Rect>& Areas();
    /// All of them in one.
    Rect Bounds() const;

private:
    std::vector<Rect> areas_;
    bool capped_ = true;
};

/// The rectangle around what of `area` lies outside every one of `covers`; empty where they cover all of it.
Rect UncoveredBounds(const Rect& area, std::span<const Rect> covers);
