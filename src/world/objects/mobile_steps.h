// Shows the moves that the server reports for a mobile as steps, one frame to a world update.
#pragma once

#include "world/objects/mobile.h"

/// Puts a new mobile into the world.
void PlaceMobile(CMobile& mobile, const MobileMove& move);
/// A move that changes nothing is dropped. With four moves waiting, the mobile jumps to this one instead.
void QueueMobileMove(CMobile& mobile, MobileMove move);
/// One world update of any mobile. May release one that was dying.
void StepMobile(CMobile& mobile);

/// Where the mobile's feet are at this moment of its step, in world pixels. The player's offset runs towards the
/// tile it steps to, another mobile's back from the tile it has reached.
Point GetMobileAnchor(const CMobile& mobile);
