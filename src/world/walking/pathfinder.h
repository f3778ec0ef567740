// An A* search over the player's movement rules.
#pragma once

#include "base/geometry.h"

#include <vector>

/// The tiles from the start, which is included, to one within `tolerance` tiles of the goal and near its height.
/// Empty when none is found among the first `nodeLimit` tiles looked at.
std::vector<TilePos> FindPath(TilePos start, TilePos goal, int nodeLimit, int tolerance);
