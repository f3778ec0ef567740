/*
 * Passes right-button events to the parent in the parent's coordinates, and asks for a repaint
 * only when the hover state changes, however often OnMouseOver comes.
 */
#include "client2d/ui/controls/hover_gump.h"

void CHoverGump::OnRButtonDown(Point at)
{
    if (Parent() != nullptr)
        Parent()->OnRButtonDown(ToParent(at));
}

void CHoverGump::OnRButtonUp(Point at)
{
    if (Parent() != nullptr)
        Parent()->OnRButtonUp(ToParent(at));
}

void CHoverGump::OnMouseOver(Point at)
{
    CGump::OnMouseOver(at);
    SetHovered(true);
}

void CHoverGump::SetHovered(bool hovered)
{
    if (hovered != hovered_)
        Redraw();
    hovered_ = hovered;
}
