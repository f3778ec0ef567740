// Puts together the figure of a mobile or a corpse: frames, layers and hues.
#pragma once

#include "world/objects/mobile_steps.h"

#include "client2d/view/views/figure.h"

class CCorpse;
class CMobile;
struct SceneLook;

/// Around the upright figure and its mount, without the body's shadow.
Rect ComputeAnimBounds(CMobile& mobile);

// The look decides only the hues, so any will do for a figure that is merely measured or hit-tested.

/// Fetching the frames sets the length of the mobile's action (`GetAnimationFrame`).
Figure BuildMobileFigure(CMobile& mobile, const SceneLook& look);
/// The upright pose that `SeatedComposite` bends.
Figure BuildSeatedFigure(const CMobile& mobile, int direction, const SceneLook& look);
Figure BuildCorpseFigure(const CCorpse& corpse, const SceneLook& look);
