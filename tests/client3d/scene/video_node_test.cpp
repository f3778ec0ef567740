/*
 * Plays the sample intro through a CVideoNode on a recording device and checks both the order of
 * the device calls and the pixels left in the back buffer. A scene is begun before each test,
 * because Render ends the running scene, writes to the locked buffer and begins the scene again.
 * Open comes before Render, and the global intro video state tells whether a video is held open.
 * Time comes from a manual clock, so playback moves on only when a test advances it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "audio/intro_video.h"
#include "audio/sound/sound_effects.h"
#include "client3d/device/renderer.h"
#include "client3d/scene/video_node.h"
#include "platform/media/video_file.h"
#include "support/files/sample_folder.h"
#include "support3d/device_fixture.h"

namespace {

constexpr Size kPicture{320, 160};

struct VideoNode : DeviceFixture, testing::Test {
    VideoNode()
    {
        // The video's frame goes past the scene, which the frame has begun already.
        BeginSceneOnce();
        device.calls.clear();
    }

    // Fills width times height texels in one run, which relies on rows without padding. The lock
    // made here is wiped from the call list, so later checks see the node's calls alone.
    void Paint(std::uint16_t colour)
    {
        const LockedPixels pixels = device.LockBackBuffer();
        std::fill_n(static_cast<std::uint16_t*>(pixels.bits), pixels.size.width * pixels.size.height, colour);
        device.UnlockBackBuffer();
        device.calls.clear();
    }

    static std::uint16_t To565(Pixel pixel)
    {
        // Green has five bits in the source and six in the target: the top bit is repeated at the
        // bottom, so 31 becomes 63, 16 becomes 33 and 0 stays 0.
        const int green = GreenOf(pixel);
        return static_cast<std::uint16_t>(RedOf(pixel) << 11 | (green << 1 | green >> 4) << 5 | BlueOf(pixel));
    }

    ManualClock clock;
    RendererState renderer;
    SoundState sound;
    IntroVideo video;
    SceneContext context{device};
    const std::string path = SampleDataFolder() + "/music/intro.bik";
};

} // namespace

TEST_F(VideoNode, TheFirstFrameIsCopiedDoubledOverBlackBetweenTwoScenesAndClippedToTheScreen)
{
    std::vector<Pixel> first(static_cast<std::size_t>(kPicture.width * kPicture.height));
    ASSERT_TRUE(VideoFile::Open(path, kPicture, nullptr)->DecodeFrame(first.data()));

    // White everywhere, so that a border the node fails to blacken shows up as 0xFFFF.
    Paint(0xFFFF);
    CVideoNode node;
    ASSERT_TRUE(node.Open(path, kPicture, true));
    node.destination = {100, 50};
    node.Render(context);

    EXPECT_EQ(device.calls, (std::vector<std::string>{"EndScene", "LockBackBuffer", "UnlockBackBuffer", "BeginScene"}));
    EXPECT_TRUE(renderer.sceneBegun);
    EXPECT_FALSE(node.IsFinished());
    // Doubled, the picture covers x from 100 to 739 and y from 50 to 369; three of these points
    // lie one pixel outside an edge.
    for (const Point outside : {Point{0, 0}, Point{99, 60}, Point{300, 49}, Point{300, 370}, Point{639, 479}})
        EXPECT_EQ(device.BackBufferAt(outside), 0) << outside.x << "," << outside.y;
    // The picture runs past the right edge: what fits is there, pixel for pixel of the decoded frame.
    int lit = 0;
    for (int y = 0; y < kPicture.height; y += 7)
        for (int x = 0; 100 + 2 * x + 1 < 640; x += 5) {
            const std::uint16_t expected = To565(first[(static_cast<std::size_t>(y) * kPicture.width) + x]);
            lit += expected != 0 ? 1 : 0;
            ASSERT_EQ(device.BackBufferAt({100 + 2 * x, 50 + 2 * y}), expected) << x << "," << y;
            ASSERT_EQ(device.BackBufferAt({101 + 2 * x, 51 + 2 * y}), expected) << x << "," << y;
        }
    // A black frame would match a blank buffer, so enough of the compared pixels must have colour.
    EXPECT_GT(lit, 100);
}

TEST_F(VideoNode, AfterTheLastFrameTheNodeIsFinishedAndDrawsNothingMore)
{
    CVideoNode node;
    ASSERT_TRUE(node.Open(path, kPicture, false));
    node.Render(context);
    EXPECT_EQ(device.Count("LockBackBuffer"), 1);
    EXPECT_EQ(GetIntroVideoFrame(), 1);

    // One jump of a minute and a single Render are enough to end the video; the scene must still
    // be left begun.
    clock.Advance(60'000);
    node.Render(context);
    EXPECT_TRUE(node.IsFinished());
    EXPECT_TRUE(renderer.sceneBegun);

    device.calls.clear();
    Paint(0x1234);
    node.Render(context);
    EXPECT_TRUE(device.calls.empty());
    EXPECT_EQ(device.BackBufferAt({320, 240}), 0x1234);
    // Still open until the node goes.
    EXPECT_TRUE(IsIntroVideoOpen());
}

TEST_F(VideoNode, AVideoThatCannotOpenIsFinishedAtOnceAndDrawsNothing)
{
    for (const std::string& file : {SampleDataFolder() + "/music/none.bik", SampleDataFolder() + "/tiledata.mul"}) {
        SCOPED_TRACE(file);
        CVideoNode failed;
        EXPECT_FALSE(failed.Open(file, kPicture, true));
        EXPECT_TRUE(failed.IsFinished());
        failed.Render(context);
        EXPECT_TRUE(device.calls.empty());
        EXPECT_FALSE(IsIntroVideoOpen());
    }
}

TEST_F(VideoNode, ASecondVideoDoesNotOpenAndItsNodeLeavesTheFirstPlaying)
{
    auto first = std::make_unique<CVideoNode>();
    ASSERT_TRUE(first->Open(path, kPicture, true));
    {
        // The inner block destroys the failed node before the check: its destructor must not close
        // the video that the first node holds.
        CVideoNode second;
        EXPECT_FALSE(second.Open(path, kPicture, true));
        EXPECT_TRUE(second.IsFinished());
    }
    EXPECT_TRUE(IsIntroVideoOpen());
    first.reset();
    EXPECT_FALSE(IsIntroVideoOpen());
}
