// What the particles of effects in the world see of the scene. Particles outlive a view (they hang on the models of
// the world), so they ask through one host for the whole program, whose camera is the game view's while one lives.
#pragma once

struct ParticleEffectHost;

/// The camera of the game view of the moment, or none; bones posed on their models.
ParticleEffectHost& WorldParticleHost();
