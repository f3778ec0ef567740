// Window backgrounds of any size, put together from gump art. A missing piece is left out.
#pragma once

#include "pixels/gump_art.h"

/// Covers `area` with copies from its top left corner. `StipplePixelRowTransparent` shades what lies under it.
void TileGumpArtRect(Surface target, const Rect& area, GumpArtId art, const PixelOp& op = CopyPixelRowTransparent());
void TileGumpArt(Surface target, GumpArtId art);

enum class FrameDecorations { Random, None };

/// A frame of the nine pieces from `base`, row by row. Pieces 11 to 18, where they exist, decorate its edges.
void DrawGumpArtFrameRect(Surface target, const Rect& area, GumpArtId base,
                          FrameDecorations decorations = FrameDecorations::Random);
void DrawGumpArtFrame(Surface target, GumpArtId base, FrameDecorations decorations = FrameDecorations::Random);

/// A bar along the top of the surface: left end `base`, repeated middle `base + 1`, right end `base + 2`.
void FillGumpArtBar(Surface target, GumpArtId base);
/// A column down `area`: top `base`, `middlePieces` pieces in turn, then the bottom piece.
void FillGumpArtStrip(Surface target, const Rect& area, GumpArtId base, int middlePieces);
/// Lightens a bar whose ends have the shapes of `base` and `base + 1`.
void HighlightGumpArtBar(Surface target, Point at, int width, GumpArtId base);
