/*
 * Receives the world's calls and hands each to the part of the view that deals with it. Movement
 * goes to the viewport and the weather, effects and sounds to the running list or the sequence
 * recorder, and the death fade and weather news to flags in WorldPicture. Painting is not done
 * here: most changes just mark areas as dirty.
 */
#include "client2d/view/isometric_presenter.h"

#include "client2d/view/effects/effect_sequences.h"
#include "client2d/view/effects/effects.h"
#include "client2d/view/frame/viewport.h"
#include "client2d/view/picking.h"
#include "client2d/view/views/corpse_view.h"
#include "client2d/view/views/land_view.h"
#include "client2d/view/views/mobile_view.h"
#include "client2d/view/views/tile_view.h"
#include "client2d/view/world_picture.h"
#include "data/anim_data.h"
#include "settings/game_window.h"
#include "world/grid/screen_grid.h"
#include "world/map/land_tile.h"
#include "world/objects/world_objects.h"
#include "world/weather.h"
#include "world/world_update.h"

// The first test that matches decides, so stretched land is asked about before plain land. The
// last line casts without a test: a new kind of drawable that is not a CTileObject needs its own
// branch above it.
std::unique_ptr<ObjectView> IsometricPresenter::CreateView(CDrawable& drawable)
{
    if (drawable.IsStretchedLand())
        return std::make_unique<StretchedLandView>(static_cast<CStretchedLandTile&>(drawable));
    if (drawable.IsLand())
        return std::make_unique<LandView>(static_cast<CLandTile&>(drawable));
    if (drawable.IsDrawSlice())
        return static_cast<CDrawSlice&>(drawable).CreateView();
    if (drawable.IsEffect())
        return static_cast<CEffectDrawable&>(drawable).CreateView();
    if (CMobile* mobile = AsMobile(&drawable))
        return std::make_unique<MobileView>(*mobile);
    if (const CCorpse* corpse = AsCorpse(&drawable))
        return std::make_unique<CorpseView>(*corpse);
    return std::make_unique<TileView>(static_cast<CTileObject&>(drawable));
}

void IsometricPresenter::InvalidateWholeScreen()
{
    ::InvalidateWholeScreen();
}

void IsometricPresenter::OnPlayerMoved(bool jumped)
{
    // Nothing is painted during the fade, so a strip that scrolled in would show the opposite edge.
    if (IsDeathFadeRunning())
        return;
    // The view is scrolled even after a jump, since the full repaint needs the new position. The
    // weather shifts just for an ordinary move, by the distance the picture went.
    const Point moved = CenterViewOnPlayer();
    if (jumped)
        InvalidateWholeScreen();
    else
        ShiftWeather(moved);
}

void IsometricPresenter::InvalidateObjectsCrossingRange(TileRange before, TileRange after, bool alwaysOutside)
{
    const Rect view = WorldViewport::Get().WorldRect();
    for (CDrawable* head : ScreenGrid::Get().heads) {
        for (CDrawable* object = head; object != nullptr; object = object->NextInCell()) {
            const auto isIn = [&](const TileRange& area) { return object->IsWithinRange(area.range, area.center); };
            DrawableView& picture = ViewOf(*object);
            // Objects painted outside the view are skipped before the range tests. One that was
            // inside `before` and is outside `after` is repainted, and so is one that goes the
            // other way. With `alwaysOutside`, those that stay outside are repainted too.
            if (picture.GetPaintedRect().Overlaps(view) &&
                (isIn(before) != isIn(after) || (alwaysOutside && !isIn(after))))
                picture.Invalidate();
        }
    }
}

void IsometricPresenter::AnimateTiles()
{
    AdvanceAnimatedTiles();
}

// The second search runs when `nearest` is set and the exact one found nothing or just land. If it
// finds nothing either, the first result stands, so the caller can still get the land.
CDrawable* IsometricPresenter::PickObjectAtPoint(Point point, bool nearest)
{
    CDrawable* const exact = ::PickObjectAtPoint(point);
    // There is land behind nearly everything, so finding land is a miss too.
    if (!nearest || (exact != nullptr && !exact->IsLand()))
        return exact;
    CDrawable* const near = ::PickObjectAtPoint(point, {.ignoreLand = true, .byRectangle = true});
    return near != nullptr ? near : exact;
}

CDrawable* IsometricPresenter::PickLandTileAtPoint(Point point)
{
    return ::PickLandTileAtPoint(point);
}

Size IsometricPresenter::GetViewSize() const
{
    return GetGameWindowSize();
}

void IsometricPresenter::CreateEffect(const EffectRequest& effect)
{
    // A true result means that the sequence has taken the effect, so starting it here as well
    // would show it twice.
    if (!EffectSequences::Get().Record(effect))
        StartEffect(effect);
}

void IsometricPresenter::LaunchMovingEffect(const EffectRequest& effect)
{
    StartEffect(effect);
}

// Ends every running effect, attached ones and lightning included, and starts no explosions.
void IsometricPresenter::EndMovingEffects()
{
    CloseEffects();
}

// Effects are matched by the mobile's address, so this has to be called while the object still
// exists.
void IsometricPresenter::OnMobileDestroyed(CMobile& mobile)
{
    CloseEffectsOn(mobile);
}

bool IsometricPresenter::BeginSequence()
{
    return EffectSequences::Get().Begin();
}

bool IsometricPresenter::PlaySequence(int repeatCount)
{
    return EffectSequences::Get().Play(repeatCount);
}

bool IsometricPresenter::RecordAction(CMobile& mobile, const ActionAnimation& action)
{
    // The record names the mobile by its serial and keeps no pointer to it.
    return EffectSequences::Get().Record(ActionRecord{mobile.GetSerial(), action});
}

bool IsometricPresenter::RecordSound(int soundId, TilePos position)
{
    return EffectSequences::Get().Record(SoundRecord{soundId, position});
}

void IsometricPresenter::OnWeatherChanged()
{
    WorldPicture::Get().weatherChanged = true;
}

void IsometricPresenter::FlashLightning(TilePos position)
{
    StartLightning(position);
}

// Any step other than 0 counts as a running fade, so OnPlayerMoved stops scrolling from this call
// on.
void IsometricPresenter::BeginDeathFade()
{
    WorldPicture::Get().deathFadeStep = 1;
}

bool IsometricPresenter::IsDeathFadeRunning() const
{
    return WorldPicture::Get().deathFadeStep != 0;
}

void IsometricPresenter::EndDeathFade()
{
    // Without a running fade there is nothing to drop, and the full repaint is spared.
    if (!IsDeathFadeRunning())
        return;
    DropDeathFade();
    // The fade let no change be queued.
    ::InvalidateWholeScreen();
}
