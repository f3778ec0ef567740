// Filled rectangles and lines. Both given points are drawn, and everything is cut to the target.
#pragma once

#include "pixels/surface.h"

/// Meant for whole images: the corner moves up and left to even coordinates, and an odd width loses a column.
/// `Surface::Fill` is exact.
void FillRect16(Surface target, Point topLeft, Point bottomRight, Pixel colour);

void DrawLine16(Surface target, Point from, Point to, Pixel colour);
/// Mixes the pixels on the line half and half with light grey.
void DrawHalfToneLine16(Surface target, Point from, Point to);
/// Takes each pixel on the line from the same place in `source`.
void CopyLine16(Surface target, Point from, Point to, Surface source);
