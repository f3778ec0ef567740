// The world's side of the isometric view: gives each object its view and turns the world's news into repaints.
#pragma once

#include "seam/world_presenter.h"
#include "seam/world_presenter_2d.h"

// Holds no data: whatever lasts between calls lives in the singletons of the view, so all
// instances would act on the same state.
class IsometricPresenter : public WorldPresenter, public WorldPresenter2D {
public:
    std::unique_ptr<ObjectView> CreateView(CDrawable& drawable) override;

    void InvalidateWholeScreen() override;
    void OnPlayerMoved(bool jumped) override;
    // `before` and `after` each carry their own centre, so this serves a moved centre as well as a
    // changed range.
    void InvalidateObjectsCrossingRange(TileRange before, TileRange after, bool alwaysOutside) override;
    void OnUndergroundEntered() override { InvalidateWholeScreen(); }
    void OnLightLevelChanged() override { InvalidateWholeScreen(); }
    void AnimateTiles() override;
    CDrawable* PickObjectAtPoint(Point point, bool nearest) override;
    CDrawable* PickLandTileAtPoint(Point point) override;
    Size GetViewSize() const override;

    void CreateEffect(const EffectRequest& effect) override;
    // Unlike CreateEffect, never goes into a sequence.
    void LaunchMovingEffect(const EffectRequest& effect) override;
    void EndMovingEffects() override;
    void OnMobileDestroyed(CMobile& mobile) override;

    bool BeginSequence() override;
    bool PlaySequence(int repeatCount) override;
    // The recorder's answer is passed on unchanged, here and for sounds; the caller has to act on
    // it.
    bool RecordAction(CMobile& mobile, const ActionAnimation& action) override;
    bool RecordSound(int soundId, TilePos position) override;

    void OnWeatherChanged() override;
    void FlashLightning(TilePos position) override;

    // Until the fade ends, player moves neither scroll the view nor shift the weather.
    void BeginDeathFade() override;
    bool IsDeathFadeRunning() const override;
    void EndDeathFade() override;
};
