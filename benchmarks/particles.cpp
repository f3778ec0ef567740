// A particle effect's work in a frame: the busiest system of the sample data held at its 600 particles, updated by a
// frame's step and written as quads. It must cost no more than the cheapest 3D frame.
#include <benchmark/benchmark.h>

#include "client3d/scene/particle_effect_node.h"
#include "particles/managers.h"
#include "particles/ps_file.h"
#include "support/files/sample_folder.h"

namespace {

constexpr float kFrameStep = 1.0F / 30;
/// The body in flames: its rate and lifetimes keep the pool full.
constexpr const char* kBusiest = "/Particles/8010.pbg";

void ParticleUpdate(benchmark::State& state)
{
    InitParticleLibrary(SampleDataFolder());
    RegisterParticleWriterFactory();
    PsRegisterFileHandler(std::make_unique<PsCrtFileHandler>());
    std::vector<std::unique_ptr<ParticleSystem>> systems;
    ParticleSystemManager::Instance()->LoadAll(systems, SampleDataFolder() + kBusiest, 0);
    if (systems.empty()) {
        state.SkipWithError("The sample data has no particle files");
        return;
    }
    ParticleSystem& system = *systems.front();
    system.Start(CParticleEffectNode::kBudget, CParticleEffectNode::kParticleLimit);
    for (int frame = 0; frame < 300 && system.GetLiveCount() < CParticleEffectNode::kParticleLimit; ++frame)
        system.Update(kFrameStep);
    std::vector<ParticleVertex> vertices(CParticleEffectNode::kVertexCapacity);
    for (auto _ : state) {
        system.Update(kFrameStep);
        ParticleWriteContext context;
        context.vertices = vertices;
        context.right = {1, 0, 0};
        context.up = {0, 1, 0};
        system.Write(kFrameStep, &context);
        benchmark::DoNotOptimize(context.written);
    }
    state.counters["particles"] = system.GetLiveCount();
    systems.clear();
    PsRemoveAllFileHandlers();
    ShutdownParticleLibrary();
}
BENCHMARK(ParticleUpdate)->Unit(benchmark::kMicrosecond);

} // namespace
