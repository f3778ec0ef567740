#include "platform/gl/gl_fixture.h"

#include <array>
#include <cstdlib>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include <epoxy/gl.h>

#include "client3d/device/texel_formats.h"
#include "platform/gl/gl_device.h"
#include "platform/gl/gl_frame_host.h"

void SkipOrFailWithoutGl(const std::string& why)
{
    if (std::getenv("KESTRAL_REQUIRE_GL") != nullptr)
        FAIL() << why;
    GTEST_SKIP() << why;
}

std::uint32_t PixelAt(RenderDevice& device, int x, int y)
{
    const LockedPixels frame = device.LockBackBuffer();
    const auto* row = static_cast<const std::uint8_t*>(frame.bits) + static_cast<std::ptrdiff_t>(y) * frame.pitch;
    const std::uint32_t argb = UnpackTexel(ReadTexel(row + x * 2, PixelFormat::Rgb565), PixelFormat::Rgb565);
    device.UnlockBackBuffer();
    return argb & 0xFFFFFF;
}

void DrawScreenQuad(RenderDevice& device, Rect area, DeviceColor color, float z)
{
    const auto l = static_cast<float>(area.left);
    const auto t = static_cast<float>(area.top);
    const auto r = static_cast<float>(area.right);
    const auto b = static_cast<float>(area.bottom);
    const std::array<ScreenVertex, 4> corners = {{
        {l, t, z, 1.0F, color, 0.0F, 0.0F},
        {r, t, z, 1.0F, color, 1.0F, 0.0F},
        {r, b, z, 1.0F, color, 1.0F, 1.0F},
        {l, b, z, 1.0F, color, 0.0F, 1.0F},
    }};
    const std::array<std::uint16_t, 6> indices = {0, 1, 2, 0, 2, 3};
    device.Draw(Primitive::TriangleList, std::span<const ScreenVertex>(corners), indices);
}

std::unique_ptr<DeviceTexture> MakeTexture(RenderDevice& device, Size size, PixelFormat format,
                                           std::uint32_t (*texel)(int x, int y), bool mipMaps)
{
    auto texture = device.CreateTexture(size, format, mipMaps);
    const LockedPixels texels = texture->Lock();
    for (int y = 0; y < size.height; ++y) {
        auto* row = static_cast<std::uint8_t*>(texels.bits) + static_cast<std::ptrdiff_t>(y) * texels.pitch;
        for (int x = 0; x < size.width; ++x)
            WriteTexel(row + x * BytesPerTexel(format), PackTexel(texel(x, y), format), format);
    }
    texture->Unlock();
    return texture;
}

void OffscreenGl::SetUp()
{
    std::string failure;
    host = OpenOffscreenGlHost(kTarget, failure);
    if (!host) {
        SkipOrFailWithoutGl("No OpenGL 3.3 context: " + failure);
        return;
    }
    ASSERT_TRUE(host->StartRenderer(kTarget, false)) << host->GetFailure();
    device = host->GetDevice();
    device->Clear({}, kClearTarget | kClearDepth, 0, 1.0F);
}

namespace {

/// Every red, green and blue that the target can hold, somewhere on the 64 x 64 target, and some alphas.
std::uint32_t EveryLevel(int x, int y)
{
    const auto level = static_cast<std::uint32_t>((y * 64 + x) % 256);
    return 0x40000000U * static_cast<std::uint32_t>(y % 4) | level << 16 | (255 - level) << 8 | (level * 7 % 256);
}

/// Light from nothing to full, with the channels apart.
std::uint32_t Light(int x, int y)
{
    return static_cast<std::uint32_t>(y * 4) << 24 | static_cast<std::uint32_t>(x * 4) << 16 |
           static_cast<std::uint32_t>((x + y) * 2) << 8 | static_cast<std::uint32_t>((63 - x) * 4);
}

/// Two pools that overlap over every level of the background, each drawn four times with one tint and once more
/// with a weaker one, as the light pools are; and one drawn once, with the depth test on.
void DrawLightPools(RenderDevice& device, DeviceTexture* background, DeviceTexture* light, Size target)
{
    const auto set = [&](RenderState state, auto value) {
        device.SetRenderState(state, static_cast<std::uint32_t>(value));
    };
    const auto stage = [&](StageState state, auto value) {
        device.SetTextureStageState(0, state, static_cast<std::uint32_t>(value));
    };
    set(RenderState::AlphaBlendEnable, 0);
    device.SetTexture(0, background);
    DrawScreenQuad(device, Rect::At({}, target));
    set(RenderState::AlphaBlendEnable, 1);
    set(RenderState::SourceBlend, BlendFactor::DestColor);
    set(RenderState::DestBlend, BlendFactor::One);
    stage(StageState::ColorOp, TextureOp::Modulate);
    stage(StageState::ColorArg1, TextureArg::Texture);
    stage(StageState::ColorArg2, TextureArg::Factor);
    stage(StageState::AlphaOp, TextureOp::SelectArg1);
    stage(StageState::AlphaArg1, TextureArg::Texture);
    device.SetTexture(0, light);
    const std::array<std::pair<Rect, DeviceColor>, 2> pools = {
        {{Rect::At({}, target), 0xFFFFFFFF}, {Rect::At({8, 16}, {40, 40}), 0xFFFFC080}}};
    for (const auto& [area, tint] : pools) {
        set(RenderState::TextureFactor, tint);
        for (int i = 0; i < 4; ++i)
            DrawScreenQuad(device, area);
        set(RenderState::TextureFactor, 0xA0806040);
        DrawScreenQuad(device, area);
    }
    set(RenderState::ZEnable, 1);
    set(RenderState::ZWriteEnable, 0);
    DrawScreenQuad(device, Rect::At({20, 4}, {30, 30}), 0xFFFFFFFF, 0.5F);
    set(RenderState::ZEnable, 0);
    set(RenderState::AlphaBlendEnable, 0);
    stage(StageState::ColorOp, TextureOp::SelectArg1);
}

} // namespace

void ExpectLightPoolsAsCallByCall(FrameHost& host)
{
    RenderDevice& device = *host.GetDevice();
    auto* gl = dynamic_cast<GlRenderDevice*>(&device);
    ASSERT_NE(gl, nullptr);
    const Size target{64, 64};
    const auto background = MakeTexture(device, target, PixelFormat::Argb8888, EveryLevel);
    const auto light = MakeTexture(device, target, PixelFormat::Argb8888, Light);
    host.PresentFrame();
    // After a clear of the colour alone a frame is drawn as it comes.
    device.Clear({}, kClearTarget, 0, 1.0F);
    device.Clear({}, kClearDepth, 0, 1.0F);
    DrawLightPools(device, background.get(), light.get(), target);
    host.PresentFrame();
    const std::vector<std::uint8_t> inOrder = gl->ReadShownFrame();
    const GlFrameCounts callByCall = gl->GetLastFrameCounts();

    device.Clear({}, kClearTarget | kClearDepth, 0, 1.0F);
    DrawLightPools(device, background.get(), light.get(), target);
    host.PresentFrame();
    EXPECT_EQ(gl->ReadShownFrame(), inOrder);
    EXPECT_EQ(callByCall.draws, 12);
    // Where the renderer lets a program read the target, each pool goes out as one draw.
    if (epoxy_has_gl_extension("GL_EXT_shader_framebuffer_fetch")) {
        EXPECT_EQ(gl->GetLastFrameCounts().draws, 4);
    }
}

namespace {

/// Opaque within a frame of two transparent texels, as a window's picture is.
std::uint32_t Framed(int x, int y)
{
    const bool edge = x < 2 || y < 2 || x >= 14 || y >= 14;
    return edge ? 0U : (x + y) % 2 == 0 ? 0xFF3060C0U : 0xFFC06030U;
}

/// Quads that lay depth, one partly outside what the picture after them covers and one blended; then the picture,
/// and where `depthReadAfter`, a quad that tests the depth beneath it.
void DrawUnderAPicture(RenderDevice& device, DeviceTexture* picture, bool depthReadAfter)
{
    const auto set = [&](RenderState state, auto value) {
        device.SetRenderState(state, static_cast<std::uint32_t>(value));
    };
    // The texture's colour and alpha times the quad's, read texel by texel.
    const auto stage = [&](int at, StageState state, auto value) {
        device.SetTextureStageState(at, state, static_cast<std::uint32_t>(value));
    };
    for (const auto& [op, first, second] :
         {std::tuple{StageState::ColorOp, StageState::ColorArg1, StageState::ColorArg2},
          {StageState::AlphaOp, StageState::AlphaArg1, StageState::AlphaArg2}}) {
        stage(0, op, TextureOp::Modulate);
        stage(0, first, TextureArg::Texture);
        stage(0, second, TextureArg::Diffuse);
        stage(1, op, TextureOp::Disable);
    }
    stage(0, StageState::MinFilter, TextureFilter::Point);
    stage(0, StageState::MagFilter, TextureFilter::Point);
    stage(0, StageState::MipFilter, TextureFilter::None);
    set(RenderState::AlphaTestEnable, 0);
    set(RenderState::AlphaBlendEnable, 0);
    set(RenderState::ZEnable, 1);
    set(RenderState::ZWriteEnable, 1);
    device.SetTexture(0, nullptr);
    for (int i = 0; i < 3; ++i)
        DrawScreenQuad(device, Rect::At({18 + i * 8, 18 + i * 6}, {10, 10}), 0xFFFF0000, 0.5F);
    DrawScreenQuad(device, Rect::At({2, 20}, {20, 8}), 0xFF00FF00, 0.5F);
    set(RenderState::AlphaBlendEnable, 1);
    set(RenderState::SourceBlend, BlendFactor::SourceAlpha);
    set(RenderState::DestBlend, BlendFactor::InvSourceAlpha);
    DrawScreenQuad(device, Rect::At({24, 24}, {12, 12}), 0x800000FF, 0.5F);
    set(RenderState::ZEnable, 0);
    set(RenderState::CullMode, CullMode::None);
    device.SetTexture(0, picture);
    // As the interface shows its pictures: a strip over 8 to 56.
    const std::array<ScreenVertex, 4> strip = {{{8, 8, 0, 1, 0xFFFFFFFF, 0, 0},
                                                {56, 8, 0, 1, 0xFFFFFFFF, 1, 0},
                                                {8, 56, 0, 1, 0xFFFFFFFF, 0, 1},
                                                {56, 56, 0, 1, 0xFFFFFFFF, 1, 1}}};
    device.Draw(Primitive::TriangleStrip, std::span<const ScreenVertex>(strip));
    if (depthReadAfter) {
        set(RenderState::ZEnable, 1);
        set(RenderState::AlphaBlendEnable, 0);
        device.SetTexture(0, nullptr);
        DrawScreenQuad(device, Rect::At({14, 14}, {36, 36}), 0xFFFFFF00, 0.6F);
    }
}

} // namespace

void ExpectCoveredDrawsLeftOutAsCallByCall(FrameHost& host)
{
    RenderDevice& device = *host.GetDevice();
    auto* gl = dynamic_cast<GlRenderDevice*>(&device);
    ASSERT_NE(gl, nullptr);
    const auto picture = MakeTexture(device, {16, 16}, PixelFormat::Argb1555, Framed);
    for (const bool depthReadAfter : {false, true}) {
        SCOPED_TRACE(depthReadAfter ? "depth read after the picture" : "nothing read after it");
        host.PresentFrame();
        device.Clear({}, kClearTarget, 0xFF000000, 1.0F);
        device.Clear({}, kClearDepth, 0, 1.0F);
        DrawUnderAPicture(device, picture.get(), depthReadAfter);
        host.PresentFrame();
        const std::vector<std::uint8_t> inOrder = gl->ReadShownFrame();

        device.Clear({}, kClearTarget | kClearDepth, 0xFF000000, 1.0F);
        DrawUnderAPicture(device, picture.get(), depthReadAfter);
        host.PresentFrame();
        EXPECT_EQ(gl->ReadShownFrame(), inOrder);
        // The three quads and the blended one lie wholly under the picture's opaque texels.
        EXPECT_EQ(gl->GetLastFrameCounts().leftOut, depthReadAfter ? 0 : 4);
    }
}

namespace {

/// Texels that differ from their neighbours, with some transparent, so that a texel taken from the wrong place shows.
std::uint32_t Speckled(int x, int y)
{
    const auto mix = static_cast<std::uint32_t>(x * 73 + y * 151 + x * y * 7);
    const std::uint32_t alpha = (x + 2 * y) % 5 == 0 ? 0x00000000U : 0xFF000000U;
    return alpha | (mix * 2654435761U & 0xFFFFFFU);
}

std::uint32_t Changed(int x, int y)
{
    return Speckled(y + 3, x + 1) | 0xFF000000U;
}

constexpr int kPagedDraws = 25;

struct PagedPicture {
    Size size;
    PixelFormat format;
};
constexpr std::array<PagedPicture, 6> kPagedPictures = {{{{64, 64}, PixelFormat::Argb1555},
                                                         {{40, 24}, PixelFormat::Argb8888},
                                                         {{17, 9}, PixelFormat::Argb1555},
                                                         {{32, 32}, PixelFormat::Rgb565},
                                                         {{5, 3}, PixelFormat::Argb4444},
                                                         {{7, 13}, PixelFormat::Rgb888}}};

/// Pictures in cells over the whole target, one texture after another: moved by halves and quarters of a pixel,
/// shrunk and grown, showing the whole texture or part of it, wrapped or clamped; those of one bit of alpha tested
/// by it; one filtered, which goes out from its texture.
void DrawPagedPictures(RenderDevice& device, const std::vector<std::unique_ptr<DeviceTexture>>& textures)
{
    const auto set = [&](RenderState state, auto value) {
        device.SetRenderState(state, static_cast<std::uint32_t>(value));
    };
    const auto stage = [&](StageState state, auto value) {
        device.SetTextureStageState(0, state, static_cast<std::uint32_t>(value));
    };
    set(RenderState::ZEnable, 0);
    set(RenderState::AlphaBlendEnable, 0);
    // The textures with smaller levels show their first.
    stage(StageState::MipFilter, TextureFilter::None);
    for (int i = 0; i < kPagedDraws; ++i) {
        DeviceTexture* texture = textures[static_cast<std::size_t>(i) % textures.size()].get();
        const bool tested = texture->GetFormat() == PixelFormat::Argb1555;
        set(RenderState::AlphaTestEnable, tested ? 1 : 0);
        set(RenderState::AlphaFunc, CompareFunc::Greater);
        set(RenderState::AlphaRef, 0);
        stage(StageState::Address, i % 4 < 2 ? TextureAddress::Wrap : TextureAddress::Clamp);
        const TextureFilter filter = i == 13 ? TextureFilter::Linear : TextureFilter::Point;
        stage(StageState::MinFilter, filter);
        stage(StageState::MagFilter, filter);
        device.SetTexture(0, texture);
        const float x = static_cast<float>(i % 5 * 12) + static_cast<float>(i % 4) * 0.25F;
        const float y = static_cast<float>(i / 5 * 12) + static_cast<float>(i % 3) * 0.5F;
        const float scale = std::array<float, 4>{1.0F, 0.625F, 1.5F, 2.0F}[static_cast<std::size_t>(i) % 4];
        const Size size = texture->GetSize();
        const float w = std::min(static_cast<float>(size.width) * scale, 8.0F);
        const float h = std::min(static_cast<float>(size.height) * scale, 8.0F);
        const float u0 = i % 5 == 0 ? 0.25F : 0.0F;
        const float v1 = i % 3 == 0 ? 0.75F : 1.0F;
        const std::array<ScreenVertex, 4> corners = {{{x, y, 0.5F, 1, 0xFFFFFFFF, u0, 0},
                                                      {x + w, y, 0.5F, 1, 0xFFFFFFFF, 1, 0},
                                                      {x + w, y + h, 0.5F, 1, 0xFFFFFFFF, 1, v1},
                                                      {x, y + h, 0.5F, 1, 0xFFFFFFFF, u0, v1}}};
        device.Draw(Primitive::TriangleFan, std::span<const ScreenVertex>(corners));
    }
    device.SetTexture(0, nullptr);
    set(RenderState::AlphaTestEnable, 0);
    stage(StageState::MinFilter, TextureFilter::Point);
    stage(StageState::MagFilter, TextureFilter::Point);
}

/// The frame drawn call by call from `alone`, then kept from `paged`: the two must be the same.
void ExpectSameFrames(FrameHost& host, const std::vector<std::unique_ptr<DeviceTexture>>& alone,
                      const std::vector<std::unique_ptr<DeviceTexture>>& paged)
{
    RenderDevice& device = *host.GetDevice();
    auto* gl = dynamic_cast<GlRenderDevice*>(&device);
    host.PresentFrame();
    device.Clear({}, kClearTarget, 0xFF203040, 1.0F);
    device.Clear({}, kClearDepth, 0, 1.0F);
    DrawPagedPictures(device, alone);
    host.PresentFrame();
    const std::vector<std::uint8_t> inOrder = gl->ReadShownFrame();
    const GlFrameCounts callByCall = gl->GetLastFrameCounts();

    // Textures move into pages once drawn as they could be from one.
    for (int frame = 0; frame < 2; ++frame) {
        device.Clear({}, kClearTarget | kClearDepth, 0xFF203040, 1.0F);
        DrawPagedPictures(device, paged);
        host.PresentFrame();
        EXPECT_EQ(gl->ReadShownFrame(), inOrder);
    }
    const GlFrameCounts kept = gl->GetLastFrameCounts();
    EXPECT_EQ(callByCall.draws, kPagedDraws);
    // A batch for each page (one for each way that the card keeps texels), addressing and alpha test, and the one
    // filtered picture, from its own texture.
    EXPECT_LE(kept.draws, 8);
    EXPECT_LE(kept.textureChanges, 4);
}

} // namespace

void ExpectPagedPicturesAsDrawnFromTheirOwnTextures(FrameHost& host)
{
    RenderDevice& device = *host.GetDevice();
    ASSERT_NE(dynamic_cast<GlRenderDevice*>(&device), nullptr);
    std::vector<std::unique_ptr<DeviceTexture>> alone;
    std::vector<std::unique_ptr<DeviceTexture>> paged;
    for (const PagedPicture& picture : kPagedPictures) {
        alone.push_back(MakeTexture(device, picture.size, picture.format, Speckled, true));
        paged.push_back(MakeTexture(device, picture.size, picture.format, Speckled));
    }
    ExpectSameFrames(host, alone, paged);

    // Texels change in part, a texture goes and one of another size comes in its place.
    for (auto* set : {&alone, &paged}) {
        DeviceTexture& changed = *(*set)[0];
        const LockedPixels texels = changed.Lock();
        for (int y = 10; y < 20; ++y) {
            for (int x = 0; x < 64; ++x)
                WriteTexel(static_cast<std::uint8_t*>(texels.bits) + y * texels.pitch + x * 2,
                           PackTexel(Changed(x, y), PixelFormat::Argb1555), PixelFormat::Argb1555);
        }
        changed.UnlockArea({0, 10, 64, 20});
        (*set)[2].reset();
        (*set)[2] = MakeTexture(device, {23, 11}, PixelFormat::Argb1555, Changed, set == &alone);
    }
    ExpectSameFrames(host, alone, paged);
}
