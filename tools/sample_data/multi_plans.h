// The sample's multis, piece by piece: for the data files, and for the test server's house.
#pragma once

#include "sample_data/catalog.h"
#include "sample_data/formats/records.h"

struct SampleMulti {
    static constexpr int kBoat = 0;
    static constexpr int kFoundation = 100; ///< 7 x 7 tiles around its item.
    static constexpr int kStaircase = 110;  ///< Four: rising to the north, east, south and west of their first step.

    static constexpr int kFoundationReach = 3;
    static constexpr int kFloorZ = 7;
    /// Four pieces in the order of a wall's: south, east, corner, post.
    static constexpr GraphicId kFoundationWall = 240;
    static constexpr GraphicId kBareFloor = 12788;
};

using MultiPlan = std::vector<RawMultiPiece>;

/// A low wall around a bare floor.
inline MultiPlan PlanFoundation()
{
    constexpr int kReach = SampleMulti::kFoundationReach;
    constexpr GraphicId kSouth = SampleMulti::kFoundationWall, kEast = kSouth + 1, kCorner = kSouth + 2,
                        kPost = kSouth + 3;

    MultiPlan plan{{kPost, {-kReach, -kReach, 0}}};
    for (int along = 1 - kReach; along <= kReach; ++along) {
        plan.push_back({kSouth, {along, -kReach, 0}});
        plan.push_back({kEast, {-kReach, along, 0}});
        plan.push_back({along == kReach ? kCorner : kSouth, {along, kReach, 0}});
        if (along != kReach)
            plan.push_back({kEast, {kReach, along, 0}});
        for (int x = 1 - kReach; x <= kReach; ++x)
            plan.push_back({SampleMulti::kBareFloor, {x, along, SampleMulti::kFloorZ}});
    }
    return plan;
}

/// Four steps on blocks, `turns` quarter turns clockwise from rising north.
inline MultiPlan PlanStaircase(int turns)
{
    constexpr Point kUpwards[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    constexpr int kSteps = 4, kRise = 5, kBlock = 4;

    MultiPlan plan;
    for (int step = 0; step < kSteps; ++step) {
        for (int layer = 0; layer <= step; ++layer) {
            const auto graphic = static_cast<GraphicId>(SampleArt::kStairs + (layer < step ? kBlock : turns));
            plan.push_back({graphic, {kUpwards[turns].x * step, kUpwards[turns].y * step, layer * kRise}});
        }
    }
    return plan;
}
