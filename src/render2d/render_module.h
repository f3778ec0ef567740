// Owns the state of the isometric view. Make it before the game's core and destroy it after: making it touches
// nothing else, and the world's objects call on it until they are gone.
#pragma once

#include "render2d/effects/effect_sequences.h"
#include "render2d/effects/effects.h"
#include "render2d/frame/viewport.h"
#include "render2d/isometric_presenter.h"
#include "render2d/world_picture.h"

struct RenderModule {
    WorldViewport viewport;
    WorldPicture picture;
    Effects effects;
    EffectSequences sequences;
    IsometricPresenter presenter;
};
