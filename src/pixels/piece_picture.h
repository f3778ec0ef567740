// The picture of a house's piece in a cell of a house builder.
#pragma once

#include "pixels/surface.h"

/// Draws the visible part of the static's art in the middle of the cell, cut down to `limit`.
void DrawPieceInCell(Surface target, const Rect& cell, Size limit, GraphicId graphic, bool available);
