#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "client3d/device/renderer.h"
#include "client3d/device/texture_manager.h"
#include "platform/gl/gl_fixture.h"
#include "platform/gl/gl_frame_host.h"
#include "support3d/device_fixture.h"

namespace {

constexpr Size kPicture{320, 240};

/// A picture of four bands and a diagonal, so that a shift, a flip or a lost texture shows.
std::vector<std::uint32_t> TestPicture()
{
    std::vector<std::uint32_t> texels(64 * 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            constexpr std::uint32_t kBands[] = {0xFFE04020, 0xFF20A040, 0xFF2040E0, 0xFFF0F0F0};
            texels[static_cast<std::size_t>(y) * 64 + static_cast<std::size_t>(x)] =
                x == y ? 0xFF000000 : kBands[y / 16];
        }
    }
    return texels;
}

struct GlWindow : ::testing::Test {
    TextureFolder folder;
    RenderStateCache cache;
    RendererState renderer;
    CTextureManager manager;
    std::unique_ptr<FrameHost> host;

    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr) {
            SkipOrFailWithoutGl("No display to open a window on");
            return;
        }
        folder.WriteMap("picture.tga", MakeTga(64, 64, TestPicture()));
        folder.WriteMap("white.tga", MakeTga(2, 2, std::vector<std::uint32_t>(4, 0xFFFFFFFF)));
        host = OpenGlWindowHost();
        Start(kPicture, false);
    }

    void TearDown() override
    {
        if (host)
            StopRenderer(*host);
    }

    void Start(Size size, bool fullScreen)
    {
        ASSERT_TRUE(StartRenderer(*host, size, fullScreen)) << host->GetFailure();
    }

    /// What the program does for a switch to or from full screen, or a resize. Without a window manager the display
    /// may resize the window a little later than asked, and the program rebuilds again when that resize arrives.
    void Rebuild(Size size, bool fullScreen)
    {
        StopRenderer(*host);
        Start(size, fullScreen);
        for (int tries = 0; !fullScreen && host->GetDevice()->GetTargetSize() != size && tries < 100; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            while (host->PollEvent()) {
            }
            StopRenderer(*host);
            Start(size, fullScreen);
        }
    }

    /// Draws the texture over the top left 320 x 240 and gives what was drawn there, before it is shown.
    std::vector<std::uint16_t> DrawAndRead()
    {
        RenderDevice& device = *host->GetDevice();
        device.Clear({}, kClearTarget | kClearDepth, 0xFF000000, 1.0F);
        manager.UseTexture(manager.GetTexture("picture.tga", PixelFormat::Rgb565));
        SetTextureOnlyMode();
        SetPointFiltering();
        DrawScreenQuad(device, Rect::At({}, kPicture));
        const LockedPixels frame = device.LockBackBuffer();
        std::vector<std::uint16_t> picture;
        for (int y = 0; y < kPicture.height; ++y) {
            const auto* row = static_cast<const std::uint16_t*>(frame.bits) + y * frame.pitch / 2;
            picture.insert(picture.end(), row, row + kPicture.width);
        }
        device.UnlockBackBuffer();
        PresentFrame(*host);
        return picture;
    }
};

TEST_F(GlWindow, AKnownPictureIsDrawnAndSurvivesFullScreenAndResizing)
{
    const std::vector<std::uint16_t> before = DrawAndRead();
    const auto at = [&](int x, int y) {
        return UnpackTexel(before[static_cast<std::size_t>(y) * 320 + static_cast<std::size_t>(x)],
                           PixelFormat::Rgb565) &
               0xFFFFFF;
    };
    EXPECT_EQ(at(100, 10), UnpackTexel(PackTexel(0xFFE04020, PixelFormat::Rgb565), PixelFormat::Rgb565) & 0xFFFFFF);
    EXPECT_EQ(at(100, 230), UnpackTexel(PackTexel(0xFFF0F0F0, PixelFormat::Rgb565), PixelFormat::Rgb565) & 0xFFFFFF);
    EXPECT_EQ(at(160, 120), 0U) << "the diagonal";
    const std::size_t textures = manager.LiveTextureCount();

    Rebuild(kPicture, true);
    EXPECT_GE(host->GetDevice()->GetTargetSize().width, kPicture.width);
    EXPECT_EQ(DrawAndRead(), before) << "full screen";
    Rebuild({400, 300}, false);
    EXPECT_EQ(host->GetDevice()->GetTargetSize(), (Size{400, 300}));
    EXPECT_EQ(DrawAndRead(), before) << "back in a larger window";
    EXPECT_EQ(manager.LiveTextureCount(), textures);
}

TEST_F(GlWindow, LightPoolsInPassesShowInTheWindowWhatDrawingThemCallByCallWould)
{
    ExpectLightPoolsAsCallByCall(*host);
}

TEST_F(GlWindow, PicturesFromSharedPagesShowInTheWindowWhatTheirOwnTexturesWould)
{
    ExpectPagedPicturesAsDrawnFromTheirOwnTextures(*host);
}

TEST_F(GlWindow, DrawsCoveredByAPictureAreLeftOutAndTheWindowShowsWhatDrawingThemWould)
{
    ExpectCoveredDrawsLeftOutAsCallByCall(*host);
}

} // namespace
