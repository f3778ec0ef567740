// The run-length pictures of the interface: their size, their pixels, and drawing them. Missing art is 0 x 0 and
// draws nothing. Everything clips at the surface; a place is the picture's top left corner.
#pragma once

#include "pixels/pixel_op.h"
#include "pixels/surface.h"

constexpr GumpArtId kNoGumpArt = -1;

/// One record: a row offset for every row, then runs of {colour, length}. Damaged rows end in transparency.
class GumpImage {
public:
    /// Wider records are refused: they count as missing.
    static constexpr int kMaxWidth = 4096;

    GumpImage() = default;
    GumpImage(Size size, ByteSpan record);

    Size GetSize() const { return size_; }
    /// Writes the columns `left` up to `right` of a row, which all must lie inside the picture.
    void ExpandRow(int row, int left, int right, Pixel* pixels) const;

private:
    Size size_;
    ByteSpan record_;
};

GumpImage GetGumpImage(GumpArtId art);
Size GetGumpArtSize(GumpArtId art);
/// Transparent outside the picture.
Pixel GetGumpArtPixel(GumpArtId art, Point at);

void DrawGumpImage(Surface target, Point at, const GumpImage& image, const PixelOp& op);
void DrawGumpArt(Surface target, Point at, GumpArtId art, const PixelOp& op = CopyPixelRowTransparent());
void DrawGumpArtClipped(Surface target, const Rect& clip, Point at, GumpArtId art,
                        const PixelOp& op = CopyPixelRowTransparent());
/// Each turn is a quarter anticlockwise. Sets bit 15 of every pixel that is not transparent. Art 0 is never drawn.
void DrawGumpArtRotated(Surface target, Point at, GumpArtId art, int turns,
                        const PixelOp& op = CopyPixelRowTransparent());

/// Draws `source` so that its (0, 0) lands on `at`.
void BlitPixels(Surface target, Point at, Surface source, const PixelOp& op);
void BlitPixelsClipped(Surface target, const Rect& clip, Point at, Surface source, const PixelOp& op);
/// `at` is the top left corner of the turned block.
void BlitPixelsRotated(Surface target, Point at, Surface source, int turns, const PixelOp& op);

/// How an interface picture or an item in a window takes a hue: none for 0, only grey pixels with the partial flag.
PixelOp KeyedHueOp(HueId hue);

/// Gives every transparent neighbour of a text's pixels the colour `outline`. The outermost pixels cast none.
void OutlineTextPixels(Surface picture, Pixel outline = kOpaqueBlack);
