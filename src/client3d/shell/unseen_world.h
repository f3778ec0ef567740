// The world's side of the seam until the 3D scene is handed in: every object has a view that shows nothing, and
// nothing can be picked. The program starts, logs in and plays on it; only the world is not seen.
#pragma once

#include "seam/world_presenter.h"

class UnseenWorld : public WorldPresenter {
public:
    explicit UnseenWorld(Size view) : view_(view) {}

    std::unique_ptr<ObjectView> CreateView(CDrawable& drawable) override;
    void OnPlayerMoved(bool) override {}
    void EndMovingEffects() override {}
    void OnLightLevelChanged() override {}
    void AnimateTiles() override {}
    CDrawable* PickObjectAtPoint(Point, bool) override { return nullptr; }
    CDrawable* PickLandTileAtPoint(Point) override { return nullptr; }
    Size GetViewSize() const override { return view_; }
    void CreateEffect(const EffectRequest&) override {}
    void LaunchMovingEffect(const EffectRequest&) override {}
    void OnMobileDestroyed(CMobile&) override {}
    void OnWeatherChanged() override {}
    void FlashLightning(TilePos) override {}
    void BeginDeathFade() override {}
    bool IsDeathFadeRunning() const override { return false; }
    void EndDeathFade() override {}

private:
    Size view_;
};
