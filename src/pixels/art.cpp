#include "pixels/art.h"

#include "data/records.h"

ArtImage::ArtImage(ByteSpan record)
{
    const PixelRun words(record);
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
    if (op.IsPlainCopy())
        image.ForEachVisibleRun(at, target.Clip(),
                                [target](Point to, PixelRun run) { run.CopyTo(target.Address(to)); });
    else
        image.ForEachVisibleRun(at, target.Clip(), [&](Point to, PixelRun run) { op(target.Address(to), run); });
}
