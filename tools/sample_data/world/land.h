// The land tiles. The ground is chosen for each corner of a tile, and the tile blends between its four.
#pragma once

#include <array>

#include "base/ids.h"

/// From wet to dry. The corners of one tile may differ by one step.
enum Ground { kDeepWater, kShallowWater, kSand, kTurf };

/// The corners run clockwise from the north-west. `variant` is any number that is not negative.
GraphicId LandTileFor(const std::array<Ground, 4>& corners, int variant);
GraphicId CobbleTileFor(int variant);
