// The video node on the OpenGL device in a window, on Mesa: the picture is saved for a person to look at.
#include <gtest/gtest.h>

#include <vector>

#include "audio/intro_video.h"
#include "audio/sound/sound_effects.h"
#include "client3d/device/texel_formats.h"
#include "client3d/scene/scene_view.h"
#include "client3d/scene/video_node.h"
#include "platform/media/video_file.h"
#include "support/files/sample_folder.h"
#include "support/pixels/screenshot.h"

#include "scene_window.h"

namespace {

constexpr Size kWindow{800, 600};
constexpr Size kPicture{320, 160};
// Neither colour is black, so background showing through, or a missing later draw, cannot pass for
// the video's black border.
constexpr DeviceColor kBehind = 0xFF3060C0;
constexpr DeviceColor kAfter = 0xFFFF0000;

struct VideoWindow : SceneWindow {
    VideoWindow() : SceneWindow(kWindow) {}

    SoundState sound;
    IntroVideo video;
    const std::string path = SampleDataFolder() + "/music/intro.bik";
};

/// The largest difference of one channel, in 8-bit steps.
int ChannelDistance(std::uint32_t a, std::uint32_t b)
{
    // Only the low 24 bits count, so alpha makes no difference. 0x102030 against 0x102838 gives 0,
    // 8 and 8 for the three channels, hence 8.
    int most = 0;
    for (int shift : {0, 8, 16})
        most = std::max(most, std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255)));
    return most;
}

TEST_F(VideoWindow, TheFrameCoversTheSceneOnBlackAndWhatFollowsIsDrawnOverIt)
{
    std::vector<Pixel> first(static_cast<std::size_t>(kPicture.width * kPicture.height));
    ASSERT_TRUE(VideoFile::Open(path, kPicture, nullptr)->DecodeFrame(first.data()));

    RenderDevice& device = *host->GetDevice();
    CVideoNode node;
    ASSERT_TRUE(node.Open(path, kPicture, true));
    // Doubled to 640 by 320, the picture is centred in the window: (800 - 640) / 2 is 80 and (600
    // - 320) / 2 is 140.
    node.destination = {80, 140};
    CSceneView view(1);
    view.SetMainView(true);
    view.SetViewportFront(0, 0, kWindow.width, kWindow.height);
    SceneContext context(device);

    device.Clear({}, kClearTarget | kClearDepth, kBehind, 1.0F);
    BeginSceneOnce();
    // The view gets the address of a local node. It is declared after the node and so destroyed
    // before it.
    view.AttachObject(&node);
    view.Render(context);
    ASSERT_TRUE(renderer.sceneBegun);
    // This square lies in the black border. Clearing it after the view has rendered shows that
    // later drawing lands on top of the video.
    const Rect after{10, 10, 30, 30};
    device.Clear({&after, 1}, kClearTarget, kAfter, 1.0F);
    EndSceneIfBegun();

    const LockedPixels frame = device.LockBackBuffer();
    const auto at = [&frame](int x, int y) {
        // The pitch is in bytes and a texel has two, so half of it steps one row.
        const auto* row = static_cast<const std::uint16_t*>(frame.bits) + y * frame.pitch / 2;
        return UnpackTexel(row[x], PixelFormat::Rgb565) & 0xFFFFFF;
    };
    PixelBuffer picture(kWindow);
    for (int y = 0; y < kWindow.height; ++y)
        for (int x = 0; x < kWindow.width; ++x) {
            const std::uint32_t rgb = at(x, y);
            // Keeps the top five bits of each 8-bit channel: red sits in bits 16 to 23, so a shift
            // by 19 leaves 0 to 31.
            picture.View().Set({x, y}, Rgb555(rgb >> 19 & 31, rgb >> 11 & 31, rgb >> 3 & 31));
        }
    EXPECT_EQ(at(20, 20), kAfter & 0xFFFFFF);
    // One point left of the picture, one above, one below, and the window's last corner.
    for (const Point black : {Point{5, 300}, Point{400, 100}, Point{400, 500}, Point{799, 599}})
        EXPECT_EQ(at(black.x, black.y), 0U) << black.x << "," << black.y;
    int compared = 0;
    for (int y = 0; y < kPicture.height; y += 9)
        for (int x = 0; x < kPicture.width; x += 11) {
            const Pixel decoded = first[(static_cast<std::size_t>(y) * kPicture.width) + x];
            const std::uint32_t expected = UnpackTexel(decoded, PixelFormat::Argb1555) & 0xFFFFFF;
            // Reads the lower right pixel of each doubled block. The tolerance of 8 is about one
            // step of a five-bit channel, which allows for rounding on the way through the device.
            ASSERT_LE(ChannelDistance(at(80 + 2 * x + 1, 140 + 2 * y + 1), expected), 8) << x << "," << y;
            ++compared;
        }
    // The strides give 18 rows of 30 samples, 540 in all, when the loops run to their end.
    EXPECT_GT(compared, 400);
    // The pixels are copied out by now, so the buffer can be unlocked before the frame is
    // presented and the copy saved.
    device.UnlockBackBuffer();
    host->PresentFrame();
    SaveScreenshot("video-node", picture.View());
}

} // namespace
