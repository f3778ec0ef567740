/*
 * Checks where the player will stand and face once its queued moves are done, without running any
 * walking logic.
 */
#include <gtest/gtest.h>

#include "net/tick_clock.h"
#include "support/data/small_data.h"
#include "world/map/map_state.h"
#include "world/objects/direction.h"
#include "world/objects/world_objects.h"
#include "world/walking/walk_queue.h"

namespace {

struct QueuedSteps : testing::Test, SmallData {
    TickClock clock;
    WorldObjects objects;
    MapState map;
    WalkState walk;
};

TEST_F(QueuedSteps, ThePlayerWillStandWhereItsUnacknowledgedMovesLeadAndFaceItsLastStep)
{
    map.center = {100, 100, 0};
    GetPlayer().direction = kWest | kRunningBit;
    // No queued move means the view centre and the player's own direction, with the running bit
    // removed.
    EXPECT_EQ(GetQueuedPosition(), (TilePos{100, 100, 0}));
    EXPECT_EQ(GetQueuedFacing(), kWest);

    // The acknowledged move is in the view centre already, and a turn moves nothing.
    walk.queue = {{.direction = kEast, .facingBefore = kEast, .z = 5, .acknowledged = true},
                  {.direction = kEast, .facingBefore = kEast, .z = 7},
                  {.direction = kSouth, .facingBefore = kEast, .z = 7},
                  {.direction = kSouth, .facingBefore = kSouth, .z = 9}};
    // Two entries count: the east step leads to x 101, then the last south step to y 101 and
    // height 9.
    EXPECT_EQ(GetQueuedPosition(), (TilePos{101, 101, 9}));
    EXPECT_EQ(GetQueuedFacing(), kSouth);
}

} // namespace
