/*
 * Draws one picture for each value in a row, and leaves presses and drags to its base class, with
 * the row kept inside its parent.
 */
#include "client2d/windows/mahjong/dice_gump.h"

namespace {

constexpr GumpArtId DieArt(int value)
{
    return 11279 + value;
}

} // namespace

CDiceGump::CDiceGump(Point at, int count, GumpAction roll) : CIconGump(at), values_(count, 1), roll_(std::move(roll))
{
    // The face for 1 sets the width for all: two dice 30 wide make a row of 60.
    const Size die = GetGumpArtSize(DieArt(1));
    SetSize({count * die.width, die.height});
}

void CDiceGump::SetDie(int index, int value)
{
    values_.at(index) = value;
    Redraw();
}

void CDiceGump::Paint(Surface canvas)
{
    Point at;
    for (const int value : values_) {
        DrawGumpArt(canvas, at, DieArt(value));
        at.x += GetGumpArtSize(DieArt(1)).width;
    }
}

void CDiceGump::DragTo(Point to)
{
    MoveTo(to);
    KeepInsideParent();
}
