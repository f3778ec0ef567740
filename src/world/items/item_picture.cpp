/*
 * Settles at construction how an item looks, so that measuring, hit testing and drawing need no
 * item afterwards. Board game pieces use interface art and other items use item art, and the
 * methods pick between the two. A stack drawn twice adds one shifted copy, which sizes, hits and
 * drawing all take into account.
 */
#include "world/items/item_picture.h"

#include "data/hues.h"
#include "data/tile_data.h"
#include "pixels/art.h"
#include "pixels/gump_art.h"
#include "settings/world_view_settings.h"
#include "world/items/container_rules.h"
#include "world/objects/tile_object.h"

HueId GetHueInWindow(const CTileObject& item)
{
    const bool partial = TileFlags{item.GetTileFlags()}.Has(TileFlag::PartialHue);
    return partial ? item.displayHue | kPartialHueBit : item.displayHue;
}

ItemPicture::ItemPicture(const CTileObject& item)
    : pieceArt_(GetGamePieceArt(item.graphic)), hue_(GetHueInWindow(item)),
      secondCopy_(item.IsDrawnDoubled() ? kStackOffset : Point{})
{
    // Censoring comes first, so that it replaces the item's own art. If neither branch applies,
    // graphic_ stays -1.
    if (WorldViewSettings::Get().censorFlesh && item.IsFlesh())
        graphic_ = kCensoredFleshGraphic;
    else if (const std::optional<GraphicId> art = item.GetArtGraphic())
        graphic_ = *art;
}

ItemPicture ItemPicture::Of(GraphicId graphic, HueId hue, std::uint16_t amount, std::int8_t increment)
{
    // A temporary object lets the constructor apply the same rules; the picture copies what it
    // needs before the object goes.
    CTileObject model(graphic, increment);
    model.amount = amount;
    model.SetHue(hue);
    return ItemPicture(model);
}

Size ItemPicture::GetSize() const
{
    const Size one = pieceArt_ ? GetGumpArtSize(*pieceArt_) : GetArtImage(graphic_).GetSize();
    return {one.width + secondCopy_.x, one.height + secondCopy_.y};
}

Rect ItemPicture::VisibleRect() const
{
    const Rect whole = Rect::At({}, GetSize());
    if (pieceArt_)
        return whole;
    Rect visible;
    GetArtImage(graphic_).ForEachVisibleRun({}, whole, [&visible](Point at, PixelRun run) {
        visible = visible.Union(Rect::At(at, {run.Count(), 1}));
    });
    return visible.Union(visible.Moved(secondCopy_));
}

bool ItemPicture::HasPixel(Point at) const
{
    return (pieceArt_ ? GetGumpArtPixel(*pieceArt_, at) : GetArtPixel(GetArtImage(graphic_), at)) != kTransparent;
}

bool ItemPicture::HitTest(Point at) const
{
    // A point on the second copy is moved back onto the first: with an offset of (5, 5), (12, 9)
    // also tests (7, 4).
    return HasPixel(at) || HasPixel(at - secondCopy_);
}

void ItemPicture::Draw(Surface target, Point at, bool hovered) const
{
    // The hover hue replaces the item's own hue, partial flag included.
    const PixelOp op = KeyedHueOp(hovered ? kHoveredItemHue : hue_);
    const auto drawCopy = [&](Point corner) {
        pieceArt_ ? DrawGumpArt(target, corner, *pieceArt_, op) : BlitArt(target, corner, GetArtImage(graphic_), op);
    };
    drawCopy(at);
    if (secondCopy_ != Point{})
        drawCopy(at + secondCopy_);
}
