/*
 * Checks 16-bit pixel work on device textures and the classes that map files into memory. The
 * pixel tests fill textures through a lock, run a save, blit, copy or grey rule, and read single
 * texels back through the fixture's recorded textures. The file tests use real files in a
 * temporary folder and look both at the mapped bytes and at what the folder holds before and after
 * closing.
 */
#include <cerrno>
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "client3d/device/surface_pixels.h"
#include "data/mapped_file.h"
#include "data/writable_mapped_file.h"
#include "platform/files.h"
#include "support3d/device_fixture.h"

namespace {

// The cast to a reference throws when the texture is not a recorded one, so a wrong device ends
// the test instead of reading foreign memory.
const RecordedTexture& Recorded(const DeviceTexture& texture)
{
    return dynamic_cast<const RecordedTexture&>(texture);
}

// Writes two bytes per texel, so it fits 16-bit formats only. The pitch is in bytes and is halved
// to count texels: with a pitch of 8, texel (2, 1) is at 1 * 8 / 2 + 2 = 6.
void Fill(DeviceTexture& texture, Pixel value)
{
    const LockedPixels texels = texture.Lock();
    for (int y = 0; y < texels.size.height; ++y)
        for (int x = 0; x < texels.size.width; ++x)
            static_cast<Pixel*>(texels.bits)[y * texels.pitch / 2 + x] = value;
    texture.Unlock();
}

TEST(SurfacePixels, BmpFileSizesAndSavedTexture)
{
    DeviceFixture fixture;
    const TempFolder folder;
    const std::vector<std::uint8_t> rows(24, 0x7F);
    ASSERT_TRUE(WriteBmpFile(folder / "small.bmp", rows.data(), 3, 2));
    const std::string file = folder.Read("small.bmp");
    // Two rows of 12 bytes follow 54 bytes of headers: 54 + 24 = 78. The checks below read only
    // the lowest byte of each size field, which is enough for sizes under 256.
    ASSERT_EQ(file.size(), 78U);
    EXPECT_EQ(static_cast<std::uint8_t>(file[2]), 78);
    EXPECT_EQ(static_cast<std::uint8_t>(file[34]), 24) << "image size";

    auto texture = fixture.device.CreateTexture({2, 1}, PixelFormat::Rgb565, false);
    // All five red bits are set. Moved up to eight bits they give 31 << 3 = 248, the value
    // expected in the file, with the low three bits left at zero.
    Fill(*texture, 0xF800);
    ASSERT_TRUE(SaveSurfaceToBmp(folder / "red.bmp", texture.get()));
    const std::string red = folder.Read("red.bmp");
    ASSERT_EQ(red.size(), 54U + 8U);
    EXPECT_EQ(static_cast<std::uint8_t>(red[54]), 0);   // blue
    EXPECT_EQ(static_cast<std::uint8_t>(red[56]), 248); // red, its top bit on bit 7
    EXPECT_FALSE(SaveSurfaceToBmp(folder / "none.bmp", nullptr));
}

TEST(SurfacePixels, ContentMarginsAroundACornerPixel)
{
    std::vector<Pixel> pixels(6 * 5, 0);
    pixels[1 * 6 + 1] = 1;
    // The only filled pixel is the top left corner of this 4 x 3 area, so nothing is empty to its
    // left or above, 4 - 1 = 3 columns are empty to its right and 3 - 1 = 2 rows below.
    EXPECT_EQ(FindImageContentRows(pixels.data(), 6, 1, 1, 4, 3), (ContentMargins{0, 0, 3, 2}));
    // An area without content counts its full width and height from both sides, here 3 and 2
    // twice, while the area of no height below gives margins of zero.
    EXPECT_EQ(FindImageContentRows(pixels.data(), 6, 2, 2, 3, 2), (ContentMargins{3, 2, 3, 2}));
    EXPECT_EQ(FindImageContentRows(pixels.data(), 6, 0, 0, 3, 0), (ContentMargins{}));
}

TEST(SurfacePixels, HuedBlitWithoutHueFollowsTheTintAlpha)
{
    DeviceFixture fixture;
    auto destination = fixture.device.CreateTexture({4, 4}, PixelFormat::Argb1555, false);
    auto source = fixture.device.CreateTexture({4, 4}, PixelFormat::Argb1555, false);
    auto mask = fixture.device.CreateTexture({4, 4}, PixelFormat::Argb1555, false);
    // The opaque bit is left out on purpose of the comparison: finding it set afterwards shows
    // that the blit wrote the texel.
    const Pixel old = 10 << 10 | 20 << 5 | 30;
    // The three channels differ, so this is no grey and the grey-only blit further down has to
    // skip it.
    const Pixel colour = 0x8000 | 31 << 10 | 7 << 5 | 1;
    Fill(*source, colour);
    Fill(*mask, 0x8000);

    Fill(*destination, old);
    BlitHued(destination.get(), source.get(), mask.get(), {0x00FFFFFF, 0, false, false, false, {0, 0, 4, 4}, {}});
    // A tint alpha of 0 keeps the old colour but still makes the texel opaque; full alpha, next,
    // replaces the colour entirely.
    EXPECT_EQ(Recorded(*destination).TexelAt(2, 2), 0x8000U | old);

    BlitHued(destination.get(), source.get(), mask.get(), {0xFFFFFFFF, 0, false, false, false, {0, 0, 4, 4}, {}});
    EXPECT_EQ(Recorded(*destination).TexelAt(2, 2), colour);

    // Reaching past every edge draws what lies inside and nothing else.
    Fill(*destination, old);
    BlitHued(destination.get(), source.get(), mask.get(), {0xFFFFFFFF, 0, false, false, false, {2, 2, 12, 12}, {1, 1}});
    EXPECT_EQ(Recorded(*destination).TexelAt(3, 3), colour);
    EXPECT_EQ(Recorded(*destination).TexelAt(1, 1), old);

    // Grey only: a coloured texel keeps the old one.
    Fill(*destination, old);
    BlitHued(destination.get(), source.get(), mask.get(), {0xFFFFFFFF, 0, false, true, false, {0, 0, 4, 4}, {}});
    EXPECT_EQ(Recorded(*destination).TexelAt(0, 0), old);

    auto narrow = fixture.device.CreateTexture({2, 4}, PixelFormat::Argb1555, false);
    Fill(*narrow, old);
    BlitHued(narrow.get(), source.get(), mask.get(), {0xFFFFFFFF, 0, false, false, false, {0, 0, 2, 2}, {}});
    EXPECT_EQ(Recorded(*narrow).TexelAt(0, 0), old) << "textures of different pitches are left alone";
}

TEST(SurfacePixels, CopiesAndGreyRulesClipAtTheTexture)
{
    DeviceFixture fixture;
    auto texture = fixture.device.CreateTexture({4, 4}, PixelFormat::Argb1555, false);
    std::vector<Pixel> pixels(8 * 8, 0x1234);
    // The 16 is the length of a source row in bytes, eight pixels of two bytes. The area runs past
    // the 4 x 4 texture, so the copy must stop at the edge and leave the texels before (2, 2) at
    // zero.
    CopyPixelsToSurface(*texture, pixels.data(), 16, {2, 2, 10, 10});
    EXPECT_EQ(Recorded(*texture).TexelAt(3, 3), 0x1234U);
    EXPECT_EQ(Recorded(*texture).TexelAt(1, 1), 0U);

    Fill(*texture, 0x8000 | 5 << 10 | 5 << 5 | 5);
    CopyPixelsToSurface(*texture, pixels.data(), 16, {0, 0, 1, 1});
    // In five-bit channels 0x1234 is 4, 17 and 20, which is no grey, so that texel is cleared to 0
    // while the 5, 5, 5 around it stays. The area of 99 is cut to the texture.
    KeepGreyPixels(*texture, 0, 0, 99, 99);
    EXPECT_EQ(Recorded(*texture).TexelAt(0, 0), 0U);
    EXPECT_EQ(Recorded(*texture).TexelAt(3, 3), 0x8000U | 5 << 10 | 5 << 5 | 5);

    auto wide = fixture.device.CreateTexture({2, 2}, PixelFormat::Argb8888, false);
    CopyPixelsToSurface(*wide, pixels.data(), 16, {0, 0, 2, 2});
    EXPECT_EQ(Recorded(*wide).TexelAt(0, 0), 0U) << "32-bit textures take no 16-bit rows";
}

TEST(MappedFiles, TheWritableFileIsMadeAnewForTheOwnerAloneAndGoesWhenClosed)
{
    const PrivateUser user;
    const TempFolder folder;
    folder.Write("cache.kr", "abc");
    CWritableMappedFile file(OwnPathOf(folder / "cache.kr"), 64);
    std::uint8_t* base = file.Open();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base[0], 0) << "what had the name before is gone";
    // The last byte of the 64 asked for; the whole size must be writable, and the file on disk has
    // that size while it is open.
    base[63] = 'z';
    EXPECT_EQ(GetFileSize(folder / "cache.kr"), 64U);
    // Compared for equality, so a single permission bit for the group or for others fails the
    // test.
    EXPECT_EQ(std::filesystem::status(folder / "cache.kr").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    file.Close();
    EXPECT_FALSE(FileExists(folder / "cache.kr"));

    // A link in the file's place is removed, not followed.
    folder.Write("elsewhere", "kept");
    std::filesystem::create_symlink(folder / "elsewhere", folder / "linked.kr");
    CWritableMappedFile linked(OwnPathOf(folder / "linked.kr"), 16);
    ASSERT_NE(linked.Open(), nullptr);
    EXPECT_FALSE(std::filesystem::is_symlink(folder / "linked.kr"));
    // Had the file been opened through the link, the target would have been resized or
    // overwritten.
    EXPECT_EQ(folder.Read("elsewhere"), "kept");
    linked.Close();
}

TEST(MappedFiles, AWritableFileThatCannotBeMadeIsToldInABox)
{
    const PrivateUser user;
    const TempFolder folder;
    const std::string path = folder / "missing/folder/cache.kr";
    CWritableMappedFile nowhere(OwnPathOf(path), 16);
    // The capture has to start before Open, since the message is written during that call, and has
    // to be fetched before other output is captured.
    testing::internal::CaptureStderr();
    EXPECT_EQ(nowhere.Open(), nullptr);
    // The whole text is compared, with the path and the system's error number; a folder missing on
    // the way gives ENOENT.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "MMF Error: Failed to open file " + path + " for write: Error " + std::to_string(ENOENT) + ".\n");
    // Close must also accept a file whose Open failed.
    nowhere.Close();
}

TEST(MappedFiles, ReadsStayInsideTheMappedFile)
{
    const TempFolder folder;
    folder.Write("data.mul", "0123456789");
    CMappedFile mapped(folder / "data.mul");
    ASSERT_EQ(mapped.Map(false).size(), 10U);
    std::uint8_t bytes[16] = {};
    // Ten bytes are mapped, so from offset 6 only 10 - 6 = 4 of the 16 wanted bytes exist. The
    // result is the count copied, not an error.
    EXPECT_EQ(mapped.Read(6, 16, bytes), 4U);
    EXPECT_EQ(bytes[0], '6');
    EXPECT_EQ(bytes[3], '9');
    // An offset equal to the size is the first one outside and yields nothing.
    EXPECT_EQ(mapped.Read(10, 1, bytes), 0U);
}

} // namespace
