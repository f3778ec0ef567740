#include <gtest/gtest.h>

#include "world/objects/land_heights.h"

namespace {

TEST(Map, AHeightInsideALandTileComesFromItsCornersTowardsTheDirection)
{
    const LandCorners corners{0, 10, 20, 10};
    EXPECT_FALSE(ChooseLandDiagonal(corners)) << "|10 - 10| is less than |0 - 20|";
    EXPECT_EQ(GetZVal(corners, true, kAtTileCenter, 0), 10);
    EXPECT_EQ(GetZVal(corners, true, kAtTileEdge, 1), 10);
    EXPECT_EQ(GetZVal(corners, true, kHalfwayToEdge, 3), 15);
    EXPECT_EQ(GetZVal({-3, 0, 0, 0}, true, kAtTileCenter, 0), -2) << "halving rounds down";
    // A direction byte with the running bit, or any other outside 0 to 7, gives the centre: callers mask it.
    EXPECT_EQ(GetZVal(corners, true, kAtTileEdge, 0x83), 10);
    EXPECT_EQ(GetZVal(corners, true, kAtTileEdge, 0x83 & 7), 20);
}

} // namespace
