/*
 * Measures, paints and hit-tests a piece of static art. Painting takes two steps: flags, hue and
 * look are first condensed into a TileMode, which then selects one pixel operation for the whole
 * picture. Measuring, painting and hit-testing all get their image from GetImage, so a censored or
 * missing picture is treated alike in each. The position comes from the stored screen box, so
 * UpdateScreenRect must follow a change of place or graphic before the others are used.
 */
#include "client2d/view/views/tile_view.h"

#include "client2d/view/frame/scene_look.h"
#include "client2d/view/views/land_drawing.h"
#include "data/hues.h"
#include "data/tile_data.h"
#include "settings/world_view_settings.h"
#include "world/housing/design_tools.h"
#include "world/map/projection.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/item.h"
#include "world/objects/telling_hues.h"

namespace {

constexpr int kHighlightHue = 54;
constexpr IdRange kWaterGraphics[] = {{6038, 6066}};

// The hue is a bare number without flag bits, and 0 means unhued.
struct TileMode {
    int hue = 0;
    bool partialHue = false;
    bool translucent = false;
    bool foliage = false;
    bool censored = false;
    bool omitted = false;

    bool IsFaded() const { return translucent && foliage && hue == 0; }
};

const CItem* AsDynamic(const CTileObject& object)
{
    return object.IsDynamic() ? static_cast<const CItem*>(&object) : nullptr;
}

bool IsGhost(const CTileObject& object, const SceneLook& look)
{
    const CItem* item = AsDynamic(object);
    return look.playerIsDead || (item && item->IsHidden());
}

bool IsHighlighted(const CTileObject& object, const SceneLook& look)
{
    const CItem* item = AsDynamic(object);
    return item && (item->GetSerial() == look.highlights.itemUnderMouse || item->GetSerial() == look.combatant);
}

// A Plain object counts as having no tile flags at all. Culled foliage is not dropped but made
// translucent, which matches IsDrawn in the world picture letting it through.
TileFlags GetDrawingFlags(const CTileObject& object)
{
    TileFlags tile{object.drawStyle == DrawStyle::Plain ? 0 : object.GetTileFlags()};
    const bool faintFoliage = tile.Has(TileFlag::Foliage) && object.IsCulled();
    if (faintFoliage || (object.IsMultiPreviewPiece() && object.drawStyle == DrawStyle::Translucent))
        tile.Set(TileFlag::Translucent);
    return tile;
}

// The order of the steps matters, as each may overwrite the hue or clear the flags that a later
// one reads.
TileMode ChooseMode(const CTileObject& object, const SceneLook& look)
{
    TileFlags tile = GetDrawingFlags(object);
    HueId hue = NormalizeHue(object.displayHue);
    // A hue from the design tools also discards the tile flags, so a Hidden or Translucent flag no
    // longer has an effect; the draw style still does.
    if (const std::optional<HueId> designHue = DesignTools::Get().GetDrawHue(object)) {
        hue = *designHue;
        tile = {};
    }
    // Read before the flags are cleared for ghosts, so that a hidden tile stays hidden when the
    // player is dead.
    TileMode mode{.omitted = tile.Has(TileFlag::Hidden) || object.drawStyle == DrawStyle::Hidden};
    if (tile.Has(TileFlag::Translucent))
        hue = 0;
    if (IsGhost(object, look))
        tile = {};
    // Objects out of range take the ghost hue but keep their flags, whereas ghosts have just lost
    // theirs.
    if (IsGhost(object, look) || look.IsOutOfRange(object))
        hue = kGhostHue;

    // Tests the hue as changed so far, so only blood that is still unhued is censored.
    if ((hue & kHueNumberMask) == 0 && (look.censorsBlood || look.omitsBlood) && object.IsBlood()) {
        mode.censored = true;
        mode.omitted |= look.omitsBlood && !object.IsOmittableBlood();
    }
    mode.hue = IsHighlighted(object, look) ? kHighlightHue : hue & kHueNumberMask;
    mode.partialHue = tile.Has(TileFlag::PartialHue) || (hue & kPartialHueBit) != 0;
    mode.translucent = tile.Has(TileFlag::Translucent) || object.drawStyle == DrawStyle::Translucent;
    mode.foliage = tile.Has(TileFlag::Foliage);
    return mode;
}

PixelOp ChooseOperation(const TileMode& mode, const SceneLook& look)
{
    // Hue numbers start at 1 and indices at 0: hue 54 has index 53. For hue 0 this is -1, but that
    // case returns before the index is used.
    const int hueIndex = mode.hue - 1;
    if (mode.censored)
        return CensorBloodPixelRow(look.censoredBloodColour);
    // Must precede the general case of hue 0, which would blend faded foliage with the 75
    // operation instead of the 25 one.
    if (mode.IsFaded())
        return BlendPixelRow25();
    if (mode.hue == 0)
        return mode.translucent ? BlendPixelRow75() : CopyPixelRow();
    if (!mode.translucent)
        return mode.partialHue ? PartialHuePixelRow(hueIndex) : HuePixelRow(hueIndex);
    // Only hued foliage gets this far, for example translucent foliage out of range. It is copied
    // without hue or blending.
    if (mode.foliage)
        return CopyPixelRow();
    return mode.partialHue ? PartialHueBlendPixelRow75(hueIndex) : HueBlendPixelRow75(hueIndex);
}

} // namespace

void TileView::UpdateScreenRect()
{
    const ArtImage image = GetImage();
    // Without art the box is that of a land tile, because Draw then paints land 0 and HitTest uses
    // the land diamond.
    if (!image)
        return SetRect(Rect::At(GetTileTop(object_.Position()), {kTileSize, kTileSize}));
    const Point growth = object_.IsDrawnDoubled() ? kStackOffset : Point{};
    SetRect(StandingOn(GetTileBottom(object_.Position()),
                       {image.GetSize().width + growth.x, image.GetSize().height + growth.y}));
}

void TileView::OnChanged(ObjectChange)
{
    if (!object_.IsPlaced())
        return;
    // The first call covers the old place and the second the new one; without the first, the old
    // picture would stay on the screen.
    Invalidate();
    UpdateScreenRect();
    Invalidate();
}

void TileView::Draw(Surface target, const SceneLook& look) const
{
    const TileMode mode = ChooseMode(object_, look);
    if (mode.omitted || IsNamelessGraphic(object_.graphic))
        return;
    const Point at = GetScreenRect().Origin();
    const ArtImage image = GetImage();
    if (!image)
        return DrawFlatLandTile(target, at, 0, IsGhost(object_, look));

    const PixelOp op = ChooseOperation(mode, look);
    // Whether the circle applies is settled once, so both copies of a doubled object are painted
    // the same way. Foliage that is already faded is left out of it.
    const auto blit = [&, seeThrough = !mode.IsFaded() && IsSeeThrough(look)](Point corner) {
        if (seeThrough)
            look.circle->BlitArtSeeThrough(target, corner, image, op);
        else
            BlitArt(target, corner, image, op);
    };
    blit(at);
    if (object_.IsDrawnDoubled())
        blit(at + kStackOffset);
}

bool TileView::IsPickable(const SceneLook& look) const
{
    return !IsSeeThrough(look) && object_.drawStyle != DrawStyle::Hidden && object_.drawStyle != DrawStyle::Translucent;
}

bool TileView::HitTest(Point point, const SceneLook&) const
{
    if (IsNamelessGraphic(object_.graphic))
        return false;
    const Point offset = point - GetScreenRect().Origin();
    const ArtImage image = GetImage();
    if (!image)
        return IsInLandDiamond(offset);
    // A doubled object is also hit through its second copy, whose pixels lie kStackOffset further
    // on.
    return GetArtPixel(image, offset) != kTransparent ||
           (object_.IsDrawnDoubled() && GetArtPixel(image, offset - kStackOffset) != kTransparent);
}

ArtImage TileView::GetImage() const
{
    if (WorldViewSettings::Get().censorFlesh && object_.IsFlesh())
        return GetArtImage(kCensoredFleshGraphic);
    const std::optional<GraphicId> graphic = object_.GetArtGraphic();
    return graphic ? GetArtImage(*graphic) : ArtImage();
}

bool TileView::IsSeeThrough(const SceneLook& look) const
{
    constexpr int kKneeHeight = 5;
    // Items are never faded, only static pieces. With the player at height 0, a wall from 0 to 5
    // stays solid and one from 0 to 6 is faded.
    return look.circle && GetScreenRect().Overlaps(look.circle->GetBox()) && !object_.IsDynamic() &&
           object_.z + object_.GetHeight() > look.playerZ + kKneeHeight && !IsInRanges(object_.graphic, kWaterGraphics);
}
