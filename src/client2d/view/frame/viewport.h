// The window onto the world: where it looks, its pixels, and which of those are out of date.
#pragma once

#include "base/singleton.h"
#include "client2d/view/frame/dirty_rects.h"
#include "client2d/view/frame/ring_buffer.h"

class CMobile;

struct WorldViewport : Singleton<WorldViewport> {
    /// What is in view, in world pixels.
    Rect WorldRect() const { return Rect::At(scroll, ring.GetSize()); }

    Point scroll; ///< The world pixel at the view's top left corner.
    RingBuffer ring;
    DirtyRects dirty;
};

/// View coordinates are world pixels minus this.
inline Point GetViewScroll()
{
    return WorldViewport::Get().scroll;
}

/// The view point of the middle of a tile at height 0.
Point TileToScreen(Point tile);
// The same for a mobile's tile and height, wherever in its step it is.
int GetMobileScreenX(const CMobile& mobile);
int GetMobileScreenY(const CMobile& mobile);

/// Has an area, in world pixels, painted again by the next frame.
void QueueDirtyRect(const Rect& area);
void InvalidateWholeScreen();

/// Scrolls the view so that the player stands in its middle, and gives it the size of the game window.
/// The result is how far the picture has moved.
Point CenterViewOnPlayer();
