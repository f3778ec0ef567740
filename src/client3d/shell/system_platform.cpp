#include "client3d/shell/system_platform.h"

#include "platform/media/mixer.h"
#include "platform/window.h"

namespace {

/// Stands in until the OpenGL device is wired in: the program starts, finds no renderer and says so.
class NoRenderer : public FrameHost {
public:
    explicit NoRenderer(Size screen) : screen_(screen) {}

    std::optional<InputEvent> PollEvent() override { return std::nullopt; }
    bool StartRenderer(Size, bool) override { return false; }
    void StopRenderer() override {}
    RenderDevice* GetDevice() override { return nullptr; }
    std::string GetFailure() const override { return "this build has no OpenGL device."; }
    void PresentFrame() override {}
    void SetTitle(std::u16string_view) override {}
    Size GetScreenSize() const override { return screen_; }

private:
    Size screen_;
};

} // namespace

KretdPlatform OpenSystemPlatform()
{
    const DisplayInfo display = GetDisplayInfo();
    KretdPlatform platform;
    platform.host = std::make_unique<NoRenderer>(display.size);
    platform.bitsPerPixel = display.bitsPerPixel;
    platform.openMixer = OpenSystemMixer;
    return platform;
}
