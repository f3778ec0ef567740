// What the world asks of the program that shows it. What only a program that repaints changed parts of a flat
// picture needs to hear is in world_presenter_2d.h.
#pragma once

#include <memory>

#include "base/geometry.h"
#include "base/ids.h"
#include "base/singleton.h"
#include "seam/object_view.h"

class CDrawable;
class CMobile;
struct ActionAnimation;

enum class EffectKind : std::uint8_t { Moving, Lightning, Fixed, Attached };

/// Where an effect starts or ends: at the mobile when there is one, else at the position.
struct EffectEnd {
    Serial mobile = 0; ///< 0 unless such a mobile existed when the effect was asked for.
    TilePos position;
};

/// What a server adds to an effect for a program that has a particle system.
struct ParticleRequest {
    int effect = 0;
    int explodeEffect = 0;
    int explodeSound = 0;
    Serial item = 0;
    int layer = 0; ///< Of the item or mobile, where the particles attach.
    /// The last two bytes of the request, kept as they came for the particle system.
    int flags = 0;
    int value = 0;
};

struct EffectRequest {
    EffectKind kind = EffectKind::Moving; ///< Straight from the server: any other value shows nothing.
    EffectEnd source;
    EffectEnd target;
    GraphicId graphic = 0;
    std::uint8_t speed = 0;
    std::uint8_t duration = 0;
    bool reverse = false;
    bool bounce = false;
    bool fixedDirection = false;
    bool explodes = false;
    std::uint32_t hue = 0;
    std::uint32_t renderMode = 0;
    ParticleRequest particles;
};

class WorldPresenter : public Singleton<WorldPresenter> {
public:
    virtual ~WorldPresenter() = default;

    /// Called once the drawable is fully built, so its type questions answer truly.
    virtual std::unique_ptr<ObjectView> CreateView(CDrawable& drawable) = 0;

    /// The player's tile, step offset or drawing height has changed, and the view follows. The player is off the grid.
    virtual void OnPlayerMoved(bool jumped) = 0;
    /// The view has jumped, so whatever was flying has lost its way.
    virtual void EndMovingEffects() = 0;
    /// The global or the personal light level is another one now.
    virtual void OnLightLevelChanged() = 0;
    /// The logic group's light step, right after the world update: a view whose light follows its level in steps,
    /// flashes and sways takes the next step. A view that shows a new level at once has nothing to do.
    virtual void StepLight() {}
    /// Advances the art of the objects on the animated-tile list. Ends every world update.
    virtual void AnimateTiles() = 0;
    /// The topmost drawable at a point of the game view; failing that, with `nearest`, the closest one.
    virtual CDrawable* PickObjectAtPoint(Point point, bool nearest) = 0;
    /// The land at a point of the game view, whatever stands on it; null when there is none.
    virtual CDrawable* PickLandTileAtPoint(Point point) = 0;
    virtual Size GetViewSize() const = 0;

    /// Shows the effect, or records it while a sequence of the 2D part is open.
    virtual void CreateEffect(const EffectRequest& effect) = 0;
    /// Shows a dragged item flying. Never recorded.
    virtual void LaunchMovingEffect(const EffectRequest& effect) = 0;
    /// The mobile is going: end every effect that sits on it or homes in on it.
    virtual void OnMobileDestroyed(CMobile& mobile) = 0;
    /// The world has gone (back to the login, another shard): every effect goes with it. A program whose effects
    /// end with the objects that they sit on has nothing more to do.
    virtual void ClearEffects() {}

    /// The particles of `Weather` have moved, come or gone; they do so on every tick while it rains or snows. A program
    /// that draws no weather has nothing to do.
    virtual void OnWeatherChanged() {}
    virtual void FlashLightning(TilePos position) = 0;
    /// A thunder sound that the traits name: the view plays it with a lightning of its own.
    virtual void StartThunder(int /*soundId*/) {}
    /// The server's status byte of a mobile (of its extended status); a program that has particles shows it.
    virtual void SetStatusEffect(CMobile& /*mobile*/, std::uint8_t /*flag*/) {}

    /// Starts to darken the view for the player's death.
    virtual void BeginDeathFade() = 0;
    virtual bool IsDeathFadeRunning() const = 0;
    /// Stops a fade half way, unanswered, and shows the view again: the world that it darkened has gone.
    virtual void EndDeathFade() = 0;
};
