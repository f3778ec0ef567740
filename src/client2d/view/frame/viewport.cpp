/*
 * Converts between tiles, world pixels and view pixels, and keeps the scroll, the ring and the
 * dirty rectangles in step when the player moves.
 */
#include "client2d/view/frame/viewport.h"

#include "settings/game_window.h"
#include "world/map/projection.h"
#include "world/objects/world_objects.h"

Point TileToScreen(Point tile)
{
    return GetFootPoint({tile.x, tile.y, 0}) - Point{1, 0} - GetViewScroll();
}

int GetMobileScreenX(const CMobile& mobile)
{
    return TileToScreen({mobile.x, mobile.y}).x;
}

int GetMobileScreenY(const CMobile& mobile)
{
    return TileToScreen({mobile.x, mobile.y}).y - mobile.z * kPixelsPerZ;
}

void QueueDirtyRect(const Rect& area)
{
    WorldViewport& viewport = WorldViewport::Get();
    viewport.dirty.Add(area.Moved(-viewport.scroll));
}

void InvalidateWholeScreen()
{
    WorldViewport::Get().dirty.AddAll();
}

Point CenterViewOnPlayer()
{
    WorldViewport& viewport = WorldViewport::Get();
    const Size size = GetGameWindowSize();
    if (size != viewport.ring.GetSize()) {
        viewport.ring.Resize(size);
        viewport.dirty.SetViewSize(size);
    }

    const CPlayerMobile& player = GetPlayer();
    const Point feet = GetFootPoint({player.x, player.y, player.drawZ}) + player.stepOffset;
    const Point scroll = feet - Point{size.width / 2, size.height / 2 - 3};
    // The picture moves against the scroll: looking 10 pixels further right gives -10.
    const Point moved = viewport.scroll - scroll;
    viewport.scroll = scroll;
    // After a move this long everything is painted again, so the ring can keep its start. For
    // shorter ones the ring and the dirty rectangles must shift by the same amount, or the
    // repaints would miss their pixels.
    if (std::abs(moved.x) >= size.width || std::abs(moved.y) >= size.height / 2) {
        viewport.dirty.AddAll();
    } else if (moved != Point{}) {
        viewport.ring.Scroll(moved);
        viewport.dirty.Scroll(moved);
    }
    return moved;
}
