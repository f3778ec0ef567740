// Owns the state of the isometric view. Make it before the game's core and destroy it after: making it touches
// nothing else, and the world's objects call on it until they are gone.
#pragma once

#include "client2d/view/effects/effect_sequences.h"
#include "client2d/view/effects/effects.h"
#include "client2d/view/frame/viewport.h"
#include "client2d/view/isometric_presenter.h"
#include "client2d/view/world_picture.h"

struct RenderModule {
    WorldViewport viewport;
    WorldPicture picture;
    Effects effects;
    EffectSequences sequences;
    IsometricPresenter presenter;
};
