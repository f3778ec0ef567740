// The 3D view at its busiest, offscreen on OpenGL: the town at night with 50 people on the move, and the player walking
// through it, at 800 x 600.
#include <benchmark/benchmark.h>

#include <string>

#include "client3d/device/render_states.h"
#include "frame_counts_3d.h"
#include "platform/gl/gl_frame_host.h"

#include "support3d/town_3d.h"
#include "world/objects/direction.h"
#include "world/objects/environment.h"
#include "world/objects/world_objects.h"
#include "world/walking/walk_queue.h"

namespace {

struct BusyTown3D : Town3D {
    explicit BusyTown3D(RenderDevice& drawOn) : Town3D(&drawOn)
    {
        SetGlobalLight(22);
        view.Light().SetCurrentLevel(22);
        for (int i = 0; i < 50; ++i)
            crowd.push_back(&Spawn(i % 2 == 0 ? SampleBody::kMan : SampleBody::kWoman,
                                   {SamplePlace::kStart.x - 9 + i % 10 * 2, SamplePlace::kStart.y - 4 + i / 10 * 2, 0},
                                   kEast));
        // As the program's renderer does once its device starts: what the views put back is the whole target.
        SetDeviceViewport({Rect::At({}, drawOn.GetTargetSize())});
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
    std::uint32_t frames = 0;
};

constexpr Size kScreen{800, 600};

/// Null, with the benchmark skipped, where the system gives no OpenGL context.
std::unique_ptr<FrameHost> OpenHost(benchmark::State& state)
{
    std::string failure;
    std::unique_ptr<FrameHost> host = OpenOffscreenGlHost(kScreen, failure);
    if (!host || !host->StartRenderer(kScreen, false)) {
        state.SkipWithError(("No OpenGL context: " + (host ? host->GetFailure() : failure)).c_str());
        return nullptr;
    }
    return host;
}

void DrawFrame(FrameHost& host, BusyTown3D& town)
{
    RenderDevice& device = *host.GetDevice();
    // The town can stand still from one frame to the next, and a frame that is the same as the last is not drawn
    // again. A state that changes no pixel differs every frame, so that each is drawn whole, as when anything in
    // sight moves.
    device.SetRenderState(RenderState::DitherEnable, ++town.frames % 2);
    device.Clear({}, kClearTarget | kClearDepth, 0xFF000000, 1.0F);
    device.BeginScene();
    town.Frame();
    device.EndScene();
    host.PresentFrame();
}

void TownFrame3D(benchmark::State& state)
{
    const auto host = OpenHost(state);
    if (!host)
        return;
    BusyTown3D town(*host->GetDevice());
    // The town's first frame was drawn as it was made; shown now, every frame after it begins afresh.
    host->PresentFrame();
    FrameCounter counter("TownFrame3D");
    for (auto _ : state) {
        DrawFrame(*host, town);
        counter.Add(host->GetDevice());
    }
    counter.Report(state);
}
BENCHMARK(TownFrame3D)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void WalkingFrame3D(benchmark::State& state)
{
    const auto host = OpenHost(state);
    if (!host)
        return;
    BusyTown3D town(*host->GetDevice());
    // The town's first frame was drawn as it was made; shown now, every frame after it begins afresh.
    host->PresentFrame();
    FrameCounter counter("WalkingFrame3D");
    for (auto _ : state) {
        town.Walk();
        DrawFrame(*host, town);
        counter.Add(host->GetDevice());
    }
    counter.Report(state);
}
BENCHMARK(WalkingFrame3D)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace
