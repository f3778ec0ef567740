// What a mobile does when the server has not asked for an action: walk, run, fidget and make footstep sounds.
#pragma once

#include "world/objects/mobile.h"

struct MovementState {
    BodyId body = 0;
    int frameCounter = 0;
    bool running = false;
    bool mounted = false;
    bool standing = false;
    bool holdsLight = false;
};

ActionFrame ComputeMovementAction(const MovementState& state);
/// The frame of the action that plays, or else of the mobile's movement.
ActionFrame ComputeMovementAction(const CMobile& mobile);

/// The sound that goes with the mobile's present frame, if any.
std::optional<int> GetFootstepSound(const CMobile& mobile);
void PlayFootsteps(const CMobile& mobile);

/// Now and then lets a mobile that has stood still for long fidget. Called once per world update.
void PlayIdleAnimation(CMobile& mobile);
