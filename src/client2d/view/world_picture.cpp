/*
 * Keeps the picture of the world in a ring buffer and repaints only what has become dirty.
 * ComposeFrame first gathers changes, then cuts the dirty areas into pieces, draws the objects
 * into them and finally lays light over them. DrawWorld copies the finished ring to its target and
 * adds the weather there, so particles never enter the ring. The death fade, by contrast, darkens
 * the ring's own pixels a little more with each step.
 */
#include "client2d/view/world_picture.h"

#include <utility>

#include "client2d/view/frame/viewport.h"
#include "client2d/view/light/light_pass.h"
#include "client2d/view/views/mobile_view.h"
#include "data/tile_data.h"
#include "pixels/gump_art.h"
#include "world/grid/screen_grid.h"
#include "world/housing/multi_placement.h"
#include "world/objects/world_objects.h"
#include "world/weather.h"

namespace {

constexpr CellOrderShape kVisibleCells{.halfWidth = 30, .firstRow = 31, .lastRow = 97};
constexpr int kHalfwayFadeStep = 16;
constexpr int kFadeEndStep = 32;

/// Finds the changes that nobody reports, because they follow from several things at once.
void NoticeChanges(WorldPicture& picture)
{
    for (CMobile& mobile : WorldObjects::Get().mobiles) {
        if (mobile.IsPlaced())
            static_cast<MobileView&>(mobile.View()).FollowSurroundings();
    }
    const SceneLook look = TakeSceneLook();
    // The old look must still be in the picture here, as the comparison decides what to repaint.
    // The same holds for the lights below.
    InvalidateLookChanges(picture.look, look);
    picture.look = look;

    CollectLights(look, picture.newLights);
    InvalidateLightChanges(picture.lights, picture.newLights);
    // Swapping avoids a copy and keeps the reserved memory of both lists in use.
    picture.lights.swap(picture.newLights);
}

bool IsDrawn(const CDrawable& object)
{
    // Culled foliage is still drawn, since TileView shows it translucent.
    return !object.IsCulled() || (object.HasTileData() && TileFlags{object.GetTileFlags()}.Has(TileFlag::Foliage));
}

/// The pieces, sorted by their top, do not overlap, so one walk of the grid serves them all.
void DrawObjects(const WorldPicture& picture, const Rect& bounds)
{
    const GridCell startCell = ScreenGrid::Get().startCell;
    for (const CellOffset offset : picture.cellOrder) {
        for (CDrawable& object : CellObjects(startCell.Moved(offset))) {
            const DrawableView& view = ViewOf(object);
            const Rect painted = view.GetPaintedRect();
            if (!painted.Overlaps(bounds))
                continue;
            for (const Surface& piece : picture.pieces) {
                // The pieces are sorted by top, so once one starts at or below the object's
                // bottom, all later ones do too. For an object ending at y 100, a piece starting
                // at 100 ends the search.
                if (piece.Clip().top >= painted.bottom)
                    break;
                if (piece.Clip().bottom > painted.top && painted.Overlaps(piece.Clip()) && IsDrawn(object))
                    view.Draw(piece.Clipped(painted), picture.look);
            }
        }
    }
}

void DarkenPixels(Surface piece)
{
    // A channel stops at 0 instead of wrapping round. As a 555 channel is at most 31, 31 passes
    // turn any pixel black.
    const auto lower = [](int channel) { return std::max(channel - 1, 0); };
    for (int y = piece.Clip().top; y < piece.Clip().bottom; ++y) {
        for (Pixel& pixel : std::span(piece.Address({piece.Clip().left, y}), piece.Clip().Width()))
            pixel = Rgb555(lower(RedOf(pixel)), lower(GreenOf(pixel)), lower(BlueOf(pixel)));
    }
}

} // namespace

WorldPicture::WorldPicture() : cellOrder(BuildCellOrder(kVisibleCells))
{
    constexpr std::size_t kUsualLightCount = 256;
    lights.reserve(kUsualLightCount);
    newLights.reserve(kUsualLightCount);
    pieces.reserve(4 * DirtyRects::kLargeLimit);
}

bool ComposeFrame()
{
    WorldPicture& picture = WorldPicture::Get();
    WorldViewport& viewport = WorldViewport::Get();
    CenterViewOnPlayer();
    NoticeChanges(picture);
    // The preview pieces exist only while this frame is drawn: they are put in before drawing and
    // deleted at the end.
    CMultiPlacement::Get().ShowAtCursor();

    Rect bounds;
    picture.pieces.clear();
    for (const Rect& area : viewport.dirty.Rects()) {
        // Dirty areas do not include the scroll, objects do. With a scroll of {100, 0}, an area
        // starting at x 10 covers objects from x 110; the pieces get the matching origin below.
        bounds = bounds.Union(area.Moved(viewport.scroll));
        viewport.ring.ForEachPiece(area, [&](Surface piece) {
            // Land need not cover everything: not underground, and not behind a cliff.
            piece.Fill(piece.Clip(), 0);
            picture.pieces.push_back(piece.WithOrigin(-viewport.scroll));
        });
    }
    // Cleared before the preview pieces are deleted, so that areas made dirty by their removal
    // remain for the next frame.
    viewport.dirty.Clear();
    std::ranges::sort(picture.pieces, {}, [](const Surface& piece) { return piece.Clip().top; });

    if (!bounds.IsEmpty())
        DrawObjects(picture, bounds);
    // Light comes after all objects, and only on the pieces just repainted; the rest of the ring
    // already has its light.
    for (const Surface& piece : picture.pieces)
        ApplyLight(piece, picture.look.darkness, picture.lights);
    viewport.dirty.AllowLarge(true);
    CMultiPlacement::Get().DeleteMultiPreviewPieces();
    viewport.dirty.AllowLarge(false);
    // The exchange stands first so that the weather flag is reset even when something was painted;
    // behind the other operand it could be skipped.
    return std::exchange(picture.weatherChanged, false) || !bounds.IsEmpty();
}

void DrawWorld(Surface target, Point at)
{
    RingBuffer& ring = WorldViewport::Get().ring;
    const Surface view = target.WithOrigin(at).Clipped(Rect::At({}, ring.GetSize()));
    ring.ForEachPiece(view.Clip(), [&](Surface piece) { view.Copy({}, piece); });
    for (const WeatherParticle& particle : Weather::Get().particles)
        DrawGumpArt(view, particle.position, particle.art);
}

DeathFadeEvent StepDeathFade()
{
    RingBuffer& ring = WorldViewport::Get().ring;
    ring.ForEachPiece(Rect::At({}, ring.GetSize()), DarkenPixels);
    int& step = WorldPicture::Get().deathFadeStep;
    // Calls 1 to 31 return None, except call 16, which returns Halfway. Call 32 starts the count
    // over and has the whole screen repainted, because the ring has been darkened.
    if (++step < kFadeEndStep)
        return step == kHalfwayFadeStep ? DeathFadeEvent::Halfway : DeathFadeEvent::None;
    step = 0;
    InvalidateWholeScreen();
    return DeathFadeEvent::Finished;
}

void DropDeathFade()
{
    WorldPicture::Get().deathFadeStep = 0;
}
