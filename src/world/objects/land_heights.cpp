/*
 * Picks the fold of a land tile and reads heights at its centre, on its edge or halfway between.
 */
#include "world/objects/land_heights.h"

#include "world/objects/direction.h"

#include <cstdlib>

namespace {

/// Rounds down, also below zero.
int Mean(int a, int b)
{
    return (a + b) >> 1;
}

int GetEdgePointZ(const LandCorners& corners, int direction)
{
    const int before = corners[direction / 2];
    // Direction 7 lies after corner 3, so the remainder wraps it to corner 0.
    const int after = corners[(direction / 2 + 1) % corners.size()];
    return IsDiagonal(direction) ? after : Mean(before, after);
}

} // namespace

bool ChooseLandDiagonal(const LandCorners& corners)
{
    // Folds along the pair that differs less, and along 0 to 2 on a tie. Corners 0, 10, 2, 4
    // compare 6 with 2 and give true.
    return std::abs(corners[1] - corners[3]) >= std::abs(corners[0] - corners[2]);
}

int GetZVal(const LandCorners& corners, bool diagonal, int theOffset, int theDir)
{
    const int center = diagonal ? Mean(corners[0], corners[2]) : Mean(corners[1], corners[3]);
    if (theDir < 0 || theDir >= kDirectionCount)
        return center;
    if (theOffset == kAtTileEdge)
        return GetEdgePointZ(corners, theDir);
    if (theOffset == kHalfwayToEdge)
        return Mean(center, GetEdgePointZ(corners, theDir));
    return center;
}
