/*
 * Checks the kinds of texture built on a surface: loaded from a file, scaled to a size, taken from
 * an interface element, composed of skin layers, hued, and read from numbered art. Most load late,
 * on the first Bind, size query or request for the surface, and the tests set options before that
 * moment or unload in between. Results are read as single texels of the recorded device texture,
 * or as the texture bound to a stage.
 */
#include "client3d/device/textures.h"

#include <gtest/gtest.h>

#include "client3d/device/texture_manager.h"
#include "data/records.h"
#include "platform/files.h"
#include "sample_data/formats/records.h"
#include "support/pixels/small_font_data.h"
#include "support3d/device_fixture.h"

namespace {

const RecordedTexture& Recorded(const DeviceTexture* texture)
{
    return *dynamic_cast<const RecordedTexture*>(texture);
}

std::vector<std::uint32_t> Texels(int count, std::uint32_t texel)
{
    return std::vector<std::uint32_t>(static_cast<std::size_t>(count), texel);
}

struct Textures : ::testing::Test {
    DeviceFixture fixture;
    TextureFolder folder;
};

TEST_F(Textures, AFileTextureLoadsAtPowersOfTwoWithTheBlackKey)
{
    // The width of 3 is not a power of two, so the picture is widened to 4 x 2 on loading; the one
    // black texel tests the key.
    std::vector<std::uint32_t> texels = Texels(3 * 2, 0xFFFFFFFF);
    texels[0] = 0xFF000000;
    folder.WriteMap("pic.tga", MakeTga(3, 2, texels));
    CFileTexture texture("pic.tga", PixelFormat::Argb1555, false);
    texture.SetBlackColorKey(true);
    EXPECT_FALSE(texture.HasSurface()) << "nothing loads before its first use";
    // Asking for the width is a first use and loads the file, so the black key has to be set
    // earlier.
    EXPECT_EQ(texture.GetWidth(), 4);
    EXPECT_EQ(texture.GetHeight(), 2);
    ASSERT_TRUE(texture.HasSurface());
    const RecordedTexture& texels16 = Recorded(texture.GetSurface()->GetSingle());
    EXPECT_EQ(texels16.TexelAt(0, 0) & 0x8000U, 0U) << "black is transparent";
    EXPECT_EQ(texels16.TexelAt(3, 1), 0xFFFFU);
}

TEST_F(Textures, AMissingFileShowsMissingTga)
{
    folder.WriteMap("missing.tga", MakeTga(2, 2, Texels(4, 0xFFFF00FF)));
    CFileTexture texture("nothere.tga", PixelFormat::Rgb565, false);
    // The name is already replaced when the object is made, before anything is loaded.
    EXPECT_EQ(texture.GetName(), "missing.tga");
    texture.Bind();
    ASSERT_TRUE(texture.HasSurface());
    EXPECT_EQ(fixture.device.BoundTexture(0), texture.GetSurface()->GetSingle());
}

TEST_F(Textures, MipMapsFollowTheSwitchAndTheLowQualityOption)
{
    folder.WriteMap("big.tga", MakeTga(64, 64, Texels(64 * 64, 0xFF808080)));
    CFileTexture texture("big.tga", PixelFormat::Rgb565, false);
    texture.SetMipMapsWanted(true);
    fixture.cache.lowQualityTextures = true;
    texture.GetLoadedSurface();
    // From 64 down to 1 by halves: 64, 32, 16, 8, 4, 2, 1 makes seven levels. The low quality
    // option keeps them all but starts drawing at level 1, the 32 x 32 one.
    EXPECT_EQ(texture.GetSurface()->GetMipLevels(), 7);
    EXPECT_EQ(Recorded(texture.GetSurface()->GetSingle()).firstMipLevel, 1);

    // The number of levels is settled when the surface is made, so it takes a new load to see the
    // switch. The global switch then wins over the texture's own wish.
    texture.Unload();
    fixture.cache.mipMapping = false;
    texture.GetLoadedSurface();
    EXPECT_EQ(texture.GetSurface()->GetMipLevels(), 1);
}

TEST_F(Textures, AChangedVariantFlagUnloadsAndTheSameDoesNot)
{
    folder.WriteMap("pic.tga", MakeTga(2, 2, Texels(4, 0xFFFFFFFF)));
    CFileTexture texture("pic.tga", PixelFormat::Rgb565, false);
    texture.GetLoadedSurface();
    // The flag starts as false, so this changes nothing and must not cost a reload.
    texture.SetVariantFlag(false);
    EXPECT_TRUE(texture.HasSurface());
    texture.SetVariantFlag(true);
    EXPECT_FALSE(texture.HasSurface());
}

TEST_F(Textures, ASizedTextureIsScaledToItsSize)
{
    folder.WriteMap("pic.tga", MakeTga(2, 1, {0xFFFF0000, 0xFF0000FF}));
    CSizedFileTexture texture("pic.tga", {8, 4}, PixelFormat::Argb1555, PixelFormat::Argb1555, false);
    texture.GetLoadedSurface();
    ASSERT_TRUE(texture.HasSurface());
    // Opposite corners of the 8 x 4 result: the left end must still be pure opaque red and the
    // right end pure opaque blue, without blending.
    EXPECT_EQ(Recorded(texture.GetSurface()->GetSingle()).TexelAt(0, 3), 0xFC00U);
    EXPECT_EQ(Recorded(texture.GetSurface()->GetSingle()).TexelAt(7, 0), 0x801FU);
}

TEST_F(Textures, DumpWritesIntoTheClientFolder)
{
    folder.WriteMap("pic.tga", MakeTga(2, 2, Texels(4, 0xFFFFFFFF)));
    CFileTexture texture("pic.tga", PixelFormat::Rgb565, false);
    // Dumped without a use before it, so Dump itself has to see to the loading. Exactly one file
    // with the prefix is expected.
    texture.Dump();
    const std::vector<std::string> names = ListFolder(folder.folder.Path());
    EXPECT_EQ(
        std::count_if(names.begin(), names.end(), [](const std::string& name) { return name.starts_with("TEX-"); }), 1);
}

// Stands in for an interface element with a 2 x 2 picture. The returned pointer refers to its own
// vector, so it holds only until the pixels are changed in size.
struct OwnerElement : ImageTextureOwner {
    std::vector<Pixel> pixels{0x8000 | 31 << 10, 0x801F, 0, 0x7FFF};
    bool disabled = false;
    ElementPixels GetTexturePixels() const override { return {{2, 2}, pixels.data()}; }
    bool ShowsDisabled() const override { return disabled; }
};

TEST_F(Textures, AnImageTextureShowsItsElementAndGreysWhenDisabled)
{
    OwnerElement owner;
    const CImageTexture texture(owner);
    // An image texture is loaded when it is made, unlike a file texture; the const object needs no
    // Bind.
    ASSERT_NE(texture.HasSurface(), false);
    EXPECT_EQ(Recorded(const_cast<CImageTexture&>(texture).GetSurface()->GetSingle()).TexelAt(0, 0), owner.pixels[0]);

    owner.disabled = true;
    // A second texture is made after the switch, because the disabled state is taken up on
    // loading. The opaque red texel turns to 30 in each channel: 31 x 0.8 + 5.5 = 30.3, cut down.
    const CImageTexture greyed(owner);
    EXPECT_EQ(Recorded(const_cast<CImageTexture&>(greyed).GetSurface()->GetSingle()).TexelAt(0, 0),
              0x8000U | 30 << 10 | 30 << 5 | 30);

    owner.pixels.clear();
    struct Empty : ImageTextureOwner {
        ElementPixels GetTexturePixels() const override { return {}; }
        bool ShowsDisabled() const override { return false; }
    } empty;
    // An element without size or pixels must give a texture with no surface, not a failed read.
    EXPECT_FALSE(CImageTexture(empty).HasSurface());
}

/// A 256 x 256 texture of one texel value, the device's own, without a file.
struct SolidTexture : CTexture {
    explicit SolidTexture(Pixel value) : CTexture(PixelFormat::Argb1555), value_(value) {}
    // A side of 256 is the largest that stays one untiled texture, which GetSingle in the tests
    // relies on.
    void Load() override
    {
        surface_ = std::make_unique<CTextureSurface>(Size{256, 256}, PixelFormat::Argb1555, false, false);
        surface_->FillRect(value_, 0, 0, 256, 256);
    }
    Pixel value_;
};

TEST_F(Textures, ALayeredSkinComposesEachLayerInItsRegion)
{
    // The skin is handed plain pointers to these textures, so they are declared before it and
    // outlive it.
    SolidTexture red(0x8000 | 31 << 10);
    SolidTexture opaque(0x8000);
    CLayeredTexture skin(256, 256);
    skin.SetLayer(4, &red, &opaque);
    skin.SetLayerColor(4, 0xFFFFFFFF, 0);
    // Bind composes the layers that were set and clears the dirty mark.
    skin.Bind();
    EXPECT_FALSE(skin.IsDirty());
    const RecordedTexture& texels = Recorded(skin.GetSurface()->GetSingle());
    const Rect region = CLayeredTexture::LayerRegion(4);
    EXPECT_EQ(texels.TexelAt(region.left, region.top), 0x8000U | 31 << 10);
    EXPECT_EQ(texels.TexelAt(region.left - 1, region.top), 0x8000U) << "outside stays opaque black";

    // Layer 24 lands in its own region and in those of layers 3 and 4.
    skin.ResetLayerSlot(4);
    skin.SetLayer(24, &red, &opaque);
    skin.Bind();
    for (const int layer : {24, 3, 4}) {
        // Right and bottom lie just outside the region, so minus one gives its last texel.
        const Rect area = CLayeredTexture::LayerRegion(layer);
        EXPECT_EQ(Recorded(skin.GetSurface()->GetSingle()).TexelAt(area.right - 1, area.bottom - 1), 0x8000U | 31 << 10)
            << layer;
    }

    // The numbers just below and just above the valid layers are ignored by all three setters; a
    // skin marked dirty by them would be composed again for nothing.
    for (const int outside : {-1, 25}) {
        skin.SetLayer(outside, &red, &opaque);
        skin.SetLayerColor(outside, 0, 0);
        skin.ResetLayerSlot(outside);
    }
    EXPECT_FALSE(skin.IsDirty());
}

TEST_F(Textures, AHuedTextureWithoutATintHueBindsItsColourTexture)
{
    SolidTexture colour(0x8000 | 31 << 5);
    SolidTexture mask(0x8000);
    CHuedTexture hued(256, 256, &colour, &mask);
    hued.SetHue(5);
    hued.Bind();
    // Setting a hue number is not enough to compose a surface: Bind passes the colour texture on
    // to stage 0, loading it on the way, and leaves stage 1 empty.
    EXPECT_FALSE(hued.HasSurface());
    EXPECT_EQ(fixture.device.BoundTexture(0), colour.GetSurface()->GetSingle());
    EXPECT_EQ(fixture.device.BoundTexture(1), nullptr);
    // A clone starts with hue 0 and does not take over the 5 set above.
    EXPECT_EQ(hued.Clone()->GetHue(), 0);
}

TEST(GumpTextures, ArtIsOpaqueWhereDrawnAndTheManagerKeepsItByNumber)
{
    SmallFontData small;
    DeviceFixture fixture;
    RawPicture picture = RawPicture::Filled({3, 2}, 0);
    // One drawn pixel among zeros: it must come out with the opaque bit added, while zero stays
    // fully transparent.
    picture.At(1, 0) = Rgb555(31, 0, 0);
    const IndexedRecord record = EncodeGumpArt(picture);
    // The record must be in the data files before the manager is asked for number 40, as art is
    // read at the request.
    ASSERT_TRUE(WriteMulRecord(DataFile::GumpIndex, DataFile::GumpArt, 40, static_cast<std::int32_t>(record.extra),
                               record.data));

    CTextureManager manager;
    CTexture* art = manager.GetTextureById(40);
    EXPECT_EQ(manager.GetTextureById(40), art);
    ASSERT_TRUE(art->HasSurface()) << "loaded at once";
    EXPECT_EQ(art->GetWidth(), 3);
    const RecordedTexture& texels = Recorded(art->GetSurface()->GetSingle());
    EXPECT_EQ(texels.GetSize(), (Size{3, 2})) << "at its exact size";
    EXPECT_EQ(texels.TexelAt(1, 0), 0x8000U | Rgb555(31, 0, 0));
    EXPECT_EQ(texels.TexelAt(0, 0), 0U);

    // An unknown number still yields an object, so callers need no null check; it just has no
    // surface, and using it leaves stage 0 empty.
    CTexture* missing = manager.GetTextureById(12345);
    EXPECT_FALSE(missing->HasSurface());
    manager.UseTexture(missing);
    EXPECT_EQ(fixture.device.BoundTexture(0), nullptr);
}

} // namespace
