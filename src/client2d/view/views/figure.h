// A mobile or a corpse as a stack of animation frames.
// Its rectangle, its picture and its hit test all come from the one stack, so they cannot disagree.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "data/anim_files.h"
#include "pixels/anim_frame.h"

struct FigurePart {
    AnimFrameRecord frame;
    HueId hue = 0;
};

class Figure {
public:
    Figure(Point anchor, int direction);

    /// The body first, then what it wears from the bottom up. A missing frame is left out.
    void Add(const std::optional<AnimFrameRecord>& frame, HueId hue);
    bool IsEmpty() const { return count_ == 0; }

    /// With the shadows. Empty, at the anchor, for an empty figure.
    Rect GetBounds() const;
    /// Without mount, clothes and shadow.
    Rect GetBodyBounds() const;
    void Draw(Surface target) const;
    bool HitTest(Point point) const;

    AnimFramePlacement ground;
    std::optional<FigurePart> mount;
    int riderRaise = 0;
    bool bodyCastsShadow = false;
    bool mountCastsShadow = false;

private:
    std::span<const FigurePart> Parts() const { return std::span(parts_).first(count_); }
    AnimFramePlacement Raised() const { return {ground.anchor - Point{0, riderRaise}, ground.mirrored}; }

    std::array<FigurePart, 24> parts_; ///< A body and every layer that is ever painted.
    std::size_t count_ = 0;
};
