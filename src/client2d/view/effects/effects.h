// All running effects. They live in world pixels, so scrolling does not concern them.
#pragma once

#include <memory>
#include <vector>

#include "base/singleton.h"
#include "client2d/view/effects/effect.h"

struct Effects : Singleton<Effects> {
    std::vector<std::unique_ptr<CEffectDrawable>> running; ///< Oldest first.
};

/// Null, and nothing starts, for an unknown kind and for lightning or an attached effect without its mobile.
CEffectDrawable* StartEffect(const EffectRequest& request);
void StartLightning(TilePos position);

/// One step of every effect and sequence. The program calls it once for each pass of the tick's frame group.
void UpdateEffects();

/// Without explosions.
void CloseEffects();
/// Those that sit on the mobile or home in on it. The mobile is not touched, since it is going.
void CloseEffectsOn(const CMobile& mobile);

/// Grows a mobile's rectangle evenly until every effect on it fits.
Rect GrowForAttachedEffects(const CMobile& mobile, Rect bounds);
void DrawAttachedEffects(Surface target, const CMobile& mobile, Point center);
