/*
 * Feeds small hand-made plans to the texture tables and checks what the lookups answer afterwards.
 * The plans come as text for terrain and variants and as bytes for static art and animation
 * frames. A test loads its plan into tables of its own on a recording device and then asks for
 * pieces, first frames or variants, so loading has to come before asking. The tests on the whole
 * sample town use the plans loaded with it instead, and one of them draws a frame to see the
 * packed pieces in use.
 */
#include <gtest/gtest.h>

#include "base/byte_writer.h"
#include "data/records.h"
#include "data/tile_data.h"
#include "pixels/art.h"
#include "support/files/sample_folder.h"
#include "support3d/model_pictures.h"
#include "support3d/town_3d.h"
#include "world/animation/anim_group.h"
#include "world/map/projection.h"
#include "world/objects/mobile_steps.h"
#include "world/objects/world_objects.h"

namespace {

/// The sample data with no presenter of the 3D program, so that a test can make tables of its own.
struct Plans : testing::Test, TestWorld {
    Plans() : TestWorld(SampleDataFolder()) {}

    DeviceFixture renderer;
    // Refers to the device inside renderer, so it stays declared after it: members are made in the
    // order of their declaration.
    RecordingDevice& device = renderer.device;
};

// For the tests that need the sample plans already loaded, along with the presenter, the view and
// the recorded draws.
struct Atlases : testing::Test, Town3D {};

struct TerrainPlans : Plans {
    /// Land of the town whose texture map is 64 x 64, in the order of their ids.
    std::vector<int> SmallTextureLands() const
    {
        // Eight are enough for the callers, so the search through the land ids stops early. It may
        // also return fewer, which a caller has to check before it indexes the list.
        std::vector<int> lands;
        for (int id = 1; id < 0x4000 && lands.size() < 8; ++id) {
            const MulRecord map =
                GetMulRecord(DataFile::TextureIndex, DataFile::Texture, GetLandTileData(id).textureId);
            // A map of 64 x 64 texels at two bytes each takes 8192 bytes, which is 0x2000. The
            // fallback land is left out so that a plan made from these ids never gives unplaced
            // lands something to fall back on.
            if (id != CWorldTextureTables::kFallbackLand && GetLandTileData(id).textureId != 0 && map.extra == 0 &&
                map.data.size() == 0x2000)
                lands.push_back(id);
        }
        return lands;
    }
};

TEST_F(Atlases, TheSamplePlansPlaceTheTownsArtWithArtZeroToFallBackOn)
{
    ASSERT_TRUE(plansLoaded);
    // Art numbers follow the land ids, so static art n is asked for as 0x4000 + n.
    const AtlasPiece* apple = textures.FindArt(0x4000 + SampleArt::kApple);
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->size, GetArtImage(SampleArt::kApple).GetSize());
    EXPECT_EQ(apple->textureSize, (Size{512, 512}));
    EXPECT_EQ(textures.FindArt(0x4000 + 0x3FF0), textures.FindArt(0x4000)) << "art without a place draws art 0";
    EXPECT_NE(textures.FindArt(0x4000), nullptr);
    // Land ids end at 0x3FFF, which makes 0x4000 the first one past them. The next check shows
    // that the answer is the very piece of tile 500.
    EXPECT_NE(textures.FindLandTexture(0x4000), nullptr) << "an id past the land is tile 500";
    EXPECT_EQ(textures.FindLandTexture(0x4000), textures.FindLandTexture(500));
}

TEST_F(TerrainPlans, TerrainTexturesFillSmallMapsFromTheTopLeftAndLargeOnesFromTheBottomRight)
{
    const std::vector<int> lands = SmallTextureLands();
    // Five lands get a place and the sixth is given a texture that cannot be had, so fewer than
    // six would index past the end below.
    ASSERT_GE(lands.size(), 6U);
    CWorldTextureTables tables(device);
    std::string plan;
    for (std::size_t i = 0; i < 5; ++i)
        plan += std::to_string(lands[i]) + " 7\n";
    // Three lines that must place nothing: one that is no pair of numbers, one with an unknown
    // texture and one with a negative land.
    plan += "oops\n" + std::to_string(lands[5]) + " 170\n-3 7\n";
    tables.LoadTerrainPlan(plan);
    const auto at = [&](int land) {
        const AtlasPiece* piece = tables.FindLandTexture(land);
        // A land without a piece gives a point that no piece can have, so a failure shows as a
        // wrong place and not as a null access.
        return piece != nullptr ? Point{piece->rect.left, piece->rect.top} : Point{-1, -1};
    };
    // Small maps fill a block of 128 x 128 in reading order, two above and two below, before the
    // next block begins at x = 128.
    EXPECT_EQ(at(lands[0]), (Point{0, 0}));
    EXPECT_EQ(at(lands[1]), (Point{64, 0}));
    EXPECT_EQ(at(lands[2]), (Point{0, 64}));
    EXPECT_EQ(at(lands[3]), (Point{64, 64}));
    EXPECT_EQ(at(lands[4]), (Point{128, 0})) << "the fifth starts the second block of the top row";
    EXPECT_EQ(tables.FindLandTexture(lands[5]), nullptr) << "texture 170 does not exist, and nor does tile 500 here";
}

TEST_F(Plans, AStaticArtPlanKeepsOnlyWhatFitsItsAtlas)
{
    CWorldTextureTables tables(device);
    const Size apple = GetArtImage(SampleArt::kApple).GetSize();
    ByteWriter plan;
    // The atlas is 64 x 64 and three pieces are listed for it, each as art number, left and top.
    plan.U8(1).U16(2);
    plan.U16(64).U16(64).U8(3);
    plan.U16(SampleArt::kApple).U16(0).U16(0);
    // Column 63 is the last of the 64, so art wider than one pixel passes the right edge.
    plan.U16(SampleArt::kBread).U16(64 - 1).U16(0); // reaches out of the atlas
    plan.U16(0xFFFF).U16(0).U16(0);                 // no art number
    plan.U16(0).U16(0).U16(100).U8(1);              // an atlas without size
    plan.U16(0).U16(0).U16(0);
    tables.LoadStaticArtPlan(plan.Data());
    const AtlasPiece* piece = tables.FindArt(0x4000 + SampleArt::kApple);
    ASSERT_NE(piece, nullptr);
    // The right and bottom of a piece are its last texels, not one past them, hence the - 1.
    EXPECT_EQ(piece->rect, (TexelRect{0, 0, apple.width - 1, apple.height - 1}));
    // The plan does name art 0, but in the atlas without size, so the usual fallback has no piece
    // to give either.
    EXPECT_EQ(tables.FindArt(0x4000 + SampleArt::kBread), nullptr) << "neither it nor art 0 has a place";
}

// The hue of such art may change only its grey pixels, so the tables keep a second picture
// directly right of the first, with everything but the greys left at 0.
TEST_F(Plans, ArtThatTakesPartialHuesStandsAgainToItsRightWithOnlyItsGreyPixels)
{
    // Without this flag no copy would be made, and the texels compared below would mean nothing.
    ASSERT_TRUE(GetStaticTileData(SampleArt::kDyeTub).Has(TileFlag::PartialHue));
    CWorldTextureTables tables(device);
    const Size tub = GetArtImage(SampleArt::kDyeTub).GetSize();
    ByteWriter plan;
    plan.U8(1).U16(1);
    // The atlas has to be wide enough for the tub twice, side by side from column 2.
    plan.U16(128).U16(128).U8(1);
    plan.U16(SampleArt::kDyeTub).U16(2).U16(3);
    tables.LoadStaticArtPlan(plan.Data());
    const AtlasPiece* piece = tables.FindArt(0x4000 + SampleArt::kDyeTub);
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->partialCopy);
    // The piece covers the first picture only; whoever needs the copy adds the width to reach it.
    EXPECT_EQ(piece->rect, (TexelRect{2, 3, 2 + tub.width - 1, 3 + tub.height - 1}));

    const LockedPixels texels = piece->texture->Lock();
    const auto at = [&](int x, int y) {
        // The pitch counts bytes and a texel has two, so half the pitch is the length of a row in
        // texels.
        return static_cast<const std::uint16_t*>(texels.bits)[y * texels.pitch / 2 + x];
    };
    const auto grey = [](std::uint16_t texel) {
        // A texel is grey when its three 5-bit channels are equal: 0x4210 has 16 in each, while
        // 0x7C00 has 31, 0 and 0. The top bit plays no part.
        return ((texel >> 10) & 31) == ((texel >> 5) & 31) && ((texel >> 5) & 31) == (texel & 31);
    };
    int greys = 0, colours = 0;
    for (int y = 0; y < tub.height; ++y) {
        for (int x = 0; x < tub.width; ++x) {
            const std::uint16_t texel = at(2 + x, 3 + y);
            const std::uint16_t copy = at(2 + tub.width + x, 3 + y);
            // Empty texels are not counted, since 0 would pass as grey and hide a tub that had no
            // greys at all.
            if (texel != 0)
                ++(grey(texel) ? greys : colours);
            ASSERT_EQ(copy, grey(texel) ? texel : 0) << x << ", " << y;
        }
    }
    piece->texture->Unlock();
    // Both counts must be above zero, or the loop would have compared only one of the two cases.
    EXPECT_GT(colours, 0) << "the tub has colours of its own, which the copy leaves out";
    EXPECT_GT(greys, 0);
}

TEST_F(Plans, AnAnimationPlanNumbersEachGroupsFramesAndSkipsWhatDoesNotFit)
{
    CWorldTextureTables tables(device);
    ByteWriter atlases;
    // An atlas record is its index, the width and height of a cell, then the width and height of
    // the atlas.
    atlases.U32(3).U32(128).U32(128).U32(512).U32(512);
    // Had this one replaced the first, the frame at x = 256 below would lie outside a 256 wide
    // atlas and group 8 would have no frames.
    atlases.U32(3).U32(64).U32(64).U32(256).U32(256);          // a repeated index is ignored
    atlases.U32(0xFFFFFFFF).U32(64).U32(64).U32(256).U32(256); // a negative index
    atlases.U32(4).U32(600).U32(64).U32(256).U32(256);         // a cell wider than its atlas
    ByteWriter frames;
    const auto frame = [&](int group, int id, int atlas, int x, int y) {
        frames.U32(group).U32(id).U32(atlas).U32(x).U32(y);
    };
    // Group 7 gets two frames, so its first has to stay 10 when 11 arrives.
    frame(7, 10, 3, 0, 0);
    frame(7, 11, 3, 128, 0);
    frame(8, 12, 3, 256, 0);
    frame(9, 13, 4, 0, 0);         // in an atlas that was refused
    // The cell is 128 wide, so from 448 it would reach to 576, past the 512 of the atlas.
    frame(10, 14, 3, 512 - 64, 0); // reaches out of the atlas
    frame(-1, 15, 3, 0, 128);      // no group
    frame(11, 300000, 3, 0, 128);  // no frame id
    // A record takes twenty bytes and only three are left, which must neither be read as a frame
    // nor spoil the ones before.
    frames.U8(1).U8(2).U8(3);      // a cut record at the end
    tables.LoadAnimationPlan(atlases.Data(), frames.Data());
    EXPECT_EQ(tables.GetAnimFirstFrame(7), 10);
    EXPECT_EQ(tables.GetAnimFirstFrame(8), 12);
    // -1 is the answer for a group of which no frame was kept.
    for (const int refused : {9, 10, -1, 11})
        EXPECT_EQ(tables.GetAnimFirstFrame(refused), -1) << refused;
}

TEST_F(Atlases, ACreatureWithoutAModelIsDrawnFromItsAnimationFramesMirroredWhereTheFlatPictureMirrorsThem)
{
    const int group = SelectAnimGroup(SampleBody::kWolf, GetPlayer(), std::nullopt).group;
    ASSERT_GE(textures.GetAnimFirstFrame(group), 0) << "the sample plan packs the wolf";
    // With no model for any mobile, the view has to fall back on the packed frames.
    presenter.characterModels = [](const CMobile&) { return nullptr; };
    // The two wolves face opposite ways, 2 and 6, of which only the first is drawn mirrored.
    CMobile& east = Spawn(SampleBody::kWolf, {SamplePlace::kStart.x + 2, SamplePlace::kStart.y, 0}, 2);
    CMobile& west = Spawn(SampleBody::kWolf, {SamplePlace::kStart.x + 4, SamplePlace::kStart.y, 0}, 6);
    // Leaves only the draws of the next frame for the saved picture.
    device.draws.clear();
    Frame();
    SaveDrawsPicture("wolves-from-frames", device.draws, {1024, 768});
    const auto quadOf = [&](CMobile& mobile) -> const CTexturedQuadNode* {
        const auto& picture = static_cast<const CMobile3D&>(mobile.View());
        // Anything but exactly one quad gives null, so the checks below never look at part of a
        // figure.
        return picture.FrameQuadCount() == 1 ? &picture.FrameQuad(0) : nullptr;
    };
    const CTexturedQuadNode* mirrored = quadOf(east);
    const CTexturedQuadNode* plain = quadOf(west);
    ASSERT_NE(mirrored, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(mirrored->Has(SceneFlag::kMirrored));
    EXPECT_FALSE(plain->Has(SceneFlag::kMirrored));
    EXPECT_TRUE(plain->Has(SceneFlag::kCastsShadow));
    // The frame stands on the feet: its bottom reaches down to about the anchor.
    const Point feet = GetMobileAnchor(west) - view.Scroll();
    // The position is the middle of the quad and y grows downwards, so half the height is added to
    // reach its lower edge.
    const float bottom = plain->position.y + static_cast<float>(plain->FrameHeight()) / 2.0F;
    EXPECT_NEAR(bottom, static_cast<float>(feet.y), 12.0F);
    // What the frame covers is what picks it and where its name hangs.
    EXPECT_EQ(west.View().GetScreenRect().Width(), plain->FrameWidth());
    EXPECT_EQ(west.View().GetScreenRect().Height(), plain->FrameHeight());
}

TEST_F(Plans, ArtAndLandVariantsAreChosenByThePlaceAndLandIsTurnedAsItsLineSays)
{
    CWorldTextureTables tables(device);
    // The first line is a remark and the line ends are mixed. The second line for 16500 has to be
    // ignored, or the art would become 1.
    tables.LoadVariantTables("# variants\r\n16500 {16500, 16501, 16502} 0\r\n16500 {1} 0\n",
                             "3 {10, 11} 2\n4 {12} -1\n5 {13} 9\n6 {} 1\n");
    struct Case {
        int x;
        int y;
        int art;
    };
    // The results agree with x * y modulo the number of variants as the index: at 4, 2 that is 8
    // modulo 3, which is 2, the third entry.
    for (const Case c : {Case{1, 1, 16501}, Case{2, 3, 16500}, Case{4, 2, 16502}, Case{0, 9, 16500}})
        EXPECT_EQ(tables.ChooseArtVariant(16500, c.x, c.y), c.art) << c.x << "," << c.y;
    EXPECT_EQ(tables.ChooseArtVariant(16400, 3, 3), 16400) << "art without variants is itself";

    // With two variants, 1 * 1 gives index 1 and so land 11, while 1 * 2 gives index 0 and land
    // 10.
    EXPECT_EQ(tables.ChooseLandTexture(3, 1, 1).land, 11);
    EXPECT_EQ(tables.ChooseLandTexture(3, 1, 2).land, 10);
    EXPECT_EQ(tables.ChooseLandTexture(3, 1, 1).rotation, 2);
    // -1 turns each place its own way, the same each time; values outside 0 to 3 do not turn it.
    const LandTextureChoice random = tables.ChooseLandTexture(4, 7, 9);
    EXPECT_EQ(random.land, 12);
    EXPECT_GE(random.rotation, 0);
    EXPECT_LT(random.rotation, 4);
    EXPECT_EQ(tables.ChooseLandTexture(4, 7, 9).rotation, random.rotation);
    EXPECT_EQ(tables.ChooseLandTexture(5, 1, 1).rotation, 0);
    EXPECT_EQ(tables.ChooseLandTexture(6, 1, 1).land, 6) << "a line without variants changes nothing";
}

} // namespace
