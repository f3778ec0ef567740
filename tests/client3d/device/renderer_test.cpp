/*
 * Checks what the renderer keeps, drops and sets again when its device is replaced, and how it
 * measures time and detail. The fixture starts the renderer on a recording device, and
 * RebuildDevice runs the stop, replace and start sequence that several tests rely on. Textures and
 * registered owners outlive a device, while the material goes back to its default. The later tests
 * write the renderer's state directly and step through time by hand, so that their results do not
 * depend on the real clock.
 */
#include "client3d/device/renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client3d/device/texture_manager.h"
#include "support3d/device_fixture.h"

namespace {

struct Renderer : ::testing::Test {
    TextureFolder folder;
    ManualClock clock;
    std::unique_ptr<RecordingDevice> device = std::make_unique<RecordingDevice>();
    RenderStateCache cache;
    RendererState renderer;
    // Declared last and so destroyed first, while the device and the cache still exist.
    CTextureManager manager;

    Renderer()
    {
        // The files must be there before OnDeviceStarted, which loads the white texture at once.
        for (const char* name : {"a.tga", "b.tga", "c.tga", "white.tga", "missing.tga"})
            folder.WriteMap(name, MakeTga(2, 2, std::vector<std::uint32_t>(4, 0xFFFFFFFF)));
        cache.device = device.get();
        OnDeviceStarted();
    }

    /// What a switch to or from full screen, or a resize, does: the old device goes and a new one comes.
    void RebuildDevice()
    {
        // Stopping comes first, while the old device is still alive to release things on. The
        // cache holds a plain pointer, so it must be given the new device before the start.
        OnDeviceStopping();
        device = std::make_unique<RecordingDevice>(Size{1024, 768});
        cache.device = device.get();
        OnDeviceStarted();
    }
};

TEST_F(Renderer, ARebuiltDeviceHasTheSameTexturesAgain)
{
    std::vector<CTexture*> used;
    for (const char* name : {"a.tga", "b.tga", "c.tga"})
        used.push_back(manager.GetTexture(name, PixelFormat::Argb1555));
    for (CTexture* texture : used)
        manager.UseTexture(texture);
    const int before = device->LiveTextureCount();
    EXPECT_EQ(before, 4) << "the three and the white texture";

    RebuildDevice();
    EXPECT_EQ(device->LiveTextureCount(), 1) << "the white texture at once, the others on their next use";
    for (CTexture* texture : used)
        manager.UseTexture(texture);
    EXPECT_EQ(device->LiveTextureCount(), before);
    EXPECT_EQ(manager.GetTexture("a.tga", PixelFormat::Argb1555), used[0]) << "the same objects, new surfaces";
    EXPECT_NE(device->Stage(0, StageState::MipFilter), 0U) << "the default states are set on the new device";
    EXPECT_EQ(GetDeviceViewport().area, (Rect{0, 0, 1024, 768})) << "what a view puts back once it has drawn";
}

TEST_F(Renderer, OwnersOfDeviceObjectsLetGoBeforeTheDeviceAndMakeThemAgainAfter)
{
    // The callbacks capture this pointer by reference, so each logs the width of whichever device
    // it points to when they run.
    RecordingDevice* current = device.get();
    std::vector<std::string> log;
    const auto note = [&](const char* what) {
        return [&log, &current, what] { log.push_back(what + std::to_string(current->GetTargetSize().width)); };
    };
    // Its address serves as the key for registering and unregistering; the value is not used.
    const int owner = 0;
    RegisterDeviceObjectOwner(&owner, {note("release "), note("restore ")});
    EXPECT_EQ(GetScreenSize(), (Size{640, 480}));

    OnDeviceStopping();
    EXPECT_EQ(GetScreenSize(), (Size{640, 480})) << "no device";
    device = std::make_unique<RecordingDevice>(Size{1024, 768});
    // Done by hand instead of through RebuildDevice, because this pointer must move to the new
    // device before OnDeviceStarted calls the restore callback.
    current = device.get();
    cache.device = device.get();
    OnDeviceStarted();
    EXPECT_EQ(GetScreenSize(), (Size{1024, 768}));
    // The stop that follows must not reach the owner any more: a third entry in the log would show
    // that it did.
    UnregisterDeviceObjectOwner(&owner);
    OnDeviceStopping();
    EXPECT_EQ(log, (std::vector<std::string>{"release 640", "restore 1024"}));
}

TEST_F(Renderer, ANewDeviceGetsTheDefaultMaterialAndTheSettersChangeItOnlyUntilItIsSentAgain)
{
    Material expected;
    expected.specular[0] = expected.specular[1] = 0.6F;
    expected.specular[2] = 0.9F;
    expected.specular[3] = 1.0F;
    expected.power = 40.0F;
    EXPECT_EQ(device->material, expected);

    SetMaterialAlpha(0.45F);
    SetMaterialEmissiveColor(0x80336699);
    EXPECT_EQ(device->material, expected) << "the setters send nothing";
    ApplyDefaultMaterial();
    EXPECT_FLOAT_EQ(device->material.diffuse[3], 0.45F);
    EXPECT_FLOAT_EQ(device->material.ambient[3], 0.45F);
    EXPECT_FLOAT_EQ(device->material.diffuse[0], 1.0F);
    // The colour is read as ARGB, so red is 0x33 and comes out as 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(device->material.emissive[0], 0x33 / 255.0F);
    EXPECT_FLOAT_EQ(device->material.emissive[1], 0x66 / 255.0F);
    EXPECT_FLOAT_EQ(device->material.emissive[2], 0x99 / 255.0F);
    EXPECT_FLOAT_EQ(device->material.emissive[3], 0.0F) << "the colour's alpha is not used";
    EXPECT_FLOAT_EQ(device->material.specular[2], 0.9F);

    SetMaterialAlpha(1.0F);
    SetMaterialEmissive(0.0F);
    ApplyDefaultMaterial();
    EXPECT_EQ(device->material, expected);

    // Stored but not sent. The rebuild must reset the stored value too, or the new device would
    // start out glowing.
    SetMaterialEmissive(0.5F);
    RebuildDevice();
    EXPECT_EQ(device->material, expected) << "a new device starts from the default again";
}

TEST_F(Renderer, TheDetailLevelFollowsTheFrameRateWithADeadBand)
{
    struct Case {
        int framesInASecond;
        int levelBefore;
        int levelAfter;
    };
    // The target is 6 frames a second; the measurement takes 2,000 ms, so that the rates come out whole.
    const Case cases[] = {{5, 0, 1}, {6, 3, 3}, {9, 3, 3}, {10, 3, 2}, {10, 0, 0}, {1, 10, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.framesInASecond);
        renderer.detailLevel = c.levelBefore;
        renderer.lastMeasurement = 50000;
        renderer.frameCounter = 0;
        // One frame short of two seconds' worth, all within the first 200 ms. The call at 52000
        // adds the last: for 5 a second, 9 + 1 = 10 frames in 2 s.
        for (int frame = 1; frame < 2 * c.framesInASecond; ++frame)
            MeasureFrameRate(50000 + 10 * frame);
        const Ticks end = 52000;
        MeasureFrameRate(end);
        EXPECT_EQ(renderer.detailLevel, c.levelAfter);
        EXPECT_EQ(renderer.lastMeasurement, end);
    }
}

TEST_F(Renderer, TheEffectiveDetailLevelDropsShadowsAsTheLevelRises)
{
    // One entry for each level, so both tables must grow with kMaxDetailLevel. Levels 5 to 7 cap
    // the result at 1 and levels from 8 at 0; a lower shadow quality is not raised to the cap.
    const int highQuality[] = {3, 3, 3, 3, 3, 1, 1, 1, 0, 0, 0};
    const int lowQuality[] = {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
    for (int level = 0; level <= RendererState::kMaxDetailLevel; ++level) {
        renderer.detailLevel = level;
        renderer.shadowQuality = 3;
        EXPECT_EQ(GetEffectiveDetailLevel(), highQuality[level]) << level;
        renderer.shadowQuality = 1;
        EXPECT_EQ(GetEffectiveDetailLevel(), lowQuality[level]) << level;
    }
}

TEST_F(Renderer, FrameStepsStayFineAfterDaysOfUptime)
{
    // Two and a half days, or 216,000 seconds. A float that large moves in steps of 1/64 s, too
    // coarse for a frame of 16 ms, so the difference must be taken before any narrowing to float.
    clock.Advance(5U * 24 * 3600 * 1000 / 2); // the clock wraps its ticks, not these seconds
    // The first call takes in the long jump, so the second measures the 16 ms alone.
    BeginFrameTiming();
    clock.Advance(16);
    BeginFrameTiming();
    EXPECT_FLOAT_EQ(renderer.frameDuration, 0.016F);
}

TEST_F(Renderer, RectanglesFitTheScreenWithoutWrappingRound)
{
    const Size screen{640, 480};
    EXPECT_TRUE(RectFitsScreen(0, 0, 640, 480, screen));
    EXPECT_FALSE(RectFitsScreen(1, 0, 640, 480, screen));
    // In 32 bits, 600 + 0xFFFFFFF0 comes to 584, which would seem to fit a width of 640.
    EXPECT_FALSE(RectFitsScreen(600, 0, 0xFFFFFFF0U, 10, screen)) << "x + width wraps";
    // Even an empty rectangle is refused when its corner lies on the right edge, since x must be
    // less than the width.
    EXPECT_FALSE(RectFitsScreen(640, 0, 0, 0, screen));
}

} // namespace
