/*
 * A static's art is resolved through the substitution table, reduced to its visible part, cut to
 * the limit and centred in the cell. A piece that isn't available gets a fixed hue in place of its
 * own.
 */
#include "pixels/piece_picture.h"

#include "data/def_tables.h"
#include "data/records.h"
#include "pixels/art.h"
#include "pixels/gump_art.h"

namespace {

constexpr HueId kUnavailableHue = 995;
/// Too wide for a cell, with what matters on its right.
constexpr GraphicId kRightAlignedGraphic = 429;

Rect FindVisiblePart(const ArtImage& image)
{
    const Rect whole = Rect::At({}, image.GetSize());
    Rect visible;
    image.ForEachVisibleRun({}, whole, [&](Point at, PixelRun run) {
        visible = visible.Union(Rect::At(at, {run.Count(), 1}));
    });
    return visible;
}

} // namespace

void DrawPieceInCell(Surface target, const Rect& cell, Size limit, GraphicId graphic, bool available)
{
    const CDefTable& substitutes = CDefTables::Get().art;
    const int artId = graphic + kFirstStaticArtId;
    const ArtImage image = GetArtImage(substitutes.Resolve(artId) - kFirstStaticArtId);
    const auto ownHue = static_cast<HueId>(substitutes.Has(artId) ? substitutes.Find(artId)->value : 0);

    Rect part = FindVisiblePart(image);
    const Size size{std::min(part.Width(), limit.width), std::min(part.Height(), limit.height)};
    // Cuts from the left and keeps the right: a part from 10 to 90 with a limit of 44 starts at
    // 46.
    if (graphic == kRightAlignedGraphic && limit.height == cell.Height())
        part.left = part.right - size.width;

    const Point at = cell.Origin() + Point{(cell.Width() - size.width) / 2, (cell.Height() - size.height) / 2};
    // Subtracting the part's origin puts its corner at the drawing point; the clip removes the
    // rest.
    BlitArt(target.Clipped(Rect::At(at, size)), at - part.Origin(), image,
            KeyedHueOp(available ? ownHue : kUnavailableHue));
}
