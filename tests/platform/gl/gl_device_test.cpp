/*
 * Draws small scenes through the OpenGL render device on an offscreen target of 64 x 64 pixels and
 * checks what can be read back. The first tests check single features by a few pixels: texel
 * formats, texture stages, blending, depth, lighting, state blocks and mip levels. The later ones
 * draw a scene twice, once call by call after a clear of the colour alone, and once as a kept
 * frame after a clear of colour and depth together, which the device may batch, reorder or draw in
 * part. Both must show the same bytes, while the frame counts prove that work was saved.
 */
#include "platform/gl/gl_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "client3d/device/texel_formats.h"
#include "platform/gl/gl_fixture.h"

namespace {

constexpr DeviceColor kRed = 0xFFFF0000;

/// Each channel within the 5 or 6 bits that the back buffer keeps.
::testing::AssertionResult Near(std::uint32_t seen, std::uint32_t wanted)
{
    // The shifts leave out the top byte, so alpha is not compared and wanted colours may be
    // written with or without it.
    for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>(seen >> shift & 255);
        const int b = static_cast<int>(wanted >> shift & 255);
        // A channel of 5 bits has steps of about 8 in 255, so an exact result can come back
        // several units off: 0x80 is stored as level 16 of 31 and read as about 0x84. Ten allows
        // for that and still tells neighbouring wanted values such as 0x20 and 0x40 apart.
        if (std::abs(a - b) > 10)
            return ::testing::AssertionFailure() << std::hex << "saw 0x" << seen << ", wanted 0x" << wanted;
    }
    return ::testing::AssertionSuccess();
}

struct PixelWanted {
    int x;
    int y;
    std::uint32_t colour;
};

/// Each of the pixels near the colour wanted there.
void ExpectPixels(RenderDevice& device, std::initializer_list<PixelWanted> wanted)
{
    for (const PixelWanted& pixel : wanted)
        EXPECT_TRUE(Near(PixelAt(device, pixel.x, pixel.y), pixel.colour)) << "at " << pixel.x << ", " << pixel.y;
}

// Red and green in the upper row, blue and white in the lower, so that a picture turned over or
// with its channels swapped shows at once. It has entries for x and y of 0 and 1 only and must be
// used for 2 x 2 textures.
std::uint32_t FourColours(int x, int y)
{
    constexpr std::uint32_t kCorners[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    return kCorners[y * 2 + x];
}

TEST_F(OffscreenGl, EachTexelFormatLandsTheRightWayUp)
{
    // The four colours hold only empty and full channels, which each of these formats keeps
    // without loss, so one set of expectations serves them all.
    for (const PixelFormat format :
         {PixelFormat::Rgb565, PixelFormat::Argb1555, PixelFormat::Argb4444, PixelFormat::Argb8888}) {
        SCOPED_TRACE(static_cast<int>(format));
        const auto texture = MakeTexture(*device, {2, 2}, format, FourColours);
        device->Clear({}, kClearTarget | kClearDepth, 0, 1.0F);
        device->SetTexture(0, texture.get());
        DrawScreenQuad(*device, Rect::At({}, kTarget));
        // Each texel covers 32 x 32 pixels of the target. The pixels read are the middles of those
        // squares, well away from the seams between them.
        EXPECT_TRUE(Near(PixelAt(*device, 16, 16), 0xFF0000));
        EXPECT_TRUE(Near(PixelAt(*device, 48, 16), 0x00FF00));
        EXPECT_TRUE(Near(PixelAt(*device, 16, 48), 0x0000FF));
        EXPECT_TRUE(Near(PixelAt(*device, 48, 48), 0xFFFFFF));
        device->SetTexture(0, nullptr);
    }
}

TEST_F(OffscreenGl, TextureStagesCombineLikeTheFixedStages)
{
    // The wanted values follow from treating 0xFF as 1. Texture times factor is 0x40 x 0x80 /
    // 0xFF, about 0x20; the 2x and 4x operations double that to 0x40 and 0x80. Adding texture and
    // vertex colour gives 0x60, and a disabled stage passes the vertex colour 0x20 through.
    struct Case {
        TextureOp op;
        TextureArg first;
        TextureArg second;
        std::uint32_t wanted;
    };
    // Texture 0x40, vertex colour 0x20, factor 0x80 in each channel.
    const Case cases[] = {
        {TextureOp::SelectArg1, TextureArg::Texture, TextureArg::Diffuse, 0x404040},
        {TextureOp::SelectArg2, TextureArg::Texture, TextureArg::Diffuse, 0x202020},
        {TextureOp::SelectArg1, TextureArg::Factor, TextureArg::Diffuse, 0x808080},
        {TextureOp::Modulate, TextureArg::Texture, TextureArg::Factor, 0x202020},
        {TextureOp::Modulate2x, TextureArg::Texture, TextureArg::Factor, 0x404040},
        {TextureOp::Modulate4x, TextureArg::Texture, TextureArg::Factor, 0x808080},
        {TextureOp::Add, TextureArg::Texture, TextureArg::Diffuse, 0x606060},
        {TextureOp::Disable, TextureArg::Texture, TextureArg::Factor, 0x202020},
    };
    const auto texture = MakeTexture(*device, {1, 1}, PixelFormat::Argb8888, [](int, int) { return 0xFF404040U; });
    device->SetTexture(0, texture.get());
    device->SetRenderState(RenderState::TextureFactor, 0xFF808080);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.op));
        device->SetTextureStageState(0, StageState::ColorOp, static_cast<std::uint32_t>(c.op));
        device->SetTextureStageState(0, StageState::ColorArg1, static_cast<std::uint32_t>(c.first));
        device->SetTextureStageState(0, StageState::ColorArg2, static_cast<std::uint32_t>(c.second));
        // Nothing is cleared between the cases. Each quad covers the whole target at the same
        // depth as the one before, so the loop relies on equal depths passing the depth test.
        DrawScreenQuad(*device, Rect::At({}, kTarget), 0xFF202020);
        EXPECT_TRUE(Near(PixelAt(*device, 32, 32), c.wanted));
    }

    // Stage 1 works on what stage 0 gave.
    device->SetTextureStageState(0, StageState::ColorOp, static_cast<std::uint32_t>(TextureOp::SelectArg1));
    device->SetTextureStageState(0, StageState::ColorArg1, static_cast<std::uint32_t>(TextureArg::Texture));
    // Stage 0 hands on the texture's 0x40, and stage 1 makes 2 x 0x40 x 0x80 / 0xFF = 0x40 of it.
    // Had stage 1 started from the vertex colour 0x20 instead, the result would be 0x20.
    device->SetTextureStageState(1, StageState::ColorOp, static_cast<std::uint32_t>(TextureOp::Modulate2x));
    device->SetTextureStageState(1, StageState::ColorArg1, static_cast<std::uint32_t>(TextureArg::Current));
    device->SetTextureStageState(1, StageState::ColorArg2, static_cast<std::uint32_t>(TextureArg::Factor));
    DrawScreenQuad(*device, Rect::At({}, kTarget), 0xFF202020);
    EXPECT_TRUE(Near(PixelAt(*device, 32, 32), 0x404040));
}

TEST_F(OffscreenGl, AStateSetWhileAnotherSetupDrewReachesTheFirstWhenItDrawsAgain)
{
    device->Clear({}, kClearTarget | kClearDepth, 0, 1.0F);
    // The colour comes from the factor alone, with and without a texture, so both programs show
    // the same value and a stale factor in either is seen directly.
    device->SetTextureStageState(0, StageState::ColorOp, static_cast<std::uint32_t>(TextureOp::SelectArg1));
    device->SetTextureStageState(0, StageState::ColorArg1, static_cast<std::uint32_t>(TextureArg::Factor));
    device->SetTextureStageState(0, StageState::AlphaArg1, static_cast<std::uint32_t>(TextureArg::Diffuse));
    device->SetRenderState(RenderState::TextureFactor, 0xFF808080);
    DrawScreenQuad(*device, {0, 0, 32, 64});
    // A bound texture draws with another program; the factor changes while that one draws, and only the
    // texture's going brings the first back.
    const auto texture = MakeTexture(*device, {1, 1}, PixelFormat::Argb8888, [](int, int) { return 0xFFFFFFFFU; });
    device->SetTexture(0, texture.get());
    device->SetRenderState(RenderState::TextureFactor, 0xFF404040);
    DrawScreenQuad(*device, {32, 0, 64, 64});
    device->SetTexture(0, nullptr);
    // The first program last drew with the factor 0x80. Nothing sets the factor again after the
    // switch back, so the left half turns 0x40 only if the device remembers that this program
    // missed the change.
    DrawScreenQuad(*device, {0, 0, 32, 64});
    EXPECT_TRUE(Near(PixelAt(*device, 16, 32), 0x404040));
    EXPECT_TRUE(Near(PixelAt(*device, 48, 32), 0x404040));
}

TEST_F(OffscreenGl, BlendingAlphaTestDepthAndCulling)
{
    device->Clear({}, kClearTarget | kClearDepth, 0, 1.0F);
    // No texture: the vertex colour is drawn.
    device->SetTextureStageState(0, StageState::ColorOp, static_cast<std::uint32_t>(TextureOp::SelectArg1));
    device->SetTextureStageState(0, StageState::ColorArg1, static_cast<std::uint32_t>(TextureArg::Diffuse));
    device->SetTextureStageState(0, StageState::AlphaArg1, static_cast<std::uint32_t>(TextureArg::Diffuse));
    // This red at depth 0.5 is what the following quads are judged against: those at 0.1 lie in
    // front of it and the one at 0.8 behind, and a quad that is rejected leaves red showing.
    DrawScreenQuad(*device, Rect::At({}, kTarget), kRed, 0.5F);

    DrawScreenQuad(*device, {0, 0, 16, 16}, 0xFFFFFFFF, 0.8F);
    EXPECT_TRUE(Near(PixelAt(*device, 8, 8), 0xFF0000)) << "behind what is there";

    device->SetRenderState(RenderState::AlphaTestEnable, 1);
    device->SetRenderState(RenderState::AlphaFunc, static_cast<std::uint32_t>(CompareFunc::Greater));
    // The two quads have alpha 0x80 and 0x81, on either side of the border, so a comparison that
    // also accepted equal values would turn the first one green.
    device->SetRenderState(RenderState::AlphaRef, 0x80);
    DrawScreenQuad(*device, {16, 0, 32, 16}, 0x8000FF00, 0.1F);
    DrawScreenQuad(*device, {32, 0, 48, 16}, 0x8100FF00, 0.1F);
    EXPECT_TRUE(Near(PixelAt(*device, 24, 8), 0xFF0000)) << "alpha 0x80 is not greater than 0x80";
    EXPECT_TRUE(Near(PixelAt(*device, 40, 8), 0x00FF00));
    device->SetRenderState(RenderState::AlphaTestEnable, 0);

    device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    device->SetRenderState(RenderState::SourceBlend, static_cast<std::uint32_t>(BlendFactor::SourceAlpha));
    device->SetRenderState(RenderState::DestBlend, static_cast<std::uint32_t>(BlendFactor::InvSourceAlpha));
    // Alpha 0x80 is 128/255, about 0.502. Blue arrives as 255 x 0.502 = 0x80 and the red beneath
    // keeps 255 x 0.498 = 0x7F.
    DrawScreenQuad(*device, {0, 16, 16, 32}, 0x800000FF, 0.1F);
    EXPECT_TRUE(Near(PixelAt(*device, 8, 24), 0x7F0080));
    device->SetRenderState(RenderState::AlphaBlendEnable, 0);

    // The quads go round clockwise on the screen, which the default culling keeps.
    device->SetRenderState(RenderState::CullMode, static_cast<std::uint32_t>(CullMode::Clockwise));
    // The mode names the winding that is dropped. The quad is in front of the red at depth 0.1, so
    // red can remain here only because of the culling.
    DrawScreenQuad(*device, {16, 16, 32, 32}, 0xFF00FF00, 0.1F);
    EXPECT_TRUE(Near(PixelAt(*device, 24, 24), 0xFF0000));
}

TEST_F(OffscreenGl, TransformedVerticesAndTheLightLandWhereTheMatricesSay)
{
    device->Clear({}, kClearTarget | kClearDepth, 0, 1.0F);
    device->SetRenderState(RenderState::CullMode, static_cast<std::uint32_t>(CullMode::None));
    // The view is as many units wide and high as the target has pixels, with the origin in the
    // middle: a point x, y lands on column 32 + x and row 32 - y. The quad from 0, 0 to 32, 32
    // thus covers columns 32 to 64 and rows 0 to 32.
    device->SetTransform(TransformKind::Projection, Matrix4::Orthographic(64.0F, 64.0F, 0.0F, 10.0F));
    // y points up: the upper right quarter of the target.
    const ColoredVertex quad[] = {{0, 0, 1, 0xFF00FF00, 0, 0},
                                  {32, 0, 1, 0xFF00FF00, 0, 0},
                                  {32, 32, 1, 0xFF00FF00, 0, 0},
                                  {0, 32, 1, 0xFF00FF00, 0, 0}};
    device->Draw(Primitive::TriangleFan, std::span<const ColoredVertex>(quad));
    EXPECT_TRUE(Near(PixelAt(*device, 48, 16), 0x00FF00));
    EXPECT_TRUE(Near(PixelAt(*device, 16, 48), 0x000000));

    // Facing the viewer, lit from in front at half strength.
    DirectionalLight light;
    // The light travels along +z and the normals point along -z, straight at it, so the diffuse
    // light counts in full and the result is the light's 0.5 times the material.
    light.direction[2] = 1.0F;
    light.diffuse[0] = light.diffuse[1] = light.diffuse[2] = 0.5F;
    Material material;
    // With green, blue and the ambient colour at zero, the diffuse red is all that can show: 0.5
    // of 255 is 0x80.
    material.diffuse[1] = material.diffuse[2] = 0.0F;
    material.ambient[0] = material.ambient[1] = material.ambient[2] = 0.0F;
    device->SetLight(light);
    device->EnableLight(true);
    device->SetMaterial(material);
    const LitVertex lit[] = {{-32, -32, 1, 0, 0, -1, 0, 0},
                             {0, -32, 1, 0, 0, -1, 0, 0},
                             {0, 0, 1, 0, 0, -1, 0, 0},
                             {-32, 0, 1, 0, 0, -1, 0, 0}};
    device->Draw(Primitive::TriangleFan, std::span<const LitVertex>(lit));
    EXPECT_TRUE(Near(PixelAt(*device, 16, 48), 0x800000));
    device->SetRenderState(RenderState::Lighting, 0);
    // The same vertices again, at the same depth. Without lighting neither the light nor the
    // material may colour them, so the quad turns from dark red to white.
    device->Draw(Primitive::TriangleFan, std::span<const LitVertex>(lit));
    EXPECT_TRUE(Near(PixelAt(*device, 16, 48), 0xFFFFFF)) << "unlit, a vertex without colour is white";

    // In perspective, 5 units ahead, a square of 2 units fills a fifth of a view of 90 degrees.
    device->Clear({}, kClearTarget | kClearDepth, 0, 1.0F);
    device->SetTransform(TransformKind::View, Matrix4::LookAt({0, 0, 0}, {0, 0, 1}, {0, 1, 0}));
    device->SetTransform(TransformKind::Projection, Matrix4::Perspective(std::numbers::pi_v<float> / 2, 1, 1, 100));
    const ColoredVertex ahead[] = {{-1, -1, 5, 0xFF0000FF, 0, 0},
                                   {1, -1, 5, 0xFF0000FF, 0, 0},
                                   {1, 1, 5, 0xFF0000FF, 0, 0},
                                   {-1, 1, 5, 0xFF0000FF, 0, 0}};
    device->Draw(Primitive::TriangleFan, std::span<const ColoredVertex>(ahead));
    EXPECT_TRUE(Near(PixelAt(*device, 32, 32), 0x0000FF));
    // At 5 units ahead the view reaches 5 units to each side, so the square's edge at 1 unit lies
    // 32 / 5 = 6.4 pixels from the centre. It covers about 25.6 to 38.4 in both directions: 37, 27
    // is just inside and 40, 24 just outside.
    EXPECT_TRUE(Near(PixelAt(*device, 37, 27), 0x0000FF));
    EXPECT_TRUE(Near(PixelAt(*device, 40, 24), 0x000000));
}

/// Red at half strength from in front, with a blue highlight, on a material that takes no ambient light.
void SetRedLightWithBlueHighlight(RenderDevice& device)
{
    // Sets only the light and the material. The callers switch the light and the highlight on
    // themselves, and with the highlight off the same setting gives plain red at half strength.
    DirectionalLight light;
    light.diffuse[0] = 0.5F;
    light.diffuse[1] = light.diffuse[2] = 0.0F;
    light.specular[2] = 1.0F;
    Material material;
    material.ambient[0] = material.ambient[1] = material.ambient[2] = 0.0F;
    material.specular[2] = 1.0F;
    // A power of 1 makes the highlight broad, so it falls off slowly over the target instead of
    // being a small spot that a single pixel could miss.
    material.power = 1.0F;
    device.SetLight(light);
    device.SetMaterial(material);
}

TEST_F(OffscreenGl, EachKindOfVertexIsPlacedAndLitAsItsKindSaysWhateverKindDrewBefore)
{
    device->Clear({}, kClearTarget | kClearDepth, 0, 1.0F);
    device->SetRenderState(RenderState::CullMode, static_cast<std::uint32_t>(CullMode::None));
    device->SetTransform(TransformKind::Projection, Matrix4::Orthographic(64.0F, 64.0F, 0.0F, 10.0F));
    SetRedLightWithBlueHighlight(*device);
    device->EnableLight(true);
    device->SetRenderState(RenderState::SpecularEnable, 1);
    device->SetRenderState(RenderState::NormalizeNormals, 1);
    // A lit quad of 32 x 32 units from its lower left corner, which fills one quarter of the
    // target.
    const auto litQuad = [&](float left, float bottom) {
        const LitVertex lit[] = {{left, bottom, 1, 0, 0, -1, 0, 0},
                                 {left + 32, bottom, 1, 0, 0, -1, 0, 0},
                                 {left + 32, bottom + 32, 1, 0, 0, -1, 0, 0},
                                 {left, bottom + 32, 1, 0, 0, -1, 0, 0}};
        device->Draw(Primitive::TriangleFan, std::span<const LitVertex>(lit));
    };
    // The same stages draw every kind in turns; each kind's placing and colour stay its own.
    litQuad(-32, -32);
    // The order is lit, screen, coloured, lit, one quarter each. Matrices or lighting left over
    // from one kind would move or tint the next, and the second lit quad shows that the lighting
    // comes back after kinds that do not use it.
    DrawScreenQuad(*device, {32, 32, 64, 64}, 0xFF00FF00);
    const ColoredVertex quad[] = {{0, 0, 1, 0xFF0000FF, 0, 0},
                                  {32, 0, 1, 0xFF0000FF, 0, 0},
                                  {32, 32, 1, 0xFF0000FF, 0, 0},
                                  {0, 32, 1, 0xFF0000FF, 0, 0}};
    device->Draw(Primitive::TriangleFan, std::span<const ColoredVertex>(quad));
    litQuad(-32, 0);
    EXPECT_TRUE(Near(PixelAt(*device, 48, 48), 0x00FF00));
    EXPECT_TRUE(Near(PixelAt(*device, 48, 16), 0x0000FF));
    // The highlight is strongest at the corner that the eye looks straight at, the centre of the target.
    for (const auto& [x, y] : {std::pair{30, 33}, std::pair{30, 30}}) {
        // Row 33 belongs to the first lit quad and row 30 to the last one, on either side of the
        // middle. Red and green are compared apart from blue, because blue holds only the
        // highlight, which is checked as a range.
        const std::uint32_t pixel = PixelAt(*device, x, y);
        EXPECT_TRUE(Near(pixel & 0xFFFF00, 0x800000)) << x << ", " << y;
        EXPECT_GT(pixel & 0xFF, 0xF0U) << x << ", " << y;
    }
    const std::uint32_t farCorner = PixelAt(*device, 1, 62);
    EXPECT_TRUE(Near(farCorner & 0xFFFF00, 0x800000));
    EXPECT_LT(farCorner & 0xFF, 0xD0U) << "the highlight fades away from the centre";

    // A normal twice as long lights twice as strongly, unless normals are made of length 1 first.
    device->SetRenderState(RenderState::SpecularEnable, 0);
    // With normals of length 2 the light of 0.5 counts twice and reaches 1, full red. Made of
    // length 1 first, the same normals give 0x80.
    const LitVertex twice[] = {{-32, -32, 1, 0, 0, -2, 0, 0},
                               {0, -32, 1, 0, 0, -2, 0, 0},
                               {0, 0, 1, 0, 0, -2, 0, 0},
                               {-32, 0, 1, 0, 0, -2, 0, 0}};
    for (const auto& [normalize, red] : {std::pair{1U, 0x800000U}, std::pair{0U, 0xFF0000U}}) {
        device->SetRenderState(RenderState::NormalizeNormals, normalize);
        // Both rounds draw the same quad, so the target is cleared to keep one round's colour from
        // standing in for the other's.
        device->Clear({}, kClearTarget | kClearDepth, 0, 1.0F);
        device->Draw(Primitive::TriangleFan, std::span<const LitVertex>(twice));
        EXPECT_TRUE(Near(PixelAt(*device, 16, 48), red)) << "normalized " << normalize;
    }
}

TEST_F(OffscreenGl, StateBlocksClearRectanglesAndTheBackBuffer)
{
    device->SetTextureStageState(0, StageState::ColorArg1, static_cast<std::uint32_t>(TextureArg::Factor));
    // Between the begin and the end, state calls go into the block and leave the device as it is.
    // The first argument was set before the block began and is not part of it.
    device->BeginStateBlock();
    device->SetRenderState(RenderState::TextureFactor, 0xFF00FF00);
    device->SetTextureStageState(0, StageState::ColorOp, static_cast<std::uint32_t>(TextureOp::SelectArg1));
    const StateBlockId block = device->EndStateBlock();
    DrawScreenQuad(*device, Rect::At({}, kTarget), 0xFF0000FF);
    EXPECT_TRUE(Near(PixelAt(*device, 32, 32), 0x0000FF)) << "recording changes nothing";
    // The block brings the factor and the operation that selects the first argument. Together with
    // the argument already set outside it, they replace the quad's blue by the factor's green.
    device->ApplyStateBlock(block);
    DrawScreenQuad(*device, Rect::At({}, kTarget), 0xFF0000FF);
    EXPECT_TRUE(Near(PixelAt(*device, 32, 32), 0x00FF00));

    const Rect corner{0, 0, 8, 8};
    // With a rectangle given, the clear must keep to it: 4, 4 lies inside and turns red, 12, 12
    // outside stays green.
    device->Clear(std::span(&corner, 1), kClearTarget, kRed, 1.0F);
    EXPECT_TRUE(Near(PixelAt(*device, 4, 4), 0xFF0000));
    EXPECT_TRUE(Near(PixelAt(*device, 12, 12), 0x00FF00));

    const LockedPixels frame = device->LockBackBuffer();
    // The pitch counts bytes and the pixels have two, so pitch / 2 is one row in pixels and the
    // index means row 20, column 30. 0x001F sets the five blue bits of a 565 pixel.
    static_cast<std::uint16_t*>(frame.bits)[frame.pitch / 2 * 20 + 30] = 0x001F;
    device->UnlockBackBuffer();
    EXPECT_TRUE(Near(PixelAt(*device, 30, 20), 0x0000FF));
    // The neighbour shows that writing the locked pixels back changes one pixel and keeps the rest
    // of what was drawn.
    EXPECT_TRUE(Near(PixelAt(*device, 31, 20), 0x00FF00));
}

TEST_F(OffscreenGl, MipMapsAreMadeAgainAfterAChangeAndTheFirstLevelCanBeSkipped)
{
    auto texture = device->CreateTexture({64, 64}, PixelFormat::Argb8888, true);
    // From 64 down to 1 by halves: 64, 32, 16, 8, 4, 2, 1.
    ASSERT_EQ(texture->GetMipLevels(), 7);
    // Fills the texture with a chequer of single texels, told apart by whether column and row add
    // up to an even number. The same colour given twice makes it plain.
    const auto fill = [&](std::uint32_t even, std::uint32_t odd) {
        const LockedPixels texels = texture->Lock();
        auto* at = static_cast<std::uint32_t*>(texels.bits);
        for (int i = 0; i < 64 * 64; ++i)
            at[i] = (i % 2 + i / 64 % 2) % 2 == 0 ? even : odd;
        texture->Unlock();
    };
    fill(0xFF000000, 0xFFFFFFFF);
    device->SetTexture(0, texture.get());
    device->SetTextureStageState(0, StageState::MipFilter, static_cast<std::uint32_t>(TextureFilter::Point));
    // 64 texels over 8 pixels shrink by 8, which asks for level 3, of 8 x 8 texels. Each of its
    // texels averages as many black as white ones and is mid grey, while level 0 would give pure
    // black or white.
    DrawScreenQuad(*device, {0, 0, 8, 8});
    EXPECT_TRUE(Near(PixelAt(*device, 4, 4), 0x808080)) << "the 8 x 8 level is the checks' grey";

    // Only the first level is written. Black shows here only if the smaller levels are made again
    // from it; kept from before, level 3 would still be grey.
    fill(0xFF000000, 0xFF000000);
    DrawScreenQuad(*device, {0, 0, 8, 8});
    EXPECT_TRUE(Near(PixelAt(*device, 4, 4), 0x000000));

    fill(0xFFFF0000, 0xFFFF0000);
    // Drawn at its own size the texture would use level 0, which is now left out, so a level half
    // as large is stretched over the target. All levels are red, so the check is that the texture
    // still draws at all.
    texture->SetFirstMipLevel(1);
    DrawScreenQuad(*device, Rect::At({}, kTarget));
    EXPECT_TRUE(Near(PixelAt(*device, 32, 32), 0xFF0000));
    device->SetTexture(0, nullptr);
}

TEST_F(OffscreenGl, ATextureThatGoesWhileBoundIsNoLongerDrawn)
{
    auto texture = MakeTexture(*device, {1, 1}, PixelFormat::Rgb565, [](int, int) { return 0xFF00FF00U; });
    device->SetTexture(0, texture.get());
    // The device still has the texture set when it is destroyed. The next draw must behave as if
    // none were set and show the vertex blue, not the texture's green.
    texture.reset();
    DrawScreenQuad(*device, Rect::At({}, kTarget), 0xFF0000FF);
    EXPECT_TRUE(Near(PixelAt(*device, 32, 32), 0x0000FF));
}

/// A frame that begins by clearing everything and repeats the last one but for a few changes draws only those
/// again: what it shows must be what drawing it whole would show, whatever changed.
TEST_F(OffscreenGl, AFrameLikeTheLastShowsWhatDrawingItWholeWould)
{
    constexpr std::uint32_t kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;
    constexpr int kSide = 32; // Stretched twice over the target.
    // A copy of what the texture holds, from which the expected frames are computed without asking
    // the device.
    std::vector<std::uint32_t> texels(kSide * kSide);
    for (int i = 0; i < kSide * kSide; ++i)
        texels[static_cast<std::size_t>(i)] = (i % kSide + i / kSide) % 2 == 0 ? kGreen : kBlue;
    auto background = device->CreateTexture({kSide, kSide}, PixelFormat::Argb8888, false);
    // Writes all texels on each call but changes only those inside the area. With `onlyThere` the
    // device is told of that area alone, so a part marked too small would leave old texels on the
    // screen.
    const auto write = [&](const Rect& area, std::uint32_t colour, bool onlyThere) {
        const LockedPixels locked = background->Lock();
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                std::uint32_t& texel = texels[static_cast<std::size_t>(y * kSide + x)];
                if (area.Contains({x, y}))
                    texel = colour;
                static_cast<std::uint32_t*>(locked.bits)[y * kSide + x] = texel;
            }
        onlyThere ? background->UnlockArea(area) : background->Unlock();
    };
    // An empty area contains no texel, so this sends the chequer as it is.
    write({}, 0, false);

    Rect square;
    std::vector<std::uint32_t> expected(static_cast<std::size_t>(kTarget.width * kTarget.height));
    // Works out the whole frame on the CPU: the square where it lies, elsewhere the texel at half
    // the pixel's coordinates, since 32 texels cover 64 pixels. It reads the current texels and
    // square and must run after a step has changed them.
    const auto expect = [&] {
        for (int y = 0; y < kTarget.height; ++y)
            for (int x = 0; x < kTarget.width; ++x)
                expected[static_cast<std::size_t>(y * kTarget.width + x)] =
                    square.Contains({x, y}) ? kRed : texels[static_cast<std::size_t>(y / 2 * kSide + x / 2)];
    };
    // The background, the square over it, and the frame shown; `between` runs after the background was drawn.
    const auto frame = [&](const std::function<void()>& between) {
        device->Clear({}, kClearTarget | kClearDepth, 0, 1.0F);
        device->SetTexture(0, background.get());
        DrawScreenQuad(*device, Rect::At({}, kTarget));
        if (between)
            between();
        device->SetTexture(0, nullptr);
        DrawScreenQuad(*device, square, kRed);
        host->PresentFrame();
    };
    const auto shows = [&](const char* what) {
        SCOPED_TRACE(what);
        // Reads the presented frame from the back buffer as 565, two bytes a pixel, by rows of
        // `pitch` bytes.
        const LockedPixels shown = device->LockBackBuffer();
        int wrong = 0;
        for (int y = 0; y < kTarget.height; ++y)
            for (int x = 0; x < kTarget.width; ++x) {
                const auto* row = static_cast<const std::uint8_t*>(shown.bits) + y * shown.pitch;
                const std::uint32_t seen =
                    UnpackTexel(ReadTexel(row + x * 2, PixelFormat::Rgb565), PixelFormat::Rgb565) & 0xFFFFFF;
                const std::uint32_t wanted = expected[static_cast<std::size_t>(y * kTarget.width + x)] & 0xFFFFFF;
                // Only the first wrong pixel is written out; the others are counted, which keeps a
                // frame that is wrong throughout from flooding the log.
                if (!Near(seen, wanted) && wrong++ == 0)
                    ADD_FAILURE() << "at " << x << ", " << y << ": " << Near(seen, wanted).message();
            }
        device->UnlockBackBuffer();
        EXPECT_EQ(wrong, 0);
    };

    // The steps build on each other: texels and square keep what earlier steps gave them, and each
    // frame is compared by the device with the one just before it.
    struct Step {
        const char* what;
        std::function<void()> change; ///< Before the frame.
        std::function<void()> between;
    };
    const Step steps[] = {
        {"the first frame",
         [&] {
             square = {4, 4, 12, 12};
         },
         {}},
        {"the same again", {}, {}},
        {"a few texels changed",
         [&] {
             // Texels 10 to 14 by 20 to 23 show as pixels 20 to 28 by 40 to 46, so a small area
             // away from the square has to be drawn again.
             write({10, 20, 14, 23}, kWhite, true);
         },
         {}},
        {"the square moved",
         [&] {
             // Two places change at once: the square's new one, and its old one, where the
             // background must come back.
             square = {40, 30, 48, 38};
         },
         {}},
        {"both, and the texture sent whole",
         [&] {
             square = {20, 50, 28, 58};
             write({0, 0, 3, 3}, kRed, false);
         },
         {}},
        // Texels written after the background was drawn show only in the next frame.
        {"texels changed while the frame was drawn",
         {},
         [&] {
             // The write happens after the background's draw, so this frame must still show the
             // old texels. The exchange puts them back for as long as `expect` computes the frame,
             // then the new ones are restored for the next step, whose own `expect` then includes
             // them.
             const std::vector<std::uint32_t> before = texels;
             write({25, 2, 30, 6}, kWhite, true);
             const std::vector<std::uint32_t> after = std::exchange(texels, before);
             expect();
             texels = after;
         }},
        {"the frame after it", {}, {}},
        {"the same once more", {}, {}},
    };
    for (const Step& step : steps) {
        if (step.change)
            step.change();
        // Computed before the frame is drawn; a step with `between` computes it once more from
        // inside the frame.
        expect();
        frame(step.between);
        shows(step.what);
    }
    device->SetTexture(0, nullptr);
}

} // namespace

namespace {

std::uint32_t HalfSeen(int x, int y)
{
    // Half transparent orange and opaque blue in turns, so blending both mixes with what is
    // beneath and replaces it within one picture.
    return (x + y) % 2 == 0 ? 0x80FF8000 : 0xFF0080FF;
}

// A negative amount makes the rectangle larger: by -6, each side moves out by 6 pixels.
Rect Shrunk(const Rect& area, int by)
{
    return {area.left + by, area.top + by, area.right - by, area.bottom - by};
}

/// Quads in a fan and in a strip as well as in lists, to the same corners.
void DrawQuadAs(RenderDevice& device, Rect area, DeviceColor color, float z, Primitive primitive)
{
    // The fan names the corners in turn round the quad, the strip goes across from the upper right
    // to the lower left. Each corner has the same texture coordinates either way, so the pictures
    // come out alike whichever form is used.
    const auto l = static_cast<float>(area.left);
    const auto t = static_cast<float>(area.top);
    const auto r = static_cast<float>(area.right);
    const auto b = static_cast<float>(area.bottom);
    if (primitive == Primitive::TriangleFan) {
        const std::array<ScreenVertex, 4> fan = {{{l, t, z, 1, color, 0, 0},
                                                  {r, t, z, 1, color, 1, 0},
                                                  {r, b, z, 1, color, 1, 1},
                                                  {l, b, z, 1, color, 0, 1}}};
        device.Draw(primitive, std::span<const ScreenVertex>(fan));
    } else if (primitive == Primitive::TriangleStrip) {
        const std::array<ScreenVertex, 4> strip = {{{l, t, z, 1, color, 0, 0},
                                                    {r, t, z, 1, color, 1, 0},
                                                    {l, b, z, 1, color, 0, 1},
                                                    {r, b, z, 1, color, 1, 1}}};
        device.Draw(primitive, std::span<const ScreenVertex>(strip));
    } else {
        DrawScreenQuad(device, area, color, z);
    }
}

} // namespace

TEST_F(OffscreenGl, PicturesDrawnFromSharedPagesShowWhatTheirOwnTexturesWould)
{
    ExpectPagedPicturesAsDrawnFromTheirOwnTextures(*host);
}

TEST_F(OffscreenGl, APagedPictureWrittenAgainInPartShowsWhatItsOwnTextureWould)
{
    auto* gl = dynamic_cast<GlRenderDevice*>(device);
    ASSERT_NE(gl, nullptr);
    // Multiplying a mix of x and y by a large odd number scatters the colours, so neighbouring
    // texels differ and a picture read one texel off, or from its neighbour in the page, does not
    // pass by chance.
    const auto speckled = [](int x, int y) -> std::uint32_t {
        return 0xFF000000U | (static_cast<std::uint32_t>(x * 73 + y * 151 + x * y * 7) * 2654435761U & 0xFFFFFFU);
    };
    const auto written = [](int x, int y) -> std::uint32_t {
        return 0xFF000000U | (static_cast<std::uint32_t>(x * 31 + y * 17) * 2246822519U & 0xFFFFFFU);
    };
    device->SetRenderState(RenderState::ZEnable, 0);
    device->SetTextureStageState(0, StageState::MipFilter, static_cast<std::uint32_t>(TextureFilter::None));
    // Clamped, and without smaller levels, a picture needs nothing beyond its own texels. One that
    // repeated or used mip levels could not simply be read out of a page that it shares with
    // others.
    device->SetTextureStageState(0, StageState::Address, static_cast<std::uint32_t>(TextureAddress::Clamp));
    // Texels written again away from the picture's edges, in the picture that lies second in its page.
    const Rect area{5, 3, 15, 9};
    // Writes the same new texels into the texture given and names just that area on unlocking. Run
    // on the lone texture and on the paged one, it must have the same effect on the screen.
    const auto write = [&](DeviceTexture& texture) {
        const LockedPixels texels = texture.Lock();
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x)
                WriteTexel(static_cast<std::uint8_t*>(texels.bits) + y * texels.pitch +
                               x * BytesPerTexel(texels.format),
                           PackTexel(written(x, y), texels.format), texels.format);
        }
        texture.UnlockArea(area);
    };
    for (const PixelFormat format : {PixelFormat::Argb1555, PixelFormat::Argb4444, PixelFormat::Argb8888,
                                     PixelFormat::Rgb565, PixelFormat::Rgb888}) {
        SCOPED_TRACE(static_cast<int>(format));
        // Those with smaller levels keep textures of their own.
        std::array<std::unique_ptr<DeviceTexture>, 2> alone = {MakeTexture(*device, {9, 7}, format, speckled, true),
                                                               MakeTexture(*device, {20, 12}, format, speckled, true)};
        std::array<std::unique_ptr<DeviceTexture>, 2> paged = {MakeTexture(*device, {9, 7}, format, speckled),
                                                               MakeTexture(*device, {20, 12}, format, speckled)};
        // Both pictures at their own size, one texel to a pixel, in two places that do not touch,
        // so that each texel can be found in the frame.
        const auto frame = [&](const std::array<std::unique_ptr<DeviceTexture>, 2>& pictures) {
            device->Clear({}, kClearTarget | kClearDepth, 0xFF203040, 1.0F);
            device->SetTexture(0, pictures[0].get());
            DrawScreenQuad(*device, Rect::At({30, 20}, {9, 7}));
            device->SetTexture(0, pictures[1].get());
            DrawScreenQuad(*device, Rect::At({2, 3}, {20, 12}));
            device->SetTexture(0, nullptr);
            host->PresentFrame();
            return gl->ReadShownFrame();
        };
        // The pictures move into a page once drawn as they could be from one.
        frame(paged);
        // The lone textures give the picture to compare with. The frame of paged pictures before
        // it was there to let them move into their page.
        const std::vector<std::uint8_t> before = frame(alone);
        EXPECT_EQ(frame(paged), before);
        // One draw for two textures is possible only if both are read from the same page, so this
        // proves that the paged way was the one compared.
        EXPECT_EQ(gl->GetLastFrameCounts().draws, 1);
        write(*alone[1]);
        write(*paged[1]);
        const std::vector<std::uint8_t> after = frame(alone);
        // Makes sure that the new texels are visible at all; otherwise the comparison after it
        // would prove nothing.
        EXPECT_NE(after, before);
        EXPECT_EQ(frame(paged), after);
        // Still a single draw: writing to a picture must not drive it out of its page.
        EXPECT_EQ(gl->GetLastFrameCounts().draws, 1);
    }
}

TEST_F(OffscreenGl, ATextureLeavingAPageThatShrinksLeavesTheOtherUnitsPicturesAlone)
{
    auto* gl = dynamic_cast<GlRenderDevice*>(device);
    ASSERT_NE(gl, nullptr);
    const auto stage = [&](StageState state, TextureFilter filter) {
        device->SetTextureStageState(0, state, static_cast<std::uint32_t>(filter));
    };
    const auto green = [](int, int) -> std::uint32_t { return 0xFF00FF00; };
    const auto blue = [](int, int) -> std::uint32_t { return 0xFF0000FF; };
    // A wide picture fills the page's first shelf; a large one lies below it, so the page's storage shrinks when
    // the large one goes.
    const auto wide = MakeTexture(*device, {2048, 16}, PixelFormat::Argb8888, green);
    auto large = MakeTexture(*device, {256, 256}, PixelFormat::Argb8888, blue);
    const auto own = MakeTexture(*device, {2, 2}, PixelFormat::Argb8888, FourColours);
    device->Clear({}, kClearTarget | kClearDepth, 0, 1.0F);
    // Drawing each picture once and presenting the frame is what brings the two into a page before
    // the large one is destroyed.
    for (DeviceTexture* paged : {wide.get(), large.get()}) {
        device->SetTexture(0, paged);
        DrawScreenQuad(*device, {0, 0, 8, 8});
    }
    host->PresentFrame();

    // The filtered texture goes out from its own storage, call by call.
    const auto drawOwn = [&] {
        // Clearing the colour alone makes the device draw the calls as they come, from the
        // texture's own storage and with linear filtering, which is what the shrinking page could
        // disturb.
        device->Clear({}, kClearTarget, 0, 1.0F);
        stage(StageState::MinFilter, TextureFilter::Linear);
        stage(StageState::MagFilter, TextureFilter::Linear);
        device->SetTexture(0, own.get());
        DrawScreenQuad(*device, Rect::At({}, kTarget));
        host->PresentFrame();
        return gl->ReadShownFrame();
    };
    const std::vector<std::uint8_t> before = drawOwn();
    // The page gives up storage here, between two drawings of the same frame. Should the texture
    // of the unit be changed on the way and not be put back, the second frame would differ from
    // the first.
    large.reset();
    EXPECT_TRUE(drawOwn() == before);
    device->SetTexture(0, nullptr);
    stage(StageState::MinFilter, TextureFilter::Point);
    stage(StageState::MagFilter, TextureFilter::Point);
}

/// What `scene`, which draws a frame on a dark target and shows it, shows when its calls are drawn as they come:
/// after a clear of the colour alone a frame is not kept.
std::vector<std::uint8_t> ShownCallByCall(FrameHost& host, GlRenderDevice& gl, const std::function<void()>& scene)
{
    // Presenting first ends whatever was begun before, so nothing of it reaches the scene. Depth
    // is cleared by a call of its own, because together with the colour it would start a kept
    // frame. The scene must present its frame itself, as the read that follows returns the frame
    // shown.
    host.PresentFrame();
    gl.Clear({}, kClearTarget, 0xFF101010, 1.0F);
    gl.Clear({}, kClearDepth, 0, 1.0F);
    scene();
    return gl.ReadShownFrame();
}

TEST_F(OffscreenGl, AFrameDrawnInBatchesShowsWhatDrawingItCallByCallWould)
{
    auto* gl = dynamic_cast<GlRenderDevice*>(device);
    ASSERT_NE(gl, nullptr);
    const auto texture = MakeTexture(*device, {2, 2}, PixelFormat::Argb8888, FourColours);
    const auto halfSeen = MakeTexture(*device, {2, 2}, PixelFormat::Argb8888, HalfSeen);
    const auto set = [&](RenderState state, auto value) {
        device->SetRenderState(state, static_cast<std::uint32_t>(value));
    };
    // Depth laid without colour, pictures blended over the frame without a depth test, and now and then a quad
    // that is hidden where the depth was laid before it, so that some draws must keep their order.
    const auto scene = [&] {
        for (int i = 0; i < 24; ++i) {
            // The places wander over the target and stay inside it, as 47 + 16 is 63. They overlap
            // in changing ways, so some draws could be joined freely and others depend on what
            // came before.
            const Rect place = Rect::At({i * 7 % 48, i * 11 % 48}, {16, 16});
            set(RenderState::AlphaBlendEnable, 1);
            set(RenderState::SourceBlend, BlendFactor::Zero);
            set(RenderState::DestBlend, BlendFactor::One);
            set(RenderState::ZEnable, 1);
            set(RenderState::ZWriteEnable, 1);
            device->SetTexture(0, nullptr);
            // Nothing of the source and all of the target: the colour stays, but depth 0.3 is laid
            // in the middle 8 x 8 pixels of the place.
            DrawScreenQuad(*device, Shrunk(place, 4), 0xFFFFFFFF, 0.3F);

            set(RenderState::ZEnable, 0);
            set(RenderState::SourceBlend, BlendFactor::SourceAlpha);
            set(RenderState::DestBlend, BlendFactor::InvSourceAlpha);
            device->SetTexture(0, i % 3 == 0 ? halfSeen.get() : texture.get());
            // Textures and forms both change with i % 3, so batching has to join strips, fans and
            // lists, and pictures from two textures.
            DrawQuadAs(*device, place, 0xFFFFFFFF, 0.5F, static_cast<Primitive>(i % 3));
            if (i % 4 == 3) {
                set(RenderState::ZEnable, 1);
                set(RenderState::ZWriteEnable, 0);
                set(RenderState::AlphaBlendEnable, 0);
                device->SetTexture(0, nullptr);
                // Six pixels larger than the place on each side and at depth 0.5, this quad is
                // hidden wherever 0.3 was laid by this round or an earlier one. Drawn before those
                // depths it would cover them, so its order counts.
                DrawScreenQuad(*device, Shrunk(place, -6), i % 8 == 3 ? kRed : 0xFF00FF00, 0.5F);
            }
        }
        host->PresentFrame();
    };
    const std::vector<std::uint8_t> inOrder = ShownCallByCall(*host, *gl, scene);
    const GlFrameCounts callByCall = gl->GetLastFrameCounts();

    device->Clear({}, kClearTarget | kClearDepth, 0xFF101010, 1.0F);
    scene();
    const std::vector<std::uint8_t> batched = gl->ReadShownFrame();
    const GlFrameCounts kept = gl->GetLastFrameCounts();

    EXPECT_EQ(batched, inOrder);
    // Each of the 24 rounds draws its depth and its picture, and 3, 7, 11, 15, 19 and 23 draw the
    // extra quad: 54 draws, one for each call.
    EXPECT_EQ(callByCall.draws, 24 * 2 + 6);
    // At most 27 draws for 54 calls. The limits leave room for other ways of joining as long as at
    // least half of the draws are saved.
    EXPECT_LE(kept.draws, callByCall.draws / 2);
    EXPECT_LT(kept.programSwitches, callByCall.programSwitches / 2);
    // The vertices and the indices of the whole frame, once, and where its pictures lie in their page.
    EXPECT_LE(kept.uploads, 3);
    // Something did show.
    EXPECT_NE(std::count(batched.begin(), batched.end(), std::uint8_t{0x10}), static_cast<long>(batched.size()));
}

/// Transparent round the edges and in a cross through the middle, by one bit of alpha.
std::uint32_t Holed(int x, int y)
{
    // The clear texels are white beneath their zero alpha, so any that the alpha test lets through
    // would stand out. The opaque ones carry their column in red and their row in blue, up to 7 x
    // 32 = 224, which shows a shifted picture.
    const bool clear = x == 0 || y == 0 || x == 7 || y == 7 || x == 3 || y == 4;
    return clear ? 0x00FFFFFFU
                 : 0xFF000000U | static_cast<std::uint32_t>(x * 32) << 16 | static_cast<std::uint32_t>(y * 32);
}

/// What follows the pictures in their frame.
enum class AfterPictures : std::uint8_t {
    Nothing,
    DepthTest,         ///< A quad that tests the depth.
    ReadBackDepthTest, ///< The frame read back, which draws it so far, then the quad that tests the depth.
};

/// Pictures painted over each other with their clear texels left out by the alpha test, unblended and without a
/// depth test, over depth laid before them, and what `after` says.
void DrawPicturesOverEachOther(RenderDevice& device, DeviceTexture* a, DeviceTexture* b, AfterPictures after)
{
    const auto set = [&](RenderState state, auto value) {
        device.SetRenderState(state, static_cast<std::uint32_t>(value));
    };
    set(RenderState::AlphaBlendEnable, 1);
    set(RenderState::SourceBlend, BlendFactor::Zero);
    set(RenderState::DestBlend, BlendFactor::One);
    set(RenderState::ZEnable, 1);
    set(RenderState::ZWriteEnable, 1);
    device.SetTexture(0, nullptr);
    // Depth 0.3 over the left half, with the colour kept. What tests the depth later is hidden
    // there and visible on the right, where the clear left 1.
    DrawScreenQuad(device, {0, 0, 32, 64}, 0xFFFFFFFF, 0.3F);
    set(RenderState::AlphaBlendEnable, 0);
    set(RenderState::ZEnable, 0);
    set(RenderState::AlphaTestEnable, 1);
    set(RenderState::AlphaFunc, CompareFunc::Greater);
    set(RenderState::AlphaRef, 0);
    // The places overlap, sizes vary from 16 to 20 by 17 to 20 pixels, and every third picture
    // uses the other texture, so the last picture to cover a pixel has to win across textures and
    // forms.
    for (int i = 0; i < 24; ++i) {
        device.SetTexture(0, i % 3 == 0 ? b : a);
        const Rect place = Rect::At({i * 13 % 44, i * 7 % 40}, {16 + i % 5, 20 - i % 4});
        // The depths run from 0 to 0.75 while the depth test is off. They must neither decide
        // which picture is on top nor remain in the depth buffer.
        DrawQuadAs(device, place, 0xFFFFFFFF, i % 4 * 0.25F,
                   i % 2 == 0 ? Primitive::TriangleStrip : Primitive::TriangleFan);
    }
    set(RenderState::AlphaTestEnable, 0);
    if (after == AfterPictures::ReadBackDepthTest) {
        // Locking needs the pixels of the frame so far, so the device has to draw what it has kept
        // before it knows what comes next. The quad that reads the depth comes only after that.
        device.LockBackBuffer();
        device.UnlockBackBuffer();
    }
    if (after != AfterPictures::Nothing) {
        set(RenderState::ZEnable, 1);
        set(RenderState::ZWriteEnable, 0);
        set(RenderState::ZFunc, CompareFunc::LessEqual);
        device.SetTexture(0, nullptr);
        // At depth 0.5 the quad loses against 0.3 in columns 20 to 32 and wins against 1 in
        // columns 32 to 44. Depth changed by the way the pictures were sent would move that
        // border.
        DrawScreenQuad(device, {20, 20, 44, 44}, kRed, 0.5F);
    }
}

TEST_F(OffscreenGl, PicturesPaintedOverEachOtherShowWhatDrawingThemInTurnWouldWhenSentByDepth)
{
    auto* gl = dynamic_cast<GlRenderDevice*>(device);
    ASSERT_NE(gl, nullptr);
    const auto a = MakeTexture(*device, {8, 8}, PixelFormat::Argb1555, Holed);
    const auto b = MakeTexture(*device, {8, 8}, PixelFormat::Argb8888, Holed);
    std::uint32_t frames = 0;
    for (const AfterPictures after :
         {AfterPictures::Nothing, AfterPictures::DepthTest, AfterPictures::ReadBackDepthTest}) {
        const auto scene = [&] {
            // A state that changes no pixel differs, so that no frame is the same as the last.
            device->SetRenderState(RenderState::DitherEnable, ++frames % 2);
            DrawPicturesOverEachOther(*device, a.get(), b.get(), after);
            host->PresentFrame();
        };
        const std::vector<std::uint8_t> inTurn = ShownCallByCall(*host, *gl, scene);
        // Drawn as called, the pictures go out in their own order, so this also shows that the
        // reference was not made by the way under test.
        EXPECT_EQ(gl->GetLastFrameCounts().sentByDepth, 0);
        // Kept twice: the second time the two textures share a page, and the pictures one batch.
        for (int frame = 0; frame < 2; ++frame) {
            device->Clear({}, kClearTarget | kClearDepth, 0xFF101010, 1.0F);
            scene();
            // Compared as a plain truth value, so that a failure does not print thousands of
            // bytes; the numbers tell the case and the round.
            EXPECT_TRUE(gl->ReadShownFrame() == inTurn) << static_cast<int>(after) << " " << frame;
        }
        // Sent by depth only where nothing after the pictures reads the depth that they leave: in the frame, or
        // after it is drawn before its end.
        EXPECT_EQ(gl->GetLastFrameCounts().sentByDepth, after == AfterPictures::Nothing ? 24 : 0);
    }
    // The red quad shows where the depth laid before the pictures is farther than it.
    EXPECT_TRUE(Near(PixelAt(*device, 40, 42), 0xFF0000));
}

/// A kept frame in which models move, change their vertices, their picture or their light draws only what they
/// covered and cover again: what it shows must be what drawing it call by call would.
TEST_F(OffscreenGl, AFrameWhoseModelsChangeShowsWhatDrawingItCallByCallWould)
{
    auto* gl = dynamic_cast<GlRenderDevice*>(device);
    ASSERT_NE(gl, nullptr);
    const auto texture = MakeTexture(*device, {2, 2}, PixelFormat::Argb8888, FourColours);
    const auto halfSeen = MakeTexture(*device, {2, 2}, PixelFormat::Argb8888, HalfSeen);
    struct Model {
        Vector3 at;
        float size = 6;
        DeviceTexture* picture = nullptr;
        float light = 0.5F;
        int corners = 4; ///< Placed four at a time, so that six leave lanes to fill.
    };
    std::vector<Model> models;
    // Six models of 12 x 12 units step 9 to the right and 5 up, so each overlaps its neighbours. A
    // change to one must bring back the parts of the others that lie in the same area.
    for (int i = 0; i < 6; ++i)
        models.push_back({{static_cast<float>(i * 9 - 24), static_cast<float>(i * 5 - 12), 2}});
    // The vertices stay round the origin and the matrix places them, so a move changes only the
    // matrix, while a new size changes the vertices themselves.
    const auto drawModel = [&](const Model& model) {
        device->SetTexture(0, model.picture);
        device->SetTransform(TransformKind::World, Matrix4::Translation(model.at));
        DirectionalLight light;
        light.direction[2] = 1.0F;
        light.diffuse[0] = light.diffuse[1] = light.diffuse[2] = model.light;
        device->SetLight(light);
        const float s = model.size;
        std::vector<LitVertex> lit = {{-s, -s, 0, 0, 0, -1, 0, 0},
                                      {s, -s, 0, 0, 0, -1, 1, 0},
                                      {s, s, 0, 0, 0, -1, 1, 1},
                                      {-s, s, 0, 0, 0, -1, 0, 1}};
        if (model.corners == 6) {
            // The two last corners reach furthest, to the left.
            lit.insert(lit.begin() + 3, {{0, 1.5F * s, 0, 0, 0, -1, 0.5F, 1}});
            // This corner reaches 2 x s to the left, twice as far as the first four. If the area
            // covered were worked out without the last corners, part of the old model would be
            // left on the screen after the move.
            lit.push_back({-2 * s, 0, 0, 0, 0, -1, 0, 0.5F});
        }
        device->Draw(Primitive::TriangleFan, std::span<const LitVertex>(lit));
    };
    // A picture behind the models and one over them, so that the models lie between draws that do not change.
    const auto scene = [&] {
        device->SetRenderState(RenderState::CullMode, static_cast<std::uint32_t>(CullMode::None));
        device->SetTransform(TransformKind::Projection, Matrix4::Orthographic(64.0F, 64.0F, 0.0F, 10.0F));
        device->SetTexture(0, texture.get());
        // At depth 0.9 the background lies behind the models, and the half transparent picture at
        // 0.1 in front. Redrawing a part of the frame must therefore draw all three layers in it
        // again, in their order.
        DrawScreenQuad(*device, Rect::At({}, kTarget), 0xFFFFFFFF, 0.9F);
        device->EnableLight(true);
        device->SetMaterial({});
        for (const Model& model : models)
            drawModel(model);
        device->SetRenderState(RenderState::AlphaBlendEnable, 1);
        device->SetRenderState(RenderState::SourceBlend, static_cast<std::uint32_t>(BlendFactor::SourceAlpha));
        device->SetRenderState(RenderState::DestBlend, static_cast<std::uint32_t>(BlendFactor::InvSourceAlpha));
        device->SetTexture(0, halfSeen.get());
        DrawScreenQuad(*device, {20, 20, 44, 44}, 0xFFFFFFFF, 0.1F);
        device->SetRenderState(RenderState::AlphaBlendEnable, 0);
        host->PresentFrame();
    };
    const auto kept = [&] {
        device->Clear({}, kClearTarget | kClearDepth, 0xFF101010, 1.0F);
        scene();
        return gl->ReadShownFrame();
    };
    // Differs from `kept` only in clearing colour and depth by separate calls, which turns keeping
    // off.
    const auto callByCall = [&] {
        device->Clear({}, kClearTarget, 0xFF101010, 1.0F);
        device->Clear({}, kClearDepth, 0, 1.0F);
        scene();
        return gl->ReadShownFrame();
    };
    // The changes add up from step to step; models 1 to 4 keep their new place, size, picture and
    // light for the steps after.
    struct Step {
        const char* what;
        std::function<void()> change;
        bool fewerDraws = true; ///< Changes far apart make the part drawn again as large as the frame.
    };
    const Step steps[] = {
        {"a model moved", [&] { models[1].at.x += 3; }},
        {"a model grew", [&] { models[2].size = 9; }},
        {"a model took a picture", [&] { models[3].picture = halfSeen.get(); }},
        {"a model's light changed", [&] { models[4].light = 1.0F; }},
        {"a model of six corners moved",
         [&] {
             models[3].corners = 6;
             models[3].at.x -= 4;
         }},
        {"two models moved apart",
         [&] {
             models[0].at.y += 20;
             models[5].at.x -= 30;
         },
         false},
    };
    // The second frame, in which the textures are no longer new.
    kept();
    kept();
    // The number that the later frames are measured against, from a frame that draws the unchanged
    // models.
    const int whole = gl->GetLastFrameCounts().draws;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        const std::vector<std::uint8_t> partly = kept();
        // Read before the scene is drawn call by call, since the counts always belong to the last
        // frame and that one would replace them.
        const GlFrameCounts counts = gl->GetLastFrameCounts();
        EXPECT_EQ(partly, callByCall());
        if (step.fewerDraws) {
            EXPECT_LT(counts.draws, whole) << "only what the change touched is drawn again";
        }
        // Drawn whole again, so that the next change is measured against a kept frame.
        kept();
    }
    device->SetTexture(0, nullptr);
    device->EnableLight(false);
}

TEST_F(OffscreenGl, LitDrawsThatDifferOnlyInTheirLightingSwitchesShowWhatDrawingThemCallByCallWould)
{
    auto* gl = dynamic_cast<GlRenderDevice*>(device);
    ASSERT_NE(gl, nullptr);
    // The light switched off and the normals left as they are, set by a block in the middle of the frame.
    device->BeginStateBlock();
    // Recorded only, not done: the light goes off in the scene when the block is applied.
    device->EnableLight(false);
    device->SetRenderState(RenderState::NormalizeNormals, 0);
    const StateBlockId block = device->EndStateBlock();
    ASSERT_NE(block, kNoStateBlock);
    // Quads alike but for the switches, each with normals twice as long, so that every switch shows.
    const auto scene = [&] {
        device->SetRenderState(RenderState::CullMode, static_cast<std::uint32_t>(CullMode::None));
        device->SetTransform(TransformKind::Projection, Matrix4::Orthographic(64.0F, 64.0F, 0.0F, 10.0F));
        SetRedLightWithBlueHighlight(*device);
        for (int i = 0; i < 16; ++i) {
            // A grid of four by four, each quad 16 x 16, from the lower left, so every quad can be
            // read on its own.
            const auto left = static_cast<float>(i % 4 * 16 - 32);
            const auto bottom = static_cast<float>(i / 4 * 16 - 32);
            const LitVertex quad[] = {{left, bottom, 1, 0, 0, -2, 0, 0},
                                      {left + 16, bottom, 1, 0, 0, -2, 0, 0},
                                      {left + 16, bottom + 16, 1, 0, 0, -2, 0, 0},
                                      {left, bottom + 16, 1, 0, 0, -2, 0, 0}};
            // The switches change with periods of 7, 2, 4 and 5, which mixes them in many ways:
            // quads 6 and 13 are unlit, the odd ones make their normals of length 1, two of every
            // four have the highlight, and 4, 9 and 14 have the light off. Draws next to each
            // other therefore rarely agree in all switches.
            device->SetRenderState(RenderState::Lighting, i % 7 != 6 ? 1 : 0);
            device->SetRenderState(RenderState::NormalizeNormals, i % 2);
            device->SetRenderState(RenderState::SpecularEnable, i / 2 % 2);
            device->EnableLight(i % 5 != 4);
            if (i % 8 == 3)
                device->ApplyStateBlock(block);
            // For quads 3 and 11 the block has just switched off what the calls above switched on.
            // A kept frame has to record the states as they are at this draw, those from the block
            // included.
            device->Draw(Primitive::TriangleFan, std::span<const LitVertex>(quad));
        }
        host->PresentFrame();
    };
    const std::vector<std::uint8_t> inOrder = ShownCallByCall(*host, *gl, scene);
    device->Clear({}, kClearTarget | kClearDepth, 0xFF101010, 1.0F);
    scene();
    EXPECT_EQ(gl->ReadShownFrame(), inOrder);
    // Quad i's centre, then its colour: lit fully by the long normal, at half by the normal made of length 1, with
    // the highlight, dark with the light off (the block's too), and white unlit.
    const auto shown = [&](int i) {
        // The frame has three bytes a pixel, red first, with the top row first, while the grid
        // counts from the bottom. Quad 6 is in the second row from below, third column: row 56 -
        // 16 = 40, column 2 x 16 + 8 = 40, byte (40 x 64 + 40) x 3 = 7800.
        const std::size_t at = (static_cast<std::size_t>(56 - i / 4 * 16) * kTarget.width + i % 4 * 16 + 8) * 3;
        return std::uint32_t{inOrder[at]} << 16 | std::uint32_t{inOrder[at + 1]} << 8 | inOrder[at + 2];
    };
    // Read from the frame drawn call by call. The kept one was found equal to it, so these checks
    // hold for both, and they show that the switches had an effect at all.
    for (const auto& [i, colour] : {std::pair{0, 0xFF0000U}, std::pair{1, 0x800000U}, std::pair{3, 0U},
                                    std::pair{4, 0U}, std::pair{6, 0xFFFFFFU}})
        EXPECT_TRUE(Near(shown(i), colour)) << "quad " << i;
    EXPECT_GT(shown(2) & 0xFF, 0x40U) << "the highlight";
    device->DeleteStateBlock(block);
    device->EnableLight(false);
    device->SetRenderState(RenderState::SpecularEnable, 0);
    device->SetRenderState(RenderState::NormalizeNormals, 0);
}

TEST_F(OffscreenGl, ALightSetWhileAnotherLightingProgramDrewReachesTheFirstWhenItDrawsAgain)
{
    device->Clear({}, kClearTarget | kClearDepth, 0, 1.0F);
    device->SetRenderState(RenderState::CullMode, static_cast<std::uint32_t>(CullMode::None));
    device->SetTransform(TransformKind::Projection, Matrix4::Orthographic(64.0F, 64.0F, 0.0F, 10.0F));
    // Light and material are set once, before either program has drawn.
    SetRedLightWithBlueHighlight(*device);
    // Each setting of the switches draws with a program of its own.
    const LitVertex whole[] = {{-32, -32, 1, 0, 0, -1, 0, 0},
                               {32, -32, 1, 0, 0, -1, 0, 0},
                               {32, 32, 1, 0, 0, -1, 0, 0},
                               {-32, 32, 1, 0, 0, -1, 0, 0}};
    const auto drawWhole = [&] { device->Draw(Primitive::TriangleFan, std::span<const LitVertex>(whole)); };
    device->SetRenderState(RenderState::Lighting, 1);
    device->SetRenderState(RenderState::SpecularEnable, 0);
    device->SetRenderState(RenderState::NormalizeNormals, 0);
    device->EnableLight(true);
    drawWhole();
    // Normals of length 1 under a light of 0.5. The first program has now drawn with that light
    // and holds it.
    EXPECT_TRUE(Near(PixelAt(*device, 32, 32), 0x800000));
    DirectionalLight full;
    full.diffuse[1] = full.diffuse[2] = 0.0F;
    device->SetRenderState(RenderState::NormalizeNormals, 1);
    // Set while the switch for the normals selects another program. The normals have length 1
    // already, so that switch itself changes no colour and the step from 0x80 to 0xFF comes from
    // the light alone.
    device->SetLight(full);
    drawWhole();
    EXPECT_TRUE(Near(PixelAt(*device, 32, 32), 0xFF0000));
    device->SetRenderState(RenderState::NormalizeNormals, 0);
    // Back to the first program with no further call for the light. Without the new light being
    // passed on, it would draw 0x80 again.
    drawWhole();
    EXPECT_TRUE(Near(PixelAt(*device, 32, 32), 0xFF0000)) << "the light set while normals were made of length 1";
    device->EnableLight(false);
}

TEST_F(OffscreenGl, ABrighteningDrawRepeatedWithOtherFactorsShowsWhatDrawingItCallByCallWould)
{
    ExpectLightPoolsAsCallByCall(*host);
}

TEST_F(OffscreenGl, DrawsThatChangeNoPixelAreLeftOut)
{
    auto* gl = dynamic_cast<GlRenderDevice*>(device);
    ASSERT_NE(gl, nullptr);
    const auto white = MakeTexture(*device, {4, 4}, PixelFormat::Rgb565, [](int, int) { return 0xFFFFFFFFU; });
    const auto grey = MakeTexture(*device, {4, 4}, PixelFormat::Argb1555, [](int, int) { return 0xFF808080U; });
    const auto set = [&](RenderState state, auto value) {
        device->SetRenderState(state, static_cast<std::uint32_t>(value));
    };
    const auto blend = [&](BlendFactor source, BlendFactor dest) {
        set(RenderState::AlphaBlendEnable, 1);
        set(RenderState::SourceBlend, source);
        set(RenderState::DestBlend, dest);
    };
    const Rect whole = Rect::At({}, kTarget);
    const Rect top = Rect::At({}, {64, 32});
    const auto scene = [&] {
        set(RenderState::ZEnable, 0);
        set(RenderState::AlphaBlendEnable, 0);
        device->SetTexture(0, nullptr);
        DrawScreenQuad(*device, whole, kRed);
        // Multiplied by white throughout, and kept without depth written: nothing changes.
        blend(BlendFactor::Zero, BlendFactor::SourceColor);
        // Each pixel is multiplied by the texture's colour. White is 1 in each channel, so the red
        // beneath stays as it is, whichever texel is read.
        device->SetTexture(0, white.get());
        DrawScreenQuad(*device, whole);
        device->SetTexture(0, grey.get());
        // The same blending with grey does change pixels: the left half goes from 0xFF to 0x80 red
        // and the draw has to stay.
        DrawScreenQuad(*device, Rect::At({}, {32, 64}));
        device->SetTexture(0, nullptr);
        blend(BlendFactor::Zero, BlendFactor::One);
        set(RenderState::ZEnable, 1);
        set(RenderState::ZWriteEnable, 0);
        // The colour is kept and no depth is written, so this draw leaves no trace, although it
        // covers the whole target in front of everything.
        DrawScreenQuad(*device, whole, 0xFFFFFFFF, 0.1F);
        // Kept with depth written: what comes after is hidden there.
        set(RenderState::ZWriteEnable, 1);
        // The colour is kept here too, but depth 0.2 is written in the upper right quarter.
        // Leaving this draw out would let the green quad after it show there.
        DrawScreenQuad(*device, Rect::At({32, 0}, {32, 32}), 0xFFFFFFFF, 0.2F);
        set(RenderState::AlphaBlendEnable, 0);
        DrawScreenQuad(*device, top, 0xFF00FF00, 0.5F);
        host->PresentFrame();
    };
    host->PresentFrame();
    device->Clear({}, kClearTarget, 0xFF000000, 1.0F);
    device->Clear({}, kClearDepth, 0, 1.0F);
    scene();
    const std::vector<std::uint8_t> inOrder = gl->ReadShownFrame();
    const GlFrameCounts callByCall = gl->GetLastFrameCounts();

    device->Clear({}, kClearTarget | kClearDepth, 0xFF000000, 1.0F);
    scene();
    EXPECT_EQ(gl->ReadShownFrame(), inOrder);
    // Six calls, of which the white multiplication and the quad that writes neither colour nor
    // depth may go, so four draws remain.
    EXPECT_EQ(gl->GetLastFrameCounts().draws, callByCall.draws - 2);
    // One pixel for each quarter: green where nothing hides it, red behind the depth laid, red
    // halved by the grey, and the untouched red.
    ExpectPixels(*device, {{8, 8, 0x00FF00}, {40, 8, 0xFF0000}, {8, 40, 0x800000}, {40, 40, 0xFF0000}});
}

TEST_F(OffscreenGl, DepthLaidWithTheColourKeptIsLeftOutWhereNothingAfterItReadsIt)
{
    auto* gl = dynamic_cast<GlRenderDevice*>(device);
    ASSERT_NE(gl, nullptr);
    const auto set = [&](RenderState state, auto value) {
        device->SetRenderState(state, static_cast<std::uint32_t>(value));
    };
    const Rect left = Rect::At({0, 0}, {32, 64});
    const Rect right = Rect::At({40, 0}, {24, 64});
    // Depth laid over the left half, then a quad that tests the depth over the right, or over the whole target.
    const auto scene = [&](const Rect& tested) {
        // The rectangle is captured by copy, because the returned function runs after the call
        // that was given it has ended.
        return [&, tested] {
            device->SetTexture(0, nullptr);
            set(RenderState::AlphaBlendEnable, 1);
            set(RenderState::SourceBlend, BlendFactor::Zero);
            set(RenderState::DestBlend, BlendFactor::One);
            set(RenderState::ZEnable, 1);
            set(RenderState::ZWriteEnable, 1);
            // Depth 0.2 over columns 0 to 32. Whether this draw matters depends on the next one,
            // which tests the depth but writes none.
            DrawScreenQuad(*device, left, 0xFFFFFFFF, 0.2F);
            set(RenderState::AlphaBlendEnable, 0);
            set(RenderState::ZWriteEnable, 0);
            DrawScreenQuad(*device, tested, 0xFF00FF00, 0.5F);
            set(RenderState::ZEnable, 0);
            host->PresentFrame();
        };
    };
    // The quad on the right begins at column 40 and never meets the depth laid on the left, so
    // that draw can go. The one over the whole target does read it there, so it has to stay.
    const struct {
        Rect tested;
        int leftOut;
    } cases[] = {{right, 1}, {Rect::At({}, kTarget), 0}};
    for (const auto& c : cases) {
        const std::vector<std::uint8_t> inOrder = ShownCallByCall(*host, *gl, scene(c.tested));
        device->Clear({}, kClearTarget | kClearDepth, 0xFF101010, 1.0F);
        scene(c.tested)();
        EXPECT_EQ(gl->ReadShownFrame(), inOrder);
        EXPECT_EQ(gl->GetLastFrameCounts().leftOut, c.leftOut);
        // The green quad, where it is drawn over the left half, is hidden by the depth laid there.
        EXPECT_TRUE(Near(PixelAt(*device, 8, 8), 0x101010));
        // The tested quad shows in both cases, which rules out that it was left out along with the
        // depth.
        EXPECT_TRUE(Near(PixelAt(*device, 40, 8), 0x00FF00));
    }
}

TEST_F(OffscreenGl, DrawsCoveredByAPictureAfterThemAreLeftOutUnlessTheirDepthIsRead)
{
    ExpectCoveredDrawsLeftOutAsCallByCall(*host);
    // The last frame reads the depth after the picture: a quad shows through it, and the one beside it shows.
    EXPECT_TRUE(Near(PixelAt(*device, 45, 45), 0xFFFF00));
    EXPECT_TRUE(Near(PixelAt(*device, 4, 24), 0x00FF00));
}

TEST_F(OffscreenGl, AKeptTriangleWithACornerPastItsVerticesIsLeftOutAndTheRestOfItsMeshDrawn)
{
    auto* gl = dynamic_cast<GlRenderDevice*>(device);
    ASSERT_NE(gl, nullptr);
    // Quads 16 pixels wide at columns 4 and 36, rows 8 to 40: on the screen, drawn together, or placed by the
    // matrices.
    const auto draw = [&](bool placed, float left, std::span<const std::uint16_t> indices) {
        // Both forms cover the same pixels. On the screen the corners are given directly; placed,
        // column l becomes l - 32, and rows 8 and 40 become y 24 and -8 with y pointing up.
        const auto l = left, r = left + 16;
        if (!placed) {
            const std::array<ScreenVertex, 4> quad = {{{l, 8, 0.5F, 1, kRed, 0, 0},
                                                       {r, 8, 0.5F, 1, kRed, 1, 0},
                                                       {r, 40, 0.5F, 1, kRed, 1, 1},
                                                       {l, 40, 0.5F, 1, kRed, 0, 1}}};
            device->Draw(Primitive::TriangleList, std::span<const ScreenVertex>(quad), indices);
            return;
        }
        const std::array<ColoredVertex, 4> quad = {{{l - 32, 24, 5, kRed, 0, 0},
                                                    {r - 32, 24, 5, kRed, 1, 0},
                                                    {r - 32, -8, 5, kRed, 1, 1},
                                                    {l - 32, -8, 5, kRed, 0, 1}}};
        // Each mesh by a matrix of its own, so that each goes out as a draw of its own.
        device->SetTransform(TransformKind::World, Matrix4::Translation({0, 0, left / 64}));
        device->Draw(Primitive::TriangleList, std::span<const ColoredVertex>(quad), indices);
    };
    const std::array<std::uint16_t, 6> whole = {0, 1, 2, 0, 2, 3};
    // Its corner 5 is one of the next quad's vertices in the frame's buffer, which would join the two.
    const std::array<std::uint16_t, 9> withStray = {0, 1, 2, 0, 2, 3, 0, 5, 2};
    for (const bool placed : {false, true}) {
        SCOPED_TRACE(placed ? "placed by the matrices" : "on the screen");
        // Only the first quad's indices vary. The second quad always follows it, so that there are
        // vertices behind the first one's for a stray index to reach.
        const auto frame = [&](std::span<const std::uint16_t> first) {
            device->Clear({}, kClearTarget | kClearDepth, 0xFF101010, 1.0F);
            device->SetTexture(0, nullptr);
            device->SetRenderState(RenderState::CullMode, static_cast<std::uint32_t>(CullMode::None));
            device->SetTransform(TransformKind::Projection, Matrix4::Orthographic(64.0F, 64.0F, 0.0F, 10.0F));
            draw(placed, 4, first);
            draw(placed, 36, whole);
            host->PresentFrame();
            return gl->ReadShownFrame();
        };
        const std::vector<std::uint8_t> stray = frame(withStray);
        // The whole triangle with the stray corner must go, while the two proper ones of the same
        // call stay, so the frame equals the one drawn without it.
        EXPECT_EQ(stray, frame(whole));
        // In the frame's buffer corner 5 would be the second quad's upper right, at column 52, row
        // 8. The stray triangle from 4, 8 over 52, 8 to 20, 40 would span columns 12 to 36 on row
        // 24, so the gap at 28 would turn red.
        ExpectPixels(*device, {{12, 24, 0xFF0000}, {44, 24, 0xFF0000}, {28, 24, 0x101010}});
    }
}

TEST_F(OffscreenGl, LitVerticesWrittenWhereTheFrameKeepsThemDrawAsTheSameVerticesCopied)
{
    auto* gl = dynamic_cast<GlRenderDevice*>(device);
    ASSERT_NE(gl, nullptr);
    const std::array<LitVertex, 4> quad = {{{-20, -12, 5, 0, 0, -1, 0, 0},
                                            {-4, -12, 5, 0, 0, -1, 1, 0},
                                            {-4, 12, 5, 0, 0, -1, 1, 1},
                                            {-20, 12, 5, 0, 0, -1, 0, 1}}};
    const std::array<std::uint16_t, 6> corners = {0, 1, 2, 0, 2, 3};
    // Copied hands over the caller's own array, InPlace fills the room that the device lends, and
    // RoomTakenBack lets another draw come between filling and drawing.
    enum class Way { Copied, InPlace, RoomTakenBack };
    const auto frame = [&](Way way) {
        device->Clear({}, kClearTarget | kClearDepth, 0xFF101010, 1.0F);
        device->SetTexture(0, nullptr);
        device->SetRenderState(RenderState::CullMode, static_cast<std::uint32_t>(CullMode::None));
        device->SetTransform(TransformKind::Projection, Matrix4::Orthographic(64.0F, 64.0F, 0.0F, 10.0F));
        for (const float right : {0.0F, 24.0F}) {
            std::array<LitVertex, 4> moved = quad;
            for (LitVertex& v : moved)
                v.x += right;
            // Asked for in each of the ways. Where the vertices are drawn from the caller's array
            // after all, the unused room must not show in the frame.
            std::span<LitVertex> room = device->LitVerticesInPlace(moved.size());
            if (way == Way::Copied) {
                device->Draw(Primitive::TriangleList, std::span<const LitVertex>(moved), corners);
                continue;
            }
            EXPECT_EQ(room.size(), moved.size());
            std::ranges::copy(moved, room.begin());
            if (way == Way::RoomTakenBack) // another draw before it: the room is the device's again
                DrawScreenQuad(*device, {0, 0, 2, 2}, 0xFF101010, 0.9F);
            // The call is the same whether the vertices lie in the frame's own storage or not; the
            // device has to find out by itself that it need not copy them.
            device->Draw(Primitive::TriangleList, std::span<const LitVertex>(room), corners);
        }
        host->PresentFrame();
        return gl->ReadShownFrame();
    };
    const std::vector<std::uint8_t> copied = frame(Way::Copied);
    EXPECT_EQ(frame(Way::InPlace), copied);
    EXPECT_EQ(frame(Way::RoomTakenBack), copied);
    // A frame that held nothing but the background's 0x10 would make all comparisons above pass,
    // so this asks for something else in it.
    EXPECT_NE(std::count(copied.begin(), copied.end(), std::uint8_t{0x10}), static_cast<long>(copied.size()));
    // Drawn as called, there is no room.
    device->Clear({}, kClearTarget, 0xFF101010, 1.0F);
    // Without a kept frame there is no storage to lend. The empty span is the signal by which a
    // caller knows that it must bring its own vertices.
    EXPECT_TRUE(device->LitVerticesInPlace(4).empty());
    host->PresentFrame();
}

TEST_F(OffscreenGl, AMeshDrawnAloneWithItsOwnIndicesLandsWhereItsVerticesLiePastTheFirst65536)
{
    auto* gl = dynamic_cast<GlRenderDevice*>(device);
    ASSERT_NE(gl, nullptr);
    // More vertices before the mesh than 16-bit indices can name, all at one point far off the screen.
    const std::vector<ColoredVertex> before(70'002, ColoredVertex{1000, 1000, 5, kRed, 0, 0});
    const std::array<ColoredVertex, 4> quad = {{{-20, 12, 5, 0xFF00FF00, 0, 0},
                                                {-4, 12, 5, 0xFF00FF00, 1, 0},
                                                {-4, -12, 5, 0xFF00FF00, 1, 1},
                                                {-20, -12, 5, 0xFF00FF00, 0, 1}}};
    const std::array<std::uint16_t, 6> corners = {0, 1, 2, 0, 2, 3};
    const auto scene = [&] {
        device->SetTexture(0, nullptr);
        device->SetRenderState(RenderState::CullMode, static_cast<std::uint32_t>(CullMode::None));
        device->SetTransform(TransformKind::Projection, Matrix4::Orthographic(64.0F, 64.0F, 0.0F, 10.0F));
        device->Draw(Primitive::TriangleList, std::span<const ColoredVertex>(before));
        // A matrix of its own, so that the mesh is a batch of its own.
        device->SetTransform(TransformKind::World, Matrix4::Translation({24, 0, 0}));
        // The indices 0 to 3 count from the mesh's own first vertex. If that start were added in
        // 16 bits, 70,002 would wrap to 4,466 and the corners would be those of the invisible
        // triangles.
        device->Draw(Primitive::TriangleList, std::span<const ColoredVertex>(quad), corners);
        // Put back so that the second run of the scene starts with the same matrix as the first.
        device->SetTransform(TransformKind::World, Matrix4::Identity());
        host->PresentFrame();
    };
    const std::vector<std::uint8_t> inOrder = ShownCallByCall(*host, *gl, scene);
    device->Clear({}, kClearTarget | kClearDepth, 0xFF101010, 1.0F);
    scene();
    EXPECT_EQ(gl->ReadShownFrame(), inOrder);
    // The matrix moves the quad by 24 columns, from 12 to 28 over to 36 to 52. The pixel at 44
    // shows it in its place, and the one at 12 that it was not drawn without its matrix.
    EXPECT_TRUE(Near(PixelAt(*device, 44, 32), 0x00FF00));
    EXPECT_TRUE(Near(PixelAt(*device, 12, 32), 0x101010));
}
