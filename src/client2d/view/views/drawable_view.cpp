/*
 * Queues the painted rectangle for repainting and replaces it. Invalidate has to run before
 * SetRects as well as after, or the old place is not queued.
 */
#include "client2d/view/views/drawable_view.h"

#include "client2d/view/frame/viewport.h"

void DrawableView::Invalidate()
{
    QueueDirtyRect(painted_);
}

void DrawableView::SetRects(const Rect& rect, const Rect& painted)
{
    rect_ = rect;
    painted_ = painted;
}
