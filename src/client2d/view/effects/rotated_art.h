// Art turned about its centre, for missiles. A heading counts in 256ths of a turn.
#pragma once

#include "pixels/art.h"

/// The heading of something that flies along (dx, dy) on the screen. Art faces left at heading 0.
std::uint8_t AngleFromVector(double dx, double dy);

/// The box around `rect` once it is turned.
Rect GetRotatedBounds(std::uint8_t heading, const Rect& rect);

/// `at` is where the top left corner would be without the turn. Transparent pixels are never given to `op`.
void DrawArtRotated(Surface target, Point at, const ArtImage& image, std::uint8_t heading, const PixelOp& op);
