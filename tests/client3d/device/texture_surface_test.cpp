/*
 * Checks how a surface lays an image out on device textures, and what loading, colour keys, fills
 * and greying do to single texels. A surface is either one texture or, when a side exceeds 256, a
 * grid of 256 x 256 tiles, and the tests read the recorded texture behind each tile. The last test
 * makes a surface with no device and expects its methods to do nothing.
 */
#include "client3d/device/texture_surface.h"

#include <gtest/gtest.h>

#include "support3d/device_fixture.h"

namespace {

// The texture must not be null and must come from the fixture's device, as the result of the cast
// is used directly.
const RecordedTexture& Recorded(const DeviceTexture* texture)
{
    return *dynamic_cast<const RecordedTexture*>(texture);
}

TEST(TextureSurface, LargeSurfacesAreGridsOfWholeTiles)
{
    struct Case {
        Size requested;
        bool exact;
        Size size;
        int across;
        int down;
    };
    // Without the exact flag sizes grow to powers of two: 300 x 200 becomes 512 x 256. With it
    // they stay, and only whole tiles count: 600 / 256 gives 2 across, while a height of 100 still
    // gets one row. A count of 0 by 0 stands for a single untiled texture.
    const Case cases[] = {
        {{300, 200}, false, {512, 256}, 2, 1},
        {{600, 100}, true, {600, 100}, 2, 1},
        {{200, 200}, false, {256, 256}, 0, 0},
        {{256, 1024}, true, {256, 1024}, 1, 4},
    };
    for (const Case& test : cases) {
        // A new device for each case lets the count of live textures start at zero.
        DeviceFixture fixture;
        const CTextureSurface surface(test.requested, PixelFormat::Argb1555, test.exact, false);
        EXPECT_EQ(surface.GetWidth(), test.size.width);
        EXPECT_EQ(surface.GetHeight(), test.size.height);
        EXPECT_EQ(surface.TilesAcross(), test.across);
        EXPECT_EQ(surface.TilesDown(), test.down);
        EXPECT_EQ(surface.IsTiled(), test.across > 0);
        EXPECT_EQ(fixture.device.LiveTextureCount(), std::max(1, test.across * test.down));
    }
}

TEST(TextureSurface, TexelsLandInTheirTilesAndNothingPastTheLastWholeTile)
{
    DeviceFixture fixture;
    // Two tiles cover columns 0 to 511 and one covers rows 0 to 255; the remaining 88 columns and
    // 44 rows have no texture to go to.
    CTextureSurface surface({600, 300}, PixelFormat::Argb1555, true, false);
    ASSERT_EQ(surface.TilesAcross(), 2);
    ASSERT_EQ(surface.TilesDown(), 1);
    std::vector<Pixel> pixels(600 * 300);
    // The column modulo 32 goes into the green bits and the row modulo 32 into the blue ones, so
    // swapped axes show up.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 600; ++x)
            pixels[TexelIndex(x, y, 600)] = static_cast<Pixel>(0x8000 | (x & 31) << 5 | (y & 31));
    surface.LoadFromMemory(0, 0, 600, 300, pixels.data(), PixelFormat::Argb1555, 600 * 2);

    EXPECT_EQ(Recorded(surface.GetTile(0, 0)).TexelAt(5, 7), pixels[7 * 600 + 5]);
    // The second tile starts at source column 256, so its own column 0 is source column 256 and
    // its column 255 is 511, the last one kept.
    EXPECT_EQ(Recorded(surface.GetTile(1, 0)).TexelAt(0, 255), pixels[255 * 600 + 256]);
    EXPECT_EQ(Recorded(surface.GetTile(1, 0)).TexelAt(255, 3), pixels[3 * 600 + 511]);
    EXPECT_EQ(fixture.device.LiveTextureCount(), 2);
}

TEST(TextureSurface, AnotherLayoutIsConvertedOnTheWayIn)
{
    DeviceFixture fixture;
    CTextureSurface surface({4, 4}, PixelFormat::Rgb565, false, false);
    const std::uint32_t argb[] = {0xFFFF0000, 0xFF00FF00, 0x800000FF, 0xFFFFFFFF};
    // Four texels from column 1 on a surface four wide: three fit, and the fourth must not wrap
    // round to column 0. The half alpha of the blue texel is lost, as this layout stores none.
    surface.LoadFromMemory(1, 2, 4, 1, argb, PixelFormat::Argb8888, 16);
    const RecordedTexture& texture = Recorded(surface.GetSingle());
    EXPECT_EQ(texture.TexelAt(1, 2), 0xF800U);
    EXPECT_EQ(texture.TexelAt(2, 2), 0x07E0U);
    EXPECT_EQ(texture.TexelAt(3, 2), 0x001FU);
    EXPECT_EQ(texture.TexelAt(0, 2), 0U) << "the fourth texel lies past the edge";
}

TEST(TextureSurface, ColourKeyAlphaGivesTheKeyAndTheRestTheirAlpha)
{
    DeviceFixture fixture;
    CTextureSurface surface({2, 1}, PixelFormat::Argb1555, false, false);
    const Pixel texels[] = {0x8000, 0x7FFF}; // opaque black, transparent white
    surface.LoadFromMemory(0, 0, 2, 1, texels, PixelFormat::Argb1555, 4);
    // The key is compared by colour alone: opaque black matches key 0 and loses its alpha bit.
    surface.SetColorKeyAlpha(0, 0.0F, 0, 0, 2, 1);
    // This call is given no key, so it must come after the one above; the black texel stays
    // transparent and the white one becomes opaque.
    surface.SetAlphaExceptKey(1.0F, 0, 0, 2, 1);
    EXPECT_EQ(Recorded(surface.GetSingle()).TexelAt(0, 0), 0x0000U);
    EXPECT_EQ(Recorded(surface.GetSingle()).TexelAt(1, 0), 0xFFFFU);

    CTextureSurface quarters({2, 1}, PixelFormat::Argb4444, false, false);
    const Pixel grey[] = {0xF888, 0xF000};
    quarters.LoadFromMemory(0, 0, 2, 1, grey, PixelFormat::Argb4444, 4);
    // The key is written with eight bits per channel and still matches the four-bit 888. An alpha
    // of 0.5 is stored as 8 of 15, and the black texel, not being the key, keeps 15.
    quarters.SetColorKeyAlpha(0xFF888888, 0.5F, 0, 0, 2, 1);
    EXPECT_EQ(Recorded(quarters.GetSingle()).TexelAt(0, 0), 0x8888U);
    EXPECT_EQ(Recorded(quarters.GetSingle()).TexelAt(1, 0), 0xF000U);
}

TEST(TextureSurface, GreyscaleFillAndLockPixel)
{
    DeviceFixture fixture;
    CTextureSurface surface({4, 4}, PixelFormat::Argb1555, false, false);
    // The value 0x1FF45 is wider than a texel; only its low 16 bits, 0xFF45, are stored.
    surface.FillRect(0x12345 | 0x8000 | 31 << 10, 0, 0, 4, 4);
    EXPECT_EQ(Recorded(surface.GetSingle()).TexelAt(3, 3), (0x12345 | 0x8000 | 31 << 10) & 0xFFFFU);

    const Pixel red = 0x8000 | 31 << 10;
    surface.FillRect(red, 0, 0, 4, 4);
    // Covers columns 0 and 1 of the first row only, which leaves (2, 0) as the red neighbour that
    // must not change. The result is cut to 30 and written to all three channels.
    surface.MakeGrayscale(0, 0, 2, 1);
    // (0 + 0) x 0.1 + 31 x 0.8 + 5.5 = 30.3
    EXPECT_EQ(Recorded(surface.GetSingle()).TexelAt(1, 0), 0x8000U | 30 << 10 | 30 << 5 | 30);
    EXPECT_EQ(Recorded(surface.GetSingle()).TexelAt(2, 0), red);

    auto* texel = static_cast<Pixel*>(surface.LockPixel(10, 2));
    ASSERT_NE(texel, nullptr);
    *texel = 0x1234;
    // Every successful LockPixel needs this call; the texture stays locked until then.
    surface.UnlockPixel();
    EXPECT_EQ(Recorded(surface.GetSingle()).TexelAt(3, 2), 0x1234U) << "a place past the edge is held inside";
    EXPECT_FALSE(Recorded(surface.GetSingle()).IsLocked());
}

TEST(TextureSurface, NoDeviceMakesNothingAndWorkDoesNothing)
{
    // With no device fixture in this test there is nothing to make textures on. Callers can tell
    // by IsMade, or by the null that LockPixel returns.
    RenderStateCache cache;
    CTextureSurface surface({16, 16}, PixelFormat::Argb1555, false, false);
    EXPECT_FALSE(surface.IsMade());
    surface.FillRect(1, 0, 0, 16, 16);
    EXPECT_EQ(surface.LockPixel(0, 0), nullptr);
}

} // namespace
