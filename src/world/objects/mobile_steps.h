// Shows the moves that the server reports for a mobile as steps, one frame to a world update.
#pragma once

#include "world/objects/mobile.h"

/// Puts a new mobile into the world.
void PlaceMobile(CMobile& mobile, const MobileMove& move);
/// A move that changes nothing is dropped. With four moves waiting, the mobile jumps to this one instead.
void QueueMobileMove(CMobile& mobile, MobileMove move);
/// One world update of any mobile. May release one that was dying.
void StepMobile(CMobile& mobile);

/// The pixels covered by `frame` of the `frames` of a step in this direction.
Point ComputeStepPixelOffset(int direction, int frame, int frames);
