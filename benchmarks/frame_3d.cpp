// The yardstick of the 3D benchmarks, drawn offscreen on Mesa in the same 800 x 600 target as they are: 1,500
// textured quads of 40 x 30 pixels, as many as the town's frame has, drawn one by one with nothing changing between
// them. It costs what such a frame must cost; each 3D benchmark is given as a ratio to it. The quads' colour changes
// by a step every frame: a frame that is the same as the last draws nothing again, and this one measures a frame
// that is drawn.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "frame_counts_3d.h"
#include "platform/gl/gl_frame_host.h"

namespace {

constexpr Size kScreen{800, 600};
constexpr int kQuads = 1500;
constexpr float kQuadWidth = 40;
constexpr float kQuadHeight = 30;

void QuadsOneByOne3D(benchmark::State& state)
{
    std::string failure;
    const std::unique_ptr<FrameHost> host = OpenOffscreenGlHost(kScreen, failure);
    if (!host || !host->StartRenderer(kScreen, false)) {
        state.SkipWithError(("No OpenGL context: " + (host ? host->GetFailure() : failure)).c_str());
        return;
    }
    RenderDevice& device = *host->GetDevice();
    const std::unique_ptr<DeviceTexture> texture = device.CreateTexture({64, 64}, PixelFormat::Rgb565, false);
    const LockedPixels texels = texture->Lock();
    auto* at = static_cast<std::uint16_t*>(texels.bits);
    for (int i = 0; i < 64 * 64; ++i)
        at[i] = static_cast<std::uint16_t>(i * 37);
    texture->Unlock();

    // Spread over the whole target, each place a step on from the last.
    std::array<std::array<ScreenVertex, 4>, kQuads> quads{};
    for (int i = 0; i < kQuads; ++i) {
        const auto x = static_cast<float>(i * 37 % static_cast<int>(kScreen.width - kQuadWidth));
        const auto y = static_cast<float>(i * 53 % static_cast<int>(kScreen.height - kQuadHeight));
        quads[static_cast<std::size_t>(i)] = {{{x, y, 0.5F, 1, 0xFFFFFFFF, 0, 0},
                                               {x + kQuadWidth, y, 0.5F, 1, 0xFFFFFFFF, 1, 0},
                                               {x + kQuadWidth, y + kQuadHeight, 0.5F, 1, 0xFFFFFFFF, 1, 1},
                                               {x, y + kQuadHeight, 0.5F, 1, 0xFFFFFFFF, 0, 1}}};
    }
    bool odd = false;
    device.SetTexture(0, texture.get());
    FrameCounter counter("QuadsOneByOne3D");
    for (auto _ : state) {
        odd = !odd;
        // Every quad changes, so that the whole frame is drawn again.
        for (auto& quad : quads) {
            for (ScreenVertex& corner : quad)
                corner.diffuse = odd ? 0xFFFEFEFE : 0xFFFFFFFF;
        }
        device.Clear({}, kClearTarget | kClearDepth, 0xFF000000, 1.0F);
        device.BeginScene();
        for (const auto& quad : quads)
            device.Draw(Primitive::TriangleFan, std::span<const ScreenVertex>(quad));
        device.EndScene();
        host->PresentFrame();
        counter.Add(&device);
    }
    counter.Report(state);
    device.SetTexture(0, nullptr);
}
BENCHMARK(QuadsOneByOne3D)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace
