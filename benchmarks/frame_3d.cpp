// The 3D program's cheapest frame on Mesa, offscreen: a clear, one textured quad over the whole 800 x 600 target,
// and the present. Later 3D benchmarks are measured against it. The quad's colour changes by a step every frame:
// a frame that is the same as the last draws nothing again, and this one measures a frame that is drawn.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "platform/gl/gl_frame_host.h"

namespace {

constexpr Size kScreen{800, 600};

void Frame3DMinimal(benchmark::State& state)
{
    std::string failure;
    const std::unique_ptr<FrameHost> host = OpenOffscreenGlHost(kScreen, failure);
    if (!host || !host->StartRenderer(kScreen, false)) {
        state.SkipWithError(("No OpenGL context: " + (host ? host->GetFailure() : failure)).c_str());
        return;
    }
    RenderDevice& device = *host->GetDevice();
    const std::unique_ptr<DeviceTexture> texture = device.CreateTexture({256, 256}, PixelFormat::Rgb565, false);
    const LockedPixels texels = texture->Lock();
    auto* at = static_cast<std::uint16_t*>(texels.bits);
    for (int i = 0; i < 256 * 256; ++i)
        at[i] = static_cast<std::uint16_t>(i * 37);
    texture->Unlock();

    const auto w = static_cast<float>(kScreen.width);
    const auto h = static_cast<float>(kScreen.height);
    std::array<ScreenVertex, 4> quad = {{{0, 0, 0.5F, 1, 0xFFFFFFFF, 0, 0},
                                         {w, 0, 0.5F, 1, 0xFFFFFFFF, 1, 0},
                                         {w, h, 0.5F, 1, 0xFFFFFFFF, 1, 1},
                                         {0, h, 0.5F, 1, 0xFFFFFFFF, 0, 1}}};
    bool odd = false;
    device.SetTexture(0, texture.get());
    device.SetTextureStageState(0, StageState::MinFilter, static_cast<std::uint32_t>(TextureFilter::Linear));
    device.SetTextureStageState(0, StageState::MagFilter, static_cast<std::uint32_t>(TextureFilter::Linear));
    for (auto _ : state) {
        odd = !odd;
        for (ScreenVertex& corner : quad)
            corner.diffuse = odd ? 0xFFFEFEFE : 0xFFFFFFFF;
        device.Clear({}, kClearTarget | kClearDepth, 0xFF000000, 1.0F);
        device.BeginScene();
        device.Draw(Primitive::TriangleFan, std::span<const ScreenVertex>(quad));
        device.EndScene();
        host->PresentFrame();
    }
    device.SetTexture(0, nullptr);
}
BENCHMARK(Frame3DMinimal)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
