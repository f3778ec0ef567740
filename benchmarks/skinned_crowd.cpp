// 50 dressed, animated characters skinned and drawn: the cost of a frame of models on the processor, through a device
// that draws nothing.
#include <benchmark/benchmark.h>

#include "data/equip_conv.h"
#include "data/file_manager.h"
#include "support/sample_folder.h"
#include "support3d/model_crowd.h"
#include "support3d/model_pictures.h"
#include "support3d/null_device.h"

namespace {

void SkinnedCrowd(benchmark::State& state)
{
    FileManager files{SampleDataFolder()};
    EquipConvTable equipment;
    NullDevice device;
    SampleModels models{device};
    SceneContext context{device};
    context.options.shadows = true;
    CGrannyModelNode::shadowQuality = ShadowQuality::Projected;
    ModelCrowd crowd(models.manager, 50);
    crowd.Frame(context, 0.03);
    for (auto _ : state) {
        crowd.Frame(context, 1.0 / 60);
    }
    state.counters["draws/frame"] = static_cast<double>(device.draws) / static_cast<double>(state.iterations() + 1);
}

} // namespace

BENCHMARK(SkinnedCrowd)->Unit(benchmark::kMillisecond);
