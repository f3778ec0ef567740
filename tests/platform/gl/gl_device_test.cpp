#include "platform/gl/gl_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numbers>

#include "platform/gl/gl_fixture.h"

namespace {

constexpr DeviceColor kRed = 0xFFFF0000;

/// Each channel within the 5 or 6 bits that the back buffer keeps.
::testing::AssertionResult Near(std::uint32_t seen, std::uint32_t wanted)
{
    for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>(seen >> shift & 255);
        const int b = static_cast<int>(wanted >> shift & 255);
        if (std::abs(a - b) > 10)
            return ::testing::AssertionFailure() << std::hex << "saw 0x" << seen << ", wanted 0x" << wanted;
    }
    return ::testing::AssertionSuccess();
}

std::uint32_t FourColours(int x, int y)
{
    constexpr std::uint32_t kCorners[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    return kCorners[y * 2 + x];
}

TEST_F(OffscreenGl, EachTexelFormatLandsTheRightWayUp)
{
    for (const PixelFormat format :
         {PixelFormat::Rgb565, PixelFormat::Argb1555, PixelFormat::Argb4444, PixelFormat::Argb8888}) {
        SCOPED_TRACE(static_cast<int>(format));
        const auto texture = MakeTexture(*device, {2, 2}, format, FourColours);
        device->Clear({}, kClearTarget | kClearDepth, 0, 1.0F);
        device->SetTexture(0, texture.get());
        DrawScreenQuad(*device, Rect::At({}, kTarget));
        EXPECT_TRUE(Near(PixelAt(*device, 16, 16), 0xFF0000));
        EXPECT_TRUE(Near(PixelAt(*device, 48, 16), 0x00FF00));
        EXPECT_TRUE(Near(PixelAt(*device, 16, 48), 0x0000FF));
        EXPECT_TRUE(Near(PixelAt(*device, 48, 48), 0xFFFFFF));
        device->SetTexture(0, nullptr);
    }
}

TEST_F(OffscreenGl, TextureStagesCombineLikeTheFixedStages)
{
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
        DrawScreenQuad(*device, Rect::At({}, kTarget), 0xFF202020);
        EXPECT_TRUE(Near(PixelAt(*device, 32, 32), c.wanted));
    }

    // Stage 1 works on what stage 0 gave.
    device->SetTextureStageState(0, StageState::ColorOp, static_cast<std::uint32_t>(TextureOp::SelectArg1));
    device->SetTextureStageState(0, StageState::ColorArg1, static_cast<std::uint32_t>(TextureArg::Texture));
    device->SetTextureStageState(1, StageState::ColorOp, static_cast<std::uint32_t>(TextureOp::Modulate2x));
    device->SetTextureStageState(1, StageState::ColorArg1, static_cast<std::uint32_t>(TextureArg::Current));
    device->SetTextureStageState(1, StageState::ColorArg2, static_cast<std::uint32_t>(TextureArg::Factor));
    DrawScreenQuad(*device, Rect::At({}, kTarget), 0xFF202020);
    EXPECT_TRUE(Near(PixelAt(*device, 32, 32), 0x404040));
}

TEST_F(OffscreenGl, AStateSetWhileAnotherSetupDrewReachesTheFirstWhenItDrawsAgain)
{
    device->Clear({}, kClearTarget | kClearDepth, 0, 1.0F);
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
    DrawScreenQuad(*device, Rect::At({}, kTarget), kRed, 0.5F);

    DrawScreenQuad(*device, {0, 0, 16, 16}, 0xFFFFFFFF, 0.8F);
    EXPECT_TRUE(Near(PixelAt(*device, 8, 8), 0xFF0000)) << "behind what is there";

    device->SetRenderState(RenderState::AlphaTestEnable, 1);
    device->SetRenderState(RenderState::AlphaFunc, static_cast<std::uint32_t>(CompareFunc::Greater));
    device->SetRenderState(RenderState::AlphaRef, 0x80);
    DrawScreenQuad(*device, {16, 0, 32, 16}, 0x8000FF00, 0.1F);
    DrawScreenQuad(*device, {32, 0, 48, 16}, 0x8100FF00, 0.1F);
    EXPECT_TRUE(Near(PixelAt(*device, 24, 8), 0xFF0000)) << "alpha 0x80 is not greater than 0x80";
    EXPECT_TRUE(Near(PixelAt(*device, 40, 8), 0x00FF00));
    device->SetRenderState(RenderState::AlphaTestEnable, 0);

    device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    device->SetRenderState(RenderState::SourceBlend, static_cast<std::uint32_t>(BlendFactor::SourceAlpha));
    device->SetRenderState(RenderState::DestBlend, static_cast<std::uint32_t>(BlendFactor::InvSourceAlpha));
    DrawScreenQuad(*device, {0, 16, 16, 32}, 0x800000FF, 0.1F);
    EXPECT_TRUE(Near(PixelAt(*device, 8, 24), 0x7F0080));
    device->SetRenderState(RenderState::AlphaBlendEnable, 0);

    // The quads go round clockwise on the screen, which the default culling keeps.
    device->SetRenderState(RenderState::CullMode, static_cast<std::uint32_t>(CullMode::Clockwise));
    DrawScreenQuad(*device, {16, 16, 32, 32}, 0xFF00FF00, 0.1F);
    EXPECT_TRUE(Near(PixelAt(*device, 24, 24), 0xFF0000));
}

TEST_F(OffscreenGl, TransformedVerticesAndTheLightLandWhereTheMatricesSay)
{
    device->Clear({}, kClearTarget | kClearDepth, 0, 1.0F);
    device->SetRenderState(RenderState::CullMode, static_cast<std::uint32_t>(CullMode::None));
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
    light.direction[2] = 1.0F;
    light.diffuse[0] = light.diffuse[1] = light.diffuse[2] = 0.5F;
    Material material;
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
    EXPECT_TRUE(Near(PixelAt(*device, 37, 27), 0x0000FF));
    EXPECT_TRUE(Near(PixelAt(*device, 40, 24), 0x000000));
}

TEST_F(OffscreenGl, StateBlocksClearRectanglesAndTheBackBuffer)
{
    device->SetTextureStageState(0, StageState::ColorArg1, static_cast<std::uint32_t>(TextureArg::Factor));
    device->BeginStateBlock();
    device->SetRenderState(RenderState::TextureFactor, 0xFF00FF00);
    device->SetTextureStageState(0, StageState::ColorOp, static_cast<std::uint32_t>(TextureOp::SelectArg1));
    const StateBlockId block = device->EndStateBlock();
    DrawScreenQuad(*device, Rect::At({}, kTarget), 0xFF0000FF);
    EXPECT_TRUE(Near(PixelAt(*device, 32, 32), 0x0000FF)) << "recording changes nothing";
    device->ApplyStateBlock(block);
    DrawScreenQuad(*device, Rect::At({}, kTarget), 0xFF0000FF);
    EXPECT_TRUE(Near(PixelAt(*device, 32, 32), 0x00FF00));

    const Rect corner{0, 0, 8, 8};
    device->Clear(std::span(&corner, 1), kClearTarget, kRed, 1.0F);
    EXPECT_TRUE(Near(PixelAt(*device, 4, 4), 0xFF0000));
    EXPECT_TRUE(Near(PixelAt(*device, 12, 12), 0x00FF00));

    const LockedPixels frame = device->LockBackBuffer();
    static_cast<std::uint16_t*>(frame.bits)[frame.pitch / 2 * 20 + 30] = 0x001F;
    device->UnlockBackBuffer();
    EXPECT_TRUE(Near(PixelAt(*device, 30, 20), 0x0000FF));
    EXPECT_TRUE(Near(PixelAt(*device, 31, 20), 0x00FF00));
}

TEST_F(OffscreenGl, MipMapsAreMadeAgainAfterAChangeAndTheFirstLevelCanBeSkipped)
{
    auto texture = device->CreateTexture({64, 64}, PixelFormat::Argb8888, true);
    ASSERT_EQ(texture->GetMipLevels(), 7);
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
    DrawScreenQuad(*device, {0, 0, 8, 8});
    EXPECT_TRUE(Near(PixelAt(*device, 4, 4), 0x808080)) << "the 8 x 8 level is the checks' grey";

    fill(0xFF000000, 0xFF000000);
    DrawScreenQuad(*device, {0, 0, 8, 8});
    EXPECT_TRUE(Near(PixelAt(*device, 4, 4), 0x000000));

    fill(0xFFFF0000, 0xFFFF0000);
    texture->SetFirstMipLevel(1);
    DrawScreenQuad(*device, Rect::At({}, kTarget));
    EXPECT_TRUE(Near(PixelAt(*device, 32, 32), 0xFF0000));
    device->SetTexture(0, nullptr);
}

TEST_F(OffscreenGl, ATextureThatGoesWhileBoundIsNoLongerDrawn)
{
    auto texture = MakeTexture(*device, {1, 1}, PixelFormat::Rgb565, [](int, int) { return 0xFF00FF00U; });
    device->SetTexture(0, texture.get());
    texture.reset();
    DrawScreenQuad(*device, Rect::At({}, kTarget), 0xFF0000FF);
    EXPECT_TRUE(Near(PixelAt(*device, 32, 32), 0x0000FF));
}

} // namespace
