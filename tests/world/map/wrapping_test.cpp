/*
 * Checks that tiles and distances cross the edge of the wrapping area and nowhere else.
 */
#include <gtest/gtest.h>

#include "world/map/map_state.h"

namespace {

TEST(Map, TilesAndDistancesWrapInTheWrappingPartOnly)
{
    const MapState map;
    // From 5119 to 0 is one step over the edge, and the two rows are the larger distance.
    EXPECT_EQ(GetWrappedTileDistance({5119, 100}, {0, 102}), 2);
    // The neighbour lies outside that area, so it counts as out of reach.
    EXPECT_EQ(GetWrappedTileDistance({5119, 100}, {5120, 100}), 9999);
    EXPECT_EQ(GetWrappedTileDistance({6000, 100}, {6003, 98}), 3);

    const std::pair<TilePoint, TilePoint> cases[] = {
        {{-1, 5}, {5119, 5}}, {{5120, 4096}, {0, 0}}, {{5119, 4095}, {5119, 4095}}, {{3, -2}, {3, 4094}}};
    for (const auto& [given, wrapped] : cases)
        EXPECT_EQ(WrapTile(given, map.wrap), wrapped) << given.x << " " << given.y;
}

} // namespace
