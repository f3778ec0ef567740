// The part of a scroll bar or a slider that is dragged.
#pragma once

#include "client2d/ui/controls/hover_gump.h"

enum class Axis { Horizontal, Vertical };

/// `position` of `range` pixels along the track. The range may be 0.
using ScrollAction = std::function<void(int position, int range)>;

class CThumbGump : public CHoverGump {
public:
    /// The track runs from `at` to the parent's x or y `trackEnd`, where the thumb's far edge stops.
    CThumbGump(Point at, Axis axis, int trackEnd, GumpArtId artId);

    void SetTrack(Point start, int trackEnd);
    /// Puts it `position` of `range` along the track, in any unit. Tells nobody.
    void SetPosition(int position, int range);
    int Range() const { return range_; }
    bool IsDragging() const { return dragging_; }

    void OnLButtonDown(Point at) override;
    void OnLButtonUp(Point at) override;
    void OnMouseDrag(Point at) override;

    ScrollAction onScroll;
    ScrollAction onScrollEnd;
    GumpArtId hoverArt = 0;

protected:
    void Paint(Surface canvas) override;

private:
    int Along(Point point) const { return axis_ == Axis::Vertical ? point.y : point.x; }
    int Offset() const { return Along(Position() - start_); }
    void MoveToOffset(int offset);

    Axis axis_;
    Point start_;
    int range_ = 0;
    Point grabbed_;
    bool dragging_ = false;
};
