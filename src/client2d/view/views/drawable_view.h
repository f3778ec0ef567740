// The base of every object's picture in the isometric view. Views work in world pixels throughout.
#pragma once

#include "pixels/surface.h"
#include "seam/object_view.h"
#include "world/grid/drawable.h"

struct SceneLook;

class DrawableView : public ObjectView, public RepaintedView {
public:
    RepaintedView* FindRepainted() override { return this; }

    /// `target` is cut to the painted rectangle already. What a pixel gets must not depend on how it is cut.
    virtual void Draw(Surface target, const SceneLook& look) const = 0;

    virtual bool IsPickable(const SceneLook&) const { return true; }
    /// Asked only for a point inside the screen rectangle.
    virtual bool HitTest(Point, const SceneLook&) const { return false; }

    Rect GetScreenRect() const override { return rect_; }
    /// All that `Draw` can touch, and so what is queued when the object changes.
    const Rect& GetPaintedRect() const { return painted_; }
    Point GetTextAnchor() const override { return {rect_.Center().x, rect_.top}; }

    void OnAddedToGrid(GridCell) override { Invalidate(); }
    void OnRemovingFromGrid() override { Invalidate(); }
    void Invalidate() override;

protected:
    void SetRect(const Rect& rect) { SetRects(rect, rect); }
    void SetRects(const Rect& rect, const Rect& painted);

private:
    Rect painted_;
    Rect rect_;
};

/// Every view that this program's presenter makes is one of these.
inline DrawableView& ViewOf(CDrawable& object)
{
    return static_cast<DrawableView&>(object.View());
}
