/*
 * Draws 16-bit sprites onto a 20 x 20 page and compares the pixels: the row operations alone, then
 * static art, then animation frames made of runs, with their mirroring, hues, hit test and shadow.
 * Inputs are built in memory, by hand or with the sample encoders, and drawn through a surface cut
 * to a clip. The fixture gives two hues one pure channel each, so a resulting colour tells both
 * the hue and the level it was looked up by. The last test draws random bytes through the same
 * calls and checks only the pixels outside the clip.
 */
#include <gtest/gtest.h>

#include "base/byte_writer.h"
#include "pixels/anim_frame.h"
#include "pixels/art.h"
#include "pixels/colour.h"
#include "platform/random.h"
#include "sample_data/formats/records.h"
#include "support/pixels/small_font_data.h"

namespace {

constexpr Pixel kRed = Rgb555(31, 0, 0);
constexpr Pixel kGrey = Rgb555(16, 16, 16);
constexpr int kHueIndex = 88;

struct Sprites : testing::Test, SmallFontData {
    /// Colour n of the test hue is blue n, and that of hue 1 green n.
    Sprites()
    {
        for (int n = 0; n < 32; ++n) {
            data.hues.entries[kHueIndex].colours[n] = Rgb555(0, 0, n);
            // Entry 0 is green because the out-of-range hue indices 3000 and -1 are expected to
            // end up here, which blue could not tell from the test hue.
            data.hues.entries[0].colours[n] = Rgb555(0, n, 0);
        }
    }

    std::vector<Pixel> Row(int y, int left, int right) const
    {
        return {page.Address({left, y}), page.Address({left, y}) + (right - left)};
    }

    static void AddRun(ByteWriter& runs, Point offset, Bytes indices)
    {
        // A run starts with one word: 10 bits of x, 10 bits of y, 12 bits of length. The masks
        // keep negative offsets in two's complement, so {3, -2} with four indices becomes
        // 0x00FFE004.
        runs.U32((offset.x & 0x3FF) << 22 | (offset.y & 0x3FF) << 12 | indices.size()).Append(indices);
    }

    PixelBuffer buffer{{20, 20}};
    Surface page = buffer.View();
    std::array<Pixel, 256> colours{0, 1, 2, 3, 4, kGrey, kRed};
    PixelRun palette{colours.data(), 256};
};

TEST_F(Sprites, RowOperationsFollowTheirArithmetic)
{
    // The source 0x8000 | kRed shifted right by 10 gives 63, past the 32 colours of a hue, so blue
    // 31 comes out only if the top bit is dropped first.
    const struct {
        PixelOp op;
        Pixel under, source, expected;
    } cases[] = {
        {CopyPixelRow(), kRed, 0, 0},
        {CopyPixelRowTransparent(), kRed, 0, kRed},
        {BlendPixelRow50(), 1, 1, 1},
        {BlendPixelRow75(), 0, kGrey, Rgb555(12, 12, 13)},
        {BlendPixelRow25(), 0, kGrey, Rgb555(4, 4, 5)},
        {HuePixelRow(kHueIndex), 0, Rgb555(9, 3, 1), Rgb555(0, 0, 9)},
        {HuePixelRow(kHueIndex), 0, 0x8000 | kRed, Rgb555(0, 0, 31)},
        {HuePixelRow(3000), 0, kGrey, Rgb555(0, 16, 0)},
        {HuePixelRow(-1), 0, kGrey, Rgb555(0, 16, 0)},
        {HuePixelRowTransparent(kHueIndex), kRed, kOpaqueBlack, kOpaqueBlack},
        {PartialHuePixelRow(kHueIndex), 0, kGrey, Rgb555(0, 0, 16)},
        {PartialHueBlendPixelRow75(kHueIndex), kWhite, kRed, kRed},
        {HuePixelRowByGreen(kHueIndex), 0, Rgb555(9, 3, 1), Rgb555(0, 0, 3)},
        {HuePixelRowByGreyLevel(kHueIndex), 0, kWhite, Rgb555(0, 0, 25)},
        {CensorBloodPixelRow(Rgb555(0, 31, 0)), 0, kRed, Rgb555(0, 31, 0)},
        {CensorBloodPixelRow(Rgb555(0, 31, 0)), 0, kGrey, kGrey},
        {TableBlendPixelRow(2), Rgb555(20, 1, 0), Rgb555(20, 2, 0), Rgb555(31, 3, 0)},
        {TableBlendPixelRow(6), Rgb555(5, 9, 0), Rgb555(9, 5, 0), Rgb555(0, 4, 0)},
        {TableBlendPixelRow(0x1C), kGrey, kGrey, Rgb555(8, 8, 8)},
    };
    for (const auto& row : cases) {
        Pixel pixel = row.under;
        row.op(&pixel, &row.source, 1);
        EXPECT_EQ(pixel, row.expected) << "case " << &row - cases;
    }
    EXPECT_EQ(ToGrey(0x001F), Rgb555(6, 6, 6));

    const PixelOp stipple = StipplePixelRowTransparent();
    const Pixel solid[] = {7, 7, 7};
    stipple(page.Address({0, 0}), solid, 3);
    stipple(page.Address({0, 1}), solid, 3);
    EXPECT_EQ(Row(0, 0, 3), (std::vector<Pixel>{0, 7, 0}));
    EXPECT_EQ(Row(1, 0, 3), (std::vector<Pixel>{7, 0, 7}));
}

TEST_F(Sprites, ArtShowsExactlyItsPixelsInsideAnyClip)
{
    RawPicture picture = RawPicture::Filled({30, 9}, 0);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 30; ++x)
            picture.At(x, y) = x % (2 + 3 * y) == 0 ? 0 : static_cast<Pixel>(1 + x + 30 * y);
    const IndexedRecord record = EncodeStaticArt(picture);
    const ArtImage image(record.data);

    const Rect clip{2, 3, 19, 10};
    // The first two places are cut by the clip's edges. The last three only touch it: at {-28, 3}
    // the picture ends at column 2, where the clip begins, so nothing may be drawn.
    for (const Point at : {Point{-5, 0}, Point{4, 6}, Point{-28, 3}, Point{19, 3}, Point{2, -6}}) {
        buffer.Reset({20, 20});
        BlitArt(page.Clipped(clip), at, image, CopyPixelRow());
        for (Point p; p.y < 20; ++p.y) {
            for (p.x = 0; p.x < 20; ++p.x) {
                const Pixel expected = Rect::At(at, picture.size).Contains(p) ? picture.At(p.x - at.x, p.y - at.y) : 0;
                // The lookup knows no clip and is also asked for places outside the picture,
                // negative ones included, where it must give 0.
                ASSERT_EQ(GetArtPixel(image, p - at), expected);
                ASSERT_EQ(page.Get(p), clip.Contains(p) ? expected : 0);
            }
        }
    }
}

TEST_F(Sprites, FramesMirrorHueAndHitByTheirRuns)
{
    ByteWriter runs;
    AddRun(runs, {3, -2}, {1, 2, 3, 4});
    AddRun(runs, {0, 0}, {5, 6, 0});
    runs.U32(0x7FFF7FFF);

    const AnimFramePlacement mirrored{{10, 10}, true};
    // Mirrored about x 10, offset 3 lands on column 10 - 1 - 3 = 6 and the run goes on leftwards,
    // so index 4 falls on column 3 and is clipped. The hit test takes no clip and still finds it
    // there.
    DrawAnimFrame(page.Clipped({4, 0, 20, 20}), mirrored, runs.Data(), palette, 0);
    EXPECT_EQ(Row(8, 3, 8), (std::vector<Pixel>{0, 3, 2, 1, 0}));
    EXPECT_TRUE(HitTestAnimFrame({3, 8}, mirrored, runs.Data()));
    EXPECT_FALSE(HitTestAnimFrame({7, 8}, mirrored, runs.Data()));
    EXPECT_TRUE(HitTestAnimFrame({7, 10}, mirrored, runs.Data())) << "colour 0 is still part of the figure";

    const auto drawOverWhite = [&](HueId hue) {
        page.Fill(page.Clip(), kWhite);
        DrawAnimFrame(page, {{10, 10}}, runs.Data(), palette, hue);
        return Row(10, 10, 12);
    };
    // Hues count from 1 here, so entry 88 is hue 89. Index 5 is grey of level 16 and index 6 red
    // of level 31, which the partial hue leaves as it is.
    EXPECT_EQ(drawOverWhite(kHueIndex + 1), (std::vector<Pixel>{16, 31}));
    EXPECT_EQ(drawOverWhite(kPartialHueBit | (kHueIndex + 1)), (std::vector<Pixel>{16, kRed}));
    EXPECT_EQ(drawOverWhite(kDarkeningHueBit | 1), (std::vector<Pixel>{Rgb555(24, 24, 24), kWhite}));

    page.Fill(page.Clip(), kWhite);
    DrawAnimFrameShadow(page, {{10, 10}}, runs.Data());
    // The run two rows above the anchor casts its shadow one row above it and one column further
    // right, from 14 on, where white is halved to 15.
    EXPECT_EQ(Row(9, 13, 15), (std::vector<Pixel>{kWhite, Rgb555(15, 15, 15)}));
}

TEST_F(Sprites, DamagedRecordsStayInsideTheirBytesAndTheClip)
{
    RandomGenerator random;
    const Rect clip{5, 5, 15, 15};
    for (int round = 0; round < 3000; ++round) {
        // Mostly small numbers, so that the runs get somewhere before they go wrong. The odd start misaligns them.
        Bytes bytes(1 + random.Next() % 120);
        for (std::uint8_t& byte : bytes)
            byte = static_cast<std::uint8_t>(random.Next() % 2 ? 0 : random.Next() % (round % 2 ? 12 : 256));
        // Dropping the first byte can leave an empty record, which must draw nothing and still
        // return.
        const ByteSpan record = ByteSpan(bytes).subspan(1);
        BlitArt(page.Clipped(clip), {3, 3}, ArtImage(record), HuePixelRow(round));
        DrawAnimFrame(page.Clipped(clip), {{10, 10}, round % 3 == 0}, record, palette,
                      static_cast<HueId>(random.Next() * 2));
        DrawAnimFrameShadow(page.Clipped(clip), {{10, 10}}, record);
    }
    // Anything may have been drawn inside the clip. Once that is emptied, 400 zeros, the whole 20
    // x 20 page, show that no draw wrote outside it.
    page.Fill(clip, 0);
    EXPECT_EQ(std::ranges::count(buffer.Pixels(), 0), 400);
}

} // namespace
