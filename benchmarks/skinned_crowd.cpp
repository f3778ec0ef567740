// 50 dressed, animated characters skinned and drawn offscreen on Mesa, without shadows (argument 0) and with
// projected shadows (1): a crowd's frame, measured against the yardstick (QuadsOneByOne3D) in the same run.
#include <benchmark/benchmark.h>

#include <string>

#include "client3d/device/render_states.h"
#include "data/equip_conv.h"
#include "data/file_manager.h"
#include "frame_counts_3d.h"
#include "platform/gl/gl_frame_host.h"
#include "support/files/sample_folder.h"
#include "support3d/model_crowd.h"
#include "support3d/model_pictures.h"

namespace {

constexpr Size kScreen{800, 600};

void SkinnedCrowd(benchmark::State& state)
{
    std::string failure;
    const std::unique_ptr<FrameHost> host = OpenOffscreenGlHost(kScreen, failure);
    if (!host || !host->StartRenderer(kScreen, false)) {
        state.SkipWithError(("No OpenGL context: " + (host ? host->GetFailure() : failure)).c_str());
        return;
    }
    RenderDevice& device = *host->GetDevice();
    FileManager files{SampleDataFolder()};
    EquipConvTable equipment;
    {
        SampleModels models{device};
        // As the program's renderer does once its device starts: what the views put back is the whole target.
        SetDeviceViewport({Rect::At({}, kScreen)});
        SceneContext context{device};
        context.options.shadows = state.range(0) != 0;
        CGrannyModelNode::shadowQuality = ShadowQuality::Projected;
        ModelCrowd crowd(models.manager, 50);
        crowd.Frame(context, 0.03);
        host->PresentFrame();
        FrameCounter counter(state.range(0) != 0 ? "SkinnedCrowd1" : "SkinnedCrowd0");
        for (auto _ : state) {
            device.Clear({}, kClearTarget | kClearDepth, 0xFF000000, 1.0F);
            device.BeginScene();
            crowd.Frame(context, 1.0 / 60);
            device.EndScene();
            host->PresentFrame();
            counter.Add(&device);
        }
        counter.Report(state);
        // How many painted skins the crowd's people hold between them; those painted alike share one.
        state.counters["skins"] = static_cast<double>(models.manager.Skins().Count());
    }
}

} // namespace

BENCHMARK(SkinnedCrowd)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
