/*
 * Drives the texture manager with a clock moved by hand and checks sharing by name, the idle
 * sweep, particle preloading and full release. Asking for a texture by name only makes the object;
 * using it loads its surface and notes the time. The sweep does its work only when 2 s have passed
 * since its last run, and then drops surfaces idle for more than 3 s. The order of clock steps,
 * uses and sweeps therefore decides each result.
 */
#include "client3d/device/texture_manager.h"

#include <gtest/gtest.h>

#include "data/client_paths.h"
#include "support3d/device_fixture.h"

namespace {

// Members are built in this order and destroyed in reverse, so the device, the folder and the
// clock exist before the manager and outlast it.
struct TextureManager : ::testing::Test {
    DeviceFixture fixture;
    TextureFolder folder;
    ManualClock clock;
    CTextureManager manager;

    TextureManager()
    {
        for (const char* name : {"a.tga", "b.tga", "missing.tga"})
            folder.WriteMap(name, MakeTga(2, 2, std::vector<std::uint32_t>(4, 0xFFFFFFFF)));
    }
};

TEST_F(TextureManager, SharesByNameWhateverTheFormat)
{
    CTexture* first = manager.GetTexture("a.tga", PixelFormat::Argb1555);
    EXPECT_EQ(manager.GetTexture("a.tga", PixelFormat::Argb4444), first);
    // The first request settles the format; later ones get the same object, even when they ask for
    // another format or, as below, a fixed size.
    EXPECT_EQ(first->GetFormat(), PixelFormat::Argb1555);
    EXPECT_EQ(manager.FindTexture("a.tga"), first);
    EXPECT_EQ(manager.FindTexture("b.tga"), nullptr);
    EXPECT_EQ(manager.GetSizedTexture("a.tga", {8, 8}, PixelFormat::Rgb565, PixelFormat::Rgb565), first);
    // None of the lookups above loaded the file.
    EXPECT_FALSE(first->HasSurface());
}

TEST_F(TextureManager, TheSweepDropsWhatWentUnusedForOverThreeSeconds)
{
    CTexture* everyFrame = manager.GetTexture("a.tga", PixelFormat::Rgb565);
    CTexture* once = manager.GetTexture("b.tga", PixelFormat::Rgb565);
    manager.UseTexture(once);
    manager.UseTexture(everyFrame);
    // Still true although another texture was used last, and it remains so until the sweep drops
    // the surface.
    EXPECT_TRUE(manager.IsBound(once));

    // The sweep runs at most every 2 s: at 2,000 ms `once` is young, at 3,000 the sweep rests, at 4,000 it goes.
    clock.Advance(1000);
    manager.UnloadIdle();
    clock.Advance(1000);
    manager.UseTexture(everyFrame);
    manager.UnloadIdle(); // runs: 2,000 ms since the manager was made
    EXPECT_TRUE(once->HasSurface());
    clock.Advance(1000);
    manager.UseTexture(everyFrame);
    manager.UnloadIdle(); // too soon after the last run
    EXPECT_TRUE(once->HasSurface()) << "3,000 ms idle, and the sweep rests";
    clock.Advance(1000);
    manager.UseTexture(everyFrame);
    manager.UnloadIdle();
    EXPECT_FALSE(once->HasSurface()) << "4,000 ms idle";
    EXPECT_FALSE(manager.IsBound(once));
    EXPECT_TRUE(everyFrame->HasSurface());
}

TEST_F(TextureManager, MemoryGoesBackAtEachRunOfTheSweepAndAfterReleasingAll)
{
    int givenBack = 0;
    manager.SetMemoryReturn([&] { ++givenBack; });
    CTexture* kept = manager.GetTexture("a.tga", PixelFormat::Rgb565);
    CTexture* idle = manager.GetTexture("b.tga", PixelFormat::Rgb565);
    manager.UseTexture(idle);
    manager.UseTexture(kept);
    manager.UnloadIdle();
    EXPECT_EQ(givenBack, 0) << "the sweep rests";
    // Exactly 2,000 ms since the start is enough for a run, but `idle` is younger than 3 s and
    // stays.
    clock.Advance(2000);
    manager.UseTexture(kept);
    manager.UnloadIdle();
    EXPECT_EQ(givenBack, 1) << "a run that dropped nothing: the frames free memory too";
    // `idle` is now 4,001 ms old and `kept` is used again, so this run drops only the first.
    clock.Advance(2001);
    manager.UseTexture(kept);
    manager.UnloadIdle();
    EXPECT_FALSE(idle->HasSurface());
    EXPECT_EQ(givenBack, 2);
    // Releasing everything gives memory back once more without waiting for the sweep's interval.
    manager.ReleaseAll();
    EXPECT_EQ(givenBack, 3);
}

TEST_F(TextureManager, IdleForExactlyThreeSecondsStays)
{
    CTexture* texture = manager.GetTexture("a.tga", PixelFormat::Rgb565);
    clock.Advance(1000);
    manager.UseTexture(texture);
    clock.Advance(3000);
    // Used at 1,000 and swept at 4,000: the sweep does run, but an idle time of exactly 3,000 ms
    // is not over the limit. At the next run it is 5,001 ms.
    manager.UnloadIdle();
    EXPECT_TRUE(texture->HasSurface());
    clock.Advance(2001);
    manager.UnloadIdle();
    EXPECT_FALSE(texture->HasSurface());
}

TEST_F(TextureManager, ResidentParticleTexturesStayUntilAllIsReleased)
{
    // The upper-case extension must be accepted and the text file passed over, which is why one
    // texture is expected below.
    folder.folder.Write("Particles/spark.TGA", MakeTga(2, 2, std::vector<std::uint32_t>(4, 0xFFFFFFFF)));
    folder.folder.Write("Particles/notes.txt", "not a texture");
    manager.PreloadParticleTextures();
    EXPECT_EQ(manager.LiveTextureCount(), 0U) << "only once the world has started";

    manager.EnableParticlePreload(true);
    manager.PreloadParticleTextures();
    ASSERT_EQ(manager.LiveTextureCount(), 1U);
    // Preloaded textures are found by their full client path, with the file name spelled as it is
    // in the folder.
    CTexture* spark = manager.FindTexture(MakeClientPath("Particles\\") + "spark.TGA");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->GetFormat(), PixelFormat::Argb4444);
    // The use gives the texture an idle time to exceed; after 60 s an ordinary one would be
    // dropped.
    manager.UseTexture(spark);
    clock.Advance(60'000);
    manager.UnloadIdle();
    EXPECT_TRUE(spark->HasSurface());

    manager.ReleaseAll();
    EXPECT_FALSE(spark->HasSurface());
    // Resume loads resident textures again without a new use, and into the same object, so
    // pointers held elsewhere stay good.
    manager.Resume();
    EXPECT_TRUE(spark->HasSurface());
    EXPECT_EQ(manager.LiveTextureCount(), 1U);
}

TEST_F(TextureManager, UsingNothingUnbindsStageZero)
{
    manager.UseTexture(manager.GetTexture("a.tga", PixelFormat::Rgb565));
    EXPECT_NE(fixture.device.BoundTexture(0), nullptr);
    manager.UseTexture(nullptr);
    EXPECT_EQ(fixture.device.BoundTexture(0), nullptr);
}

TEST_F(TextureManager, ReleasingAllReachesTexturesNeverBoundAndInNoMap)
{
    manager.GetTexture("a.tga", PixelFormat::Rgb565)->GetLoadedSurface();
    // Made directly, so no name lookup of the manager knows it, and neither texture is ever used
    // through the manager. ReleaseAll must reach them without relying on either.
    CFileTexture own("b.tga", PixelFormat::Rgb565, false);
    own.GetLoadedSurface();
    EXPECT_EQ(fixture.device.LiveTextureCount(), 2);
    manager.ReleaseAll();
    EXPECT_EQ(fixture.device.LiveTextureCount(), 0);
    EXPECT_FALSE(own.HasSurface());
}

TEST(TextureManagerLifetime, TexturesOwnedElsewhereMayOutliveTheManager)
{
    DeviceFixture fixture;
    TextureFolder folder;
    folder.WriteMap("a.tga", MakeTga(2, 2, std::vector<std::uint32_t>(4, 0xFFFFFFFF)));
    // Made before the manager and destroyed after it, so construction and destruction must both
    // work with no manager present.
    auto own = std::make_unique<CFileTexture>("a.tga", PixelFormat::Rgb565, false);
    {
        CTextureManager manager;
        manager.UseTexture(manager.GetTexture("a.tga", PixelFormat::Rgb565));
        auto inside = std::make_unique<CFileTexture>("a.tga", PixelFormat::Rgb565, false);
        manager.UseTexture(inside.get());
        // Destroyed while it is the texture used last; the manager must forget the pointer, or its
        // own teardown would touch freed memory.
        inside.reset();
        EXPECT_EQ(manager.LiveTextureCount(), 1U);
    }
    own.reset();
    // The manager was the owner of the loaded "a.tga", so its end must have freed the device
    // texture.
    EXPECT_EQ(fixture.device.LiveTextureCount(), 0);
}

} // namespace
