// The hues that say something about an object instead of showing its own colour.
#pragma once

#include "base/ids.h"

class CMobile;

/// For the dead, the hidden and what is out of range.
constexpr HueId kGhostHue = 995;

/// The player's choice of hue for the mobile's standing; 0 for null and for a standing that has none.
HueId GetNotorietyHue(const CMobile* mobile);
