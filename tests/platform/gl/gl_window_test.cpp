#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "client3d/device/renderer.h"
#include "client3d/device/texture_manager.h"
#include "platform/gl/gl_device.h"
#include "platform/gl/gl_fixture.h"
#include "platform/gl/gl_frame_host.h"
#include "support3d/device_fixture.h"

// Last, since the display's headers define names that the program's use.
#include <X11/Xutil.h>
#include <epoxy/gl.h>
#include <epoxy/glx.h>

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

    /// The window's device, drawing the test picture unlit and unfiltered; none where it is not OpenGL's.
    GlRenderDevice* UsePicture()
    {
        manager.UseTexture(manager.GetTexture("picture.tga", PixelFormat::Rgb565));
        SetTextureOnlyMode();
        SetPointFiltering();
        return dynamic_cast<GlRenderDevice*>(host->GetDevice());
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

/// What the window whose context is current shows on the display, 8 bits of red, green and blue a pixel, row by
/// row from the top.
std::vector<std::uint8_t> ShownInWindow(Size size)
{
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    XSync(display, False);
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(size.width),
                              static_cast<unsigned>(size.height), AllPlanes, ZPixmap);
    std::vector<std::uint8_t> rows;
    if (image == nullptr)
        return rows;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            for (const unsigned long shift : {16UL, 8UL, 0UL})
                rows.push_back(static_cast<std::uint8_t>(pixel >> shift));
        }
    XDestroyImage(image);
    return rows;
}

/// Whether what the window shows is the frame as the device kept it; else where it differs.
::testing::AssertionResult TheWindowShowsTheKeptFrame(GlRenderDevice& gl, Size size)
{
    const std::vector<std::uint8_t> shown = ShownInWindow(size);
    const std::vector<std::uint8_t> kept = gl.ReadShownFrame();
    if (shown.size() != kept.size())
        return ::testing::AssertionFailure() << "the window could not be read";
    Rect differ;
    for (std::size_t i = 0; i < shown.size(); i += 3) {
        const int x = static_cast<int>(i / 3) % size.width, y = static_cast<int>(i / 3) / size.width;
        if (std::memcmp(&shown[i], &kept[i], 3) != 0)
            differ = differ.Union(Rect::At({x, y}, {1, 1}));
    }
    if (differ.IsEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window differs within " << differ.left << ", " << differ.top << " to "
                                         << differ.right << ", " << differ.bottom;
}

TEST_F(GlWindow, FramesDrawnAgainInPartsShowInTheWindowWholeWithNothingStale)
{
    RenderDevice& device = *host->GetDevice();
    GlRenderDevice* gl = UsePicture();
    ASSERT_NE(gl, nullptr);
    const Size size = device.GetTargetSize();
    for (int frame = 0; frame < 5; ++frame) {
        SCOPED_TRACE(frame);
        device.Clear({}, kClearTarget | kClearDepth, 0xFF000000, 1.0F);
        // One picture stays, one moves down and right, and one far from it moves up.
        DrawScreenQuad(device, Rect::At({8, 8}, {64, 64}));
        DrawScreenQuad(device, Rect::At({100 + frame * 30, 40 + frame * 20}, {40, 40}));
        DrawScreenQuad(device, Rect::At({270, 200 - frame * 10}, {30, 20}));
        PresentFrame(*host);
        if (frame > 0) {
            EXPECT_LT(gl->GetLastFrameCounts().drawnPixels, static_cast<long>(size.width) * size.height)
                << "the frame is drawn again in part";
        }
        EXPECT_TRUE(TheWindowShowsTheKeptFrame(*gl, size));
    }
}

TEST_F(GlWindow, AFrameWithNothingChangedIsShownWholeOnceAnotherWindowNoLongerCoversIt)
{
    RenderDevice& device = *host->GetDevice();
    GlRenderDevice* gl = UsePicture();
    ASSERT_NE(gl, nullptr);
    const Size size = device.GetTargetSize();
    const auto draw = [&] {
        device.Clear({}, kClearTarget | kClearDepth, 0xFF000000, 1.0F);
        DrawScreenQuad(device, Rect::At({8, 8}, {200, 150}));
        PresentFrame(*host);
    };
    draw();
    draw();
    // A white window of another program over the middle of this one, taken away again.
    Display* display = glXGetCurrentDisplay();
    int x = 0, y = 0;
    ::Window child = 0;
    XTranslateCoordinates(display, glXGetCurrentDrawable(), DefaultRootWindow(display), 0, 0, &x, &y, &child);
    const ::Window over = XCreateSimpleWindow(display, DefaultRootWindow(display), x + 40, y + 40, 160, 120, 0, 0,
                                              WhitePixel(display, DefaultScreen(display)));
    XMapRaised(display, over);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    XDestroyWindow(display, over);
    XSync(display, False);
    for (int tries = 0; tries < 20; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        while (host->PollEvent()) {
        }
    }
    draw();
    EXPECT_TRUE(TheWindowShowsTheKeptFrame(*gl, size));
}

} // namespace
