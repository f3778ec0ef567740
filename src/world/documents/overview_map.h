// The drawing of the whole world from which maps are cut: mdaridop.rle.
//
// The file starts with the picture's width and height, each 32 bits and little-endian. Every byte after them is a run:
// its low 7 bits count pixels, which are inked when bit 7 is set. A run may go on into the next row.
#pragma once

#include "base/byte_reader.h"
#include "pixels/surface.h"

/// The tiles that the picture covers, whatever its own size.
constexpr Size kOverviewWorld{5120, 4096};

/// Scales `region` to `size`. The more ink falls on a pixel the darker it is; without any it stays transparent.
/// A missing or damaged file gives as much of the picture as it holds.
PixelBuffer DrawOverviewMap(ByteSpan file, Rect region, Size size);
/// The same from the data folder's file.
PixelBuffer DrawOverviewMap(Rect region, Size size);
