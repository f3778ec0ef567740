// Shows the player's queued steps frame by frame, and works out how high any walking mobile is drawn.
#pragma once

#include "base/geometry.h"

class CMobile;

/// Once per logic tick.
void UpdateWalking();

/// The pixels covered by `frame` of the `frames` of a step in this direction.
Point ComputeStepPixelOffset(int direction, int frame, int frames);

/// The height at which the mobile is drawn at this moment of its step: along the slope, up the stairs or falling.
int ComputeWalkingDrawZ(CMobile& mobile);

/// After the player was put somewhere without a step: settles its drawing height and takes the view there.
void SettlePlayerInView();
