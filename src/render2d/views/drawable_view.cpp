/*
 * Stores a view's rectangles; only Invalidate queues the painted one, as last set, for redrawing.
 */
#include "render2d/views/drawable_view.h"

#include "render2d/frame/viewport.h"

void DrawableView::Invalidate()
{
    QueueDirtyRect(painted_);
}

void DrawableView::SetRects(const Rect& rect, const Rect& painted)
{
    rect_ = rect;
    painted_ = painted;
}
