/*
 * Draws pictures of statics straight from their run-length records, with no buffer in between. An
 * ArtImage is a view of such a record, and its runs go to a pixel operation or are copied as they
 * are. BlitArt chooses between the general operation, the unclipped copy and the clipped copy.
 */
#include "pixels/art.h"

#include "data/records.h"

namespace {

/// The commonest blit of all. Out of line, and with the picture by value, its whole state fits in registers.
[[gnu::noinline]] void CopyUnclipped(Pixel* destination, int pitch, const ArtImage image)
{
    const Size size = image.GetSize();
    for (int row = 0; row < size.height; ++row) {
        image.ForEachRun(row, [=, pixels = destination + std::ptrdiff_t{row} * pitch](int column, PixelRun run) {
            // Nothing clips here, so a run that would pass the picture's width ends the row
            // instead of writing beyond the area that BlitArt checked.
            if (column + run.Count() > size.width)
                return false;
            run.CopyTo(pixels + column);
            return true;
        });
    }
}

} // namespace

ArtImage::ArtImage(ByteSpan record)
{
    const PixelRun words(record);
    // The first test makes reading words[3], the height, possible. The second covers the row
    // table: a height of 10 needs 14 words.
    if (words.Count() < kHeaderWords || words.Count() < kHeaderWords + words[3])
        return;
    words_ = words;
    size_ = {words[2], words[3]};
}

ArtImage GetArtImage(int graphic)
{
    return graphic < 0 ? ArtImage() : ArtImage(GetStaticArt(graphic).data);
}

Pixel GetArtPixel(const ArtImage& image, Point at)
{
    Pixel pixel = kTransparent;
    image.ForEachVisibleRun({}, Rect::At(at, {1, 1}), [&](Point, PixelRun run) { pixel = run[0]; });
    return pixel;
}

void BlitArt(Surface target, Point at, const ArtImage& image, const PixelOp& op)
{
    const Rect whole = Rect::At(at, image.GetSize());
    if (!op.IsPlainCopy())
        image.ForEachVisibleRun(at, target.Clip(), [&](Point to, PixelRun run) { op(target.Address(to), run); });
    else if (whole.Intersect(target.Clip()) == whole && !whole.IsEmpty())
        CopyUnclipped(target.Address(at), target.Pitch(), image);
    else
        image.ForEachVisibleRun(at, target.Clip(),
                                [target](Point to, PixelRun run) { run.CopyTo(target.Address(to)); });
}
