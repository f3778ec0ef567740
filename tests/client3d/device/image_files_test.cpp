/*
 * Builds small pictures in memory or in a temporary folder and checks the decoded texels as ARGB
 * values. The TGA and BMP test covers row order and alpha, and the DDS test covers masked texels,
 * a compressed block and input that must be refused. DdsHeader writes its fields through Put32,
 * and the tests append the texels themselves.
 */
#include "pixels/image_files.h"

#include <gtest/gtest.h>

#include "client3d/device/surface_pixels.h"
#include "support3d/device_fixture.h"

namespace {

// Lowest byte first, whatever the machine's own order: 0x20534444 becomes 44 44 53 20.
void Put32(Bytes& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

/// A DDS header for a picture of that size and pixel format; the texels follow.
Bytes DdsHeader(int width, int height, std::uint32_t flags, std::uint32_t fourCc, std::uint32_t bits,
                std::array<std::uint32_t, 4> masks)
{
    Bytes bytes;
    Put32(bytes, 0x20534444); // "DDS "
    // The header's size without the four bytes before it, so texels start at byte 128. The height
    // comes before the width.
    Put32(bytes, 124);
    Put32(bytes, 0x1007);
    Put32(bytes, static_cast<std::uint32_t>(height));
    Put32(bytes, static_cast<std::uint32_t>(width));
    for (int i = 0; i < 3 + 11; ++i)
        Put32(bytes, 0);
    // The size of the pixel format part, itself included: eight fields of four bytes, ending with
    // the masks.
    Put32(bytes, 32);
    Put32(bytes, flags);
    Put32(bytes, fourCc);
    Put32(bytes, bits);
    for (const std::uint32_t mask : masks)
        Put32(bytes, mask);
    for (int i = 0; i < 5; ++i)
        Put32(bytes, 0);
    return bytes;
}

TEST(ImageFiles, TgaAndBmpAreRead)
{
    const std::optional<ArgbImage> tga = DecodeImage(MakeTga(2, 1, {0xFF102030, 0x00FFFFFF}));
    ASSERT_TRUE(tga);
    EXPECT_EQ(tga->size, (Size{2, 1}));
    EXPECT_EQ(tga->At(0, 0), 0xFF102030U);
    EXPECT_EQ(tga->At(1, 0), 0x00FFFFFFU);

    const TempFolder folder;
    // Bottom row first: blue, green, red, padded to 4 bytes.
    const std::uint8_t rows[] = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0};
    ASSERT_TRUE(WriteBmpFile(folder / "two.bmp", rows, 2, 2));
    const std::optional<ArgbImage> bmp = LoadImageFile(folder / "two.bmp");
    ASSERT_TRUE(bmp);
    // Stored first but shown at the bottom, so it is found at y = 1. The file has no alpha, and
    // the decoder fills in FF.
    EXPECT_EQ(bmp->At(0, 1), 0xFFFF0000U);
    EXPECT_EQ(bmp->At(1, 1), 0xFF00FF00U);
    EXPECT_EQ(bmp->At(0, 0), 0xFF0000FFU);
    EXPECT_EQ(bmp->At(1, 0), 0xFFFFFFFFU);
}

TEST(ImageFiles, DdsWithMasksAndInBlocks)
{
    Bytes masked = DdsHeader(2, 1, 0x41, 0, 16, {0x7C00, 0x3E0, 0x1F, 0x8000});
    // Low byte first: 0xFC00 has the alpha bit and all red bits set, while 0x001F has full blue
    // and no alpha. Five set bits must widen to 255, not 248.
    for (const std::uint8_t byte : {0x00, 0xFC, 0x1F, 0x00})
        masked.push_back(byte);
    const std::optional<ArgbImage> first = DecodeDds(masked);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->At(0, 0), 0xFFFF0000U);
    EXPECT_EQ(first->At(1, 0), 0x000000FFU);

    // One 4 x 4 block: end points pure red and pure blue, the top row choosing each of the four colours.
    Bytes block = DdsHeader(4, 4, 0x4, 0x31545844, 0, {});
    // 0xE4 is 11 10 01 00 in bits, read from the low end as colours 0, 1, 2, 3. Colour 2 is two
    // thirds red and one third blue: 170 and 85, or AA and 55. The zero bytes give the other rows
    // colour 0.
    for (const std::uint8_t byte : {0x00, 0xF8, 0x1F, 0x00, 0xE4, 0x00, 0x00, 0x00})
        block.push_back(byte);
    const std::optional<ArgbImage> second = DecodeDds(block);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->At(0, 0), 0xFFFF0000U);
    EXPECT_EQ(second->At(1, 0), 0xFF0000FFU);
    EXPECT_EQ(second->At(2, 0), 0xFFAA0055U);
    EXPECT_EQ(second->At(0, 1), 0xFFFF0000U);

    // The header stays whole, but 6 of the block's 8 bytes are left.
    block.resize(block.size() - 2);
    EXPECT_FALSE(DecodeDds(block)) << "a cut file is refused";
    EXPECT_FALSE(DecodeImage(AsBytes("not a picture")));
}

} // namespace
