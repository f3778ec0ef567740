// Heights inside one tile of land, from its four corners.
#pragma once

#include <array>

/// At the map points (x, y), (x + 1, y), (x + 1, y + 1) and (x, y + 1): on screen top, right, bottom and left.
using LandCorners = std::array<int, 4>;

/// True when the tile folds along the diagonal from corner 0 to corner 2.
bool ChooseLandDiagonal(const LandCorners& corners);

// How far from a tile's centre a height is taken.
constexpr int kAtTileCenter = 0;
constexpr int kHalfwayToEdge = 1;
constexpr int kAtTileEdge = 2;

/// The height so far out from the centre in a direction. Any other offset or direction gives the centre's.
int GetZVal(const LandCorners& corners, bool diagonal, int theOffset, int theDir);
