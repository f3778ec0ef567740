/*
 * Passes mouse events and idle calls on to the parent, with points turned into the parent's
 * coordinates; without a parent they are dropped. While the tooltip number is negative, the
 * parent's tooltip shows instead. Painting lays copies of tile_ beneath what CGump paints.
 */
#include "client2d/ui/controls/control.h"

#include "pixels/gump_background.h"

CControl::CControl(Point at, Size size) : CGump(at, size)
{
    opaque = true;
}

void CControl::SetTiledArt(bool vertical, GumpArtId artId, Point at, int length)
{
    const Size tile = GetGumpArtSize(artId);
    tile_ = artId;
    MoveTo(at);
    // With art 20 by 10 and a length of 100, a column becomes 20 by 100 and a row 100 by 10.
    SetSize(vertical ? Size{tile.width, length} : Size{length, tile.height});
    Redraw();
}

void CControl::Paint(Surface canvas)
{
    TileGumpArt(canvas, tile_);
    CGump::Paint(canvas);
}

void CControl::OnLButtonDown(Point at)
{
    if (Parent() != nullptr)
        Parent()->OnLButtonDown(ToParent(at));
}

void CControl::OnLButtonUp(Point at)
{
    if (Parent() != nullptr)
        Parent()->OnLButtonUp(ToParent(at));
}

void CControl::OnRButtonUp(Point at)
{
    if (Parent() != nullptr)
        Parent()->OnRButtonUp(ToParent(at));
}

void CControl::OnMouseDrag(Point at)
{
    if (Parent() != nullptr)
        Parent()->OnMouseDrag(ToParent(at));
}

void CControl::OnIdle()
{
    if (Parent() != nullptr)
        Parent()->OnIdle();
}

CUnicodeString CControl::GetTooltipText(Point screen)
{
    return tooltip < 0 && Parent() != nullptr ? Parent()->GetTooltipText(screen) : CGump::GetTooltipText(screen);
}
