// Shows the player's queued steps frame by frame.
#pragma once

#include "base/geometry.h"

/// Once per logic tick.
void UpdateWalking();

/// After the player was put somewhere without a step: settles its drawing height and takes the view there.
void SettlePlayerInView();
