// The 3D view at its busiest: the town at night with 50 people on the move, and the player walking through it. The
// frames are drawn through the recording device, which measures what the program does to make a frame.
#include <benchmark/benchmark.h>

#include "support3d/town_3d.h"
#include "world/direction.h"
#include "world/environment.h"
#include "world/objects/world_objects.h"
#include "world/walking/walk_queue.h"

namespace {

struct BusyTown3D : Town3D {
    BusyTown3D()
    {
        SetGlobalLight(22);
        view.Light().SetCurrentLevel(22);
        for (int i = 0; i < 50; ++i)
            crowd.push_back(&Spawn(i % 2 == 0 ? SampleBody::kMan : SampleBody::kWoman,
                                   {SamplePlace::kStart.x - 9 + i % 10 * 2, SamplePlace::kStart.y - 4 + i / 10 * 2, 0},
                                   kEast));
        Frame();
    }

    /// The player paces to and fro between two tiles, so that a long run stays on the square.
    void Walk()
    {
        if (world.walk.queue.empty()) {
            RequestWalkStep(OctantOfDirection(steps++ / 2 % 2 == 0 ? kEast : kWest), Pace::Walk);
            if (!world.walk.queue.empty())
                ConfirmWalkStep(world.walk.queue.back().sequence);
        }
        RunLogic();
    }

    std::vector<CMobile*> crowd;
    int steps = 0;
};

void TownFrame3D(benchmark::State& state)
{
    BusyTown3D town;
    for (auto _ : state) {
        town.Frame();
        town.device.draws.clear();
    }
}
BENCHMARK(TownFrame3D);

void WalkingFrame3D(benchmark::State& state)
{
    BusyTown3D town;
    for (auto _ : state) {
        town.Walk();
        town.Frame();
        town.device.draws.clear();
    }
}
BENCHMARK(WalkingFrame3D);

} // namespace
