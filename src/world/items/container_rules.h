// How the contents of a container are laid out and handled, in whichever program's window.
#pragma once

#include <optional>

#include "base/geometry.h"
#include "base/ids.h"

class CItem;

/// Hair and beards lie in a corpse too, unseen.
bool IsShownInContainer(const CItem& item);
/// The pieces of board games are shown by a picture of the interface instead of their art.
std::optional<GumpArtId> GetGamePieceArt(GraphicId graphic);

/// The nearest place at which a picture of that size lies inside the area; its top left corner, if it is too large.
Point ClampItemPosition(Point at, Size picture, const Rect& area);

/// The player's bank box, or anything in it.
bool IsInBank(const CItem& item);

/// A drag out of a window: with Shift it takes the whole stack, with Shift and Alt one piece, else it asks.
void PickUpFromWindow(CItem& item);
