// `kretd`'s side of the world: it makes the 3D view of each object and tells the game view what the world did.
// Make it before the game's core and destroy it after, as the objects call on it until they are gone.
#pragma once

#include "client3d/scene/world/object_views_3d.h"
#include "seam/world_presenter.h"

class CGameView3D;

class WorldPresenter3D : public WorldPresenter {
public:
    std::unique_ptr<ObjectView> CreateView(CDrawable& drawable) override;

    void OnPlayerMoved(bool jumped) override;
    void EndMovingEffects() override;
    void OnLightLevelChanged() override;
    /// Only while the player is in the world.
    void StepLight() override;
    void AnimateTiles() override;
    CDrawable* PickObjectAtPoint(Point point, bool nearest) override;
    CDrawable* PickLandTileAtPoint(Point point) override;
    Size GetViewSize() const override;

    void CreateEffect(const EffectRequest& effect) override;
    void LaunchMovingEffect(const EffectRequest& effect) override;
    void OnMobileDestroyed(CMobile& mobile) override;
    void ClearEffects() override;

    void FlashLightning(TilePos position) override;
    void StartThunder(int soundId) override;
    void SetStatusEffect(CMobile& mobile, std::uint8_t flag) override;

    void BeginDeathFade() override;
    bool IsDeathFadeRunning() const override;
    void EndDeathFade() override;

    /// What mobiles are shown with, until the game view exists and hands in its own.
    CharacterModelFactory characterModels;
    /// What corpses lie as.
    CorpseModelFactory corpseModels;
    /// What puts the worn models on characters and corpses.
    CharacterDresser dresser;
    /// Told of a mobile whose place on the screen has changed.
    MobileMovedHook mobileMoved;
};
