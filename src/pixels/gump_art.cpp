/*
 * Draws interface pictures by expanding one row at a time into a buffer on the stack and handing
 * it to a pixel operation. GetGumpImage wraps a record in a GumpImage, whose constructor refuses
 * what the buffer cannot hold, and the functions that take an art number start from it. Upright
 * pictures are clipped first and only their visible columns expanded; rotated ones are expanded in
 * full and clipped pixel by pixel. The BlitPixels functions do the same work for pixels that are
 * already unpacked.
 */
#include "pixels/gump_art.h"

#include <array>

#include "data/hues.h"
#include "data/records.h"

namespace {

constexpr std::size_t kWordSize = 4;
constexpr Pixel kRotatedMark = 0x8000;

using RowBuffer = std::array<Pixel, GumpImage::kMaxWidth>;

std::uint32_t WordAt(ByteSpan record, std::size_t index)
{
    std::uint32_t word;
    // The bytes of a record need not be aligned for a 32-bit read, so the word is copied out.
    std::memcpy(&word, record.data() + index * kWordSize, kWordSize);
    return word;
}

/// Where the pixel `from` of a block lands, from the turned block's top left corner.
Point Turned(Point from, Size size, int turns)
{
    // The mask makes 5 turns the same as 1, and -1 the same as 3. In a block of 10 x 4, one turn
    // takes (9, 0) to (0, 0) and (0, 0) to (0, 9).
    switch (turns & 3) {
    case 1:
        return {from.y, size.width - 1 - from.x};
    case 2:
        return {size.width - 1 - from.x, size.height - 1 - from.y};
    case 3:
        return {size.height - 1 - from.y, from.x};
    default:
        return from;
    }
}

void DrawTurnedRow(Surface target, Point at, const Pixel* pixels, int row, Size size, int turns, const PixelOp& op)
{
    // A turned row may run downwards or backwards in the target, so each pixel is clipped and
    // drawn as a run of its own.
    for (int x = 0; x < size.width; ++x)
        if (const Point to = at + Turned({x, row}, size, turns); target.Clip().Contains(to))
            op(target.Address(to), pixels + x, 1);
}

} // namespace

GumpImage::GumpImage(Size size, ByteSpan record)
{
    // The last test asks for one offset word per row, which lets ExpandRow read the offset of any
    // row inside the picture without a check.
    if (size.IsEmpty() || size.width > kMaxWidth || record.size() / kWordSize < static_cast<std::size_t>(size.height))
        return;
    size_ = size;
    record_ = record;
}

void GumpImage::ExpandRow(int row, int left, int right, Pixel* pixels) const
{
    const std::size_t words = record_.size() / kWordSize;
    int written = left;
    int runEnd = 0;
    // The offset counts words from the start of the record. A row has no end mark: it stops when
    // the wanted columns are written or the record ends.
    for (std::size_t word = WordAt(record_, row); word < words && written < right; ++word) {
        const std::uint32_t run = WordAt(record_, word);
        runEnd += static_cast<int>(run >> 16);
        // runEnd counts from column 0, so runs left of `left` advance it but write nothing. With
        // runs of 5 and 10 and columns 8 up to 12 wanted, the first run ends at 5 and is passed
        // over; the second ends at 15 and fills columns 8 to 11.
        for (const int end = std::min(runEnd, right); written < end; ++written)
            *pixels++ = static_cast<Pixel>(run);
    }
    std::fill_n(pixels, right - written, kTransparent);
}

GumpImage GetGumpImage(GumpArtId art)
{
    if (art < 0)
        return {};
    const MulRecord record = GetGumpArt(art);
    // The width is in the upper 16 bits and the height in the lower: 0x00640032 is 100 x 50.
    // Unsigned, the shift cannot drag a sign bit along.
    const auto extra = static_cast<std::uint32_t>(record.extra);
    return {{static_cast<int>(extra >> 16), static_cast<int>(extra & 0xFFFF)}, record.data};
}

Size GetGumpArtSize(GumpArtId art)
{
    return GetGumpImage(art).GetSize();
}

Pixel GetGumpArtPixel(GumpArtId art, Point at)
{
    const GumpImage image = GetGumpImage(art);
    Pixel pixel = kTransparent;
    // ExpandRow does not check its row or columns, so a point outside must not reach it.
    if (Rect::At({}, image.GetSize()).Contains(at))
        image.ExpandRow(at.y, at.x, at.x + 1, &pixel);
    return pixel;
}

void DrawGumpImage(Surface target, Point at, const GumpImage& image, const PixelOp& op)
{
    const Rect area = target.Clip().Intersect(Rect::At(at, image.GetSize()));
    if (area.IsEmpty())
        return;
    RowBuffer row;
    for (int y = area.top; y < area.bottom; ++y) {
        image.ExpandRow(y - at.y, area.left - at.x, area.right - at.x, row.data());
        op(target.Address({area.left, y}), row.data(), area.Width());
    }
}

void DrawGumpArt(Surface target, Point at, GumpArtId art, const PixelOp& op)
{
    DrawGumpImage(target, at, GetGumpImage(art), op);
}

void DrawGumpArtClipped(Surface target, const Rect& clip, Point at, GumpArtId art, const PixelOp& op)
{
    DrawGumpArt(target.Clipped(clip), at, art, op);
}

void DrawGumpArtRotated(Surface target, Point at, GumpArtId art, int turns, const PixelOp& op)
{
    if (art == 0)
        return;
    const GumpImage image = GetGumpImage(art);
    const Size size = image.GetSize();
    RowBuffer row;
    for (int y = 0; y < size.height; ++y) {
        image.ExpandRow(y, 0, size.width, row.data());
        // Transparent pixels stay unmarked, or the operation could no longer tell them from drawn
        // ones.
        for (Pixel& pixel : std::span(row).first(size.width))
            if (pixel != kTransparent)
                pixel |= kRotatedMark;
        DrawTurnedRow(target, at, row.data(), y, size, turns, op);
    }
}

void BlitPixels(Surface target, Point at, Surface source, const PixelOp& op)
{
    // The source's clip is moved into target coordinates, and the loop subtracts `at` again: with
    // `at` at x = 10, target column 12 reads source column 2.
    const Rect area = target.Clip().Intersect(source.Clip().Moved(at));
    if (area.IsEmpty())
        return;
    for (int y = area.top; y < area.bottom; ++y)
        op(target.Address({area.left, y}), source.Address(Point{area.left, y} - at), area.Width());
}

void BlitPixelsClipped(Surface target, const Rect& clip, Point at, Surface source, const PixelOp& op)
{
    BlitPixels(target.Clipped(clip), at, source, op);
}

void BlitPixelsRotated(Surface target, Point at, Surface source, int turns, const PixelOp& op)
{
    // Rows and columns count from the corner of the source's clip, so that corner takes part in
    // the turn as (0, 0), wherever it lies in the source.
    const Rect& block = source.Clip();
    for (int y = 0; y < block.Height(); ++y)
        DrawTurnedRow(target, at, source.Address({block.left, block.top + y}), y, block.GetSize(), turns, op);
}

PixelOp KeyedHueOp(HueId hue)
{
    const int number = hue & kHueNumberMask;
    if (number == 0)
        return CopyPixelRowTransparent();
    return (hue & kPartialHueBit) != 0 ? PartialHuePixelRowTransparent(number - 1) : HuePixelRowTransparent(number - 1);
}

void OutlineTextPixels(Surface picture, Pixel outline)
{
    // Leaving out the border keeps the 3 x 3 block around each pixel inside the picture.
    const Rect inner = picture.Clip().Grown(-1);
    for (int y = inner.top; y < inner.bottom; ++y) {
        for (int x = inner.left; x < inner.right; ++x) {
            // Outline pixels written earlier in this pass must be skipped, or the outline would go
            // on growing from itself. Text in the outline's own colour therefore casts none.
            if (const Pixel pixel = *picture.Address({x, y}); pixel == kTransparent || pixel == outline)
                continue;
            // The end column x + 2 is exclusive, so columns x - 1 to x + 1 are covered.
            for (int row = y - 1; row <= y + 1; ++row)
                std::replace(picture.Address({x - 1, row}), picture.Address({x + 2, row}), kTransparent, outline);
        }
    }
}
