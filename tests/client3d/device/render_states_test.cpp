/*
 * Checks the calls and states that the render state helpers send to a recording device. The
 * helpers compare each request with a cache of what was last sent, so the tests count calls as
 * well as read states, and clear the recorded calls where a new count starts. Further tests cover
 * the tint hooks, which ask the device once what it can draw and keep the answer, the recorded
 * state block, and the bound texture. The cache has to be reset whenever the device changes, or
 * needed calls would be skipped.
 */
#include "client3d/device/render_states.h"

#include <gtest/gtest.h>

#include "client3d/device/texture_surface.h"
#include "support3d/device_fixture.h"

namespace {

constexpr auto kSourceBlend = static_cast<int>(RenderState::SourceBlend);
constexpr auto kAlphaBlend = static_cast<int>(RenderState::AlphaBlendEnable);

// Turns an enum value into the type the device records, so that the two can be compared.
std::uint32_t Of(auto value)
{
    return static_cast<std::uint32_t>(value);
}

TEST(RenderStates, ABlendModeAskedForTwiceIsSentOnceAndAgainAfterAReset)
{
    DeviceFixture fixture;
    SetBlendModeAlpha();
    SetBlendModeAlpha();
    EXPECT_EQ(fixture.device.Count("SetRenderState", kSourceBlend, Of(BlendFactor::SourceAlpha)), 1);
    EXPECT_EQ(fixture.device.Count("SetRenderState", kAlphaBlend, 1), 1);
    EXPECT_EQ(fixture.device.State(RenderState::DestBlend), Of(BlendFactor::InvSourceAlpha));

    // Both modes need alpha blending on, so the switch sends new factors and the count for that
    // state stays at 1.
    SetBlendModeMultiply();
    EXPECT_EQ(fixture.device.State(RenderState::SourceBlend), Of(BlendFactor::Zero));
    EXPECT_EQ(fixture.device.State(RenderState::DestBlend), Of(BlendFactor::SourceColor));
    EXPECT_EQ(fixture.device.Count("SetRenderState", kAlphaBlend, 1), 1);

    // A new device: the cache knows nothing, so the next request goes out in full.
    ResetRenderStateCaches();
    // Drops the earlier calls, so the counts of 1 below can come only from the request after the
    // reset.
    fixture.device.calls.clear();
    SetBlendModeMultiply();
    EXPECT_EQ(fixture.device.Count("SetRenderState", kSourceBlend, Of(BlendFactor::Zero)), 1);
    EXPECT_EQ(fixture.device.Count("SetRenderState", kAlphaBlend, 1), 1);
}

TEST(RenderStates, FilteringAndMipFilterFollowTheSwitches)
{
    DeviceFixture fixture;
    SetPointFiltering();
    EXPECT_TRUE(fixture.device.calls.empty()) << "point filtering is what the cache starts with";
    EnableLinearFiltering();
    EXPECT_EQ(fixture.device.Stage(0, StageState::MagFilter), Of(TextureFilter::Linear));

    SetMipFilter(TextureFilter::Linear);
    EXPECT_EQ(fixture.device.Stage(0, StageState::MipFilter), Of(TextureFilter::Linear));
    // With mip mapping off, the filter asked for is overruled: Point is requested and None is
    // sent.
    fixture.cache.mipMapping = false;
    SetMipFilter(TextureFilter::Point);
    EXPECT_EQ(fixture.device.Stage(0, StageState::MipFilter), Of(TextureFilter::None));
}

TEST(RenderStates, TintModesSetTheFactorAndTheStages)
{
    DeviceFixture fixture;
    // Stage 0 multiplies the texture by the factor, stage 1 multiplies that result by the vertex
    // colour, and stage 2 is disabled to end the chain.
    SetTextureTintDiffuseMode(0x80402010);
    EXPECT_EQ(fixture.device.State(RenderState::TextureFactor), 0x80402010U);
    EXPECT_EQ(fixture.device.Stage(0, StageState::ColorOp), Of(TextureOp::Modulate));
    EXPECT_EQ(fixture.device.Stage(0, StageState::ColorArg2), Of(TextureArg::Factor));
    EXPECT_EQ(fixture.device.Stage(1, StageState::ColorArg1), Of(TextureArg::Current));
    EXPECT_EQ(fixture.device.Stage(1, StageState::ColorArg2), Of(TextureArg::Diffuse));
    EXPECT_EQ(fixture.device.Stage(2, StageState::ColorOp), Of(TextureOp::Disable));

    SetFlatColorMode(0xFF00FF00);
    EXPECT_EQ(fixture.device.Stage(0, StageState::ColorOp), Of(TextureOp::SelectArg2));
    EXPECT_EQ(fixture.device.Stage(0, StageState::AlphaArg1), Of(TextureArg::Factor));
    // The mode before this one used stage 1, which would still multiply by the vertex colour if it
    // were left on.
    EXPECT_EQ(fixture.device.Stage(1, StageState::ColorOp), Of(TextureOp::Disable));

    SetTextureDarkenMode(0x80000000);
    EXPECT_EQ(fixture.device.Stage(0, StageState::AlphaArg2), Of(TextureArg::Factor));
    // What is already drawn is kept by one minus the source alpha: a factor alpha of 0x80 over an
    // opaque texel leaves about half of it.
    EXPECT_EQ(fixture.device.State(RenderState::DestBlend), Of(BlendFactor::InvSourceAlpha));
    EXPECT_EQ(fixture.device.State(RenderState::ZEnable), 0U);
}

TEST(RenderStates, EachHookTriesTheDeviceOnceAndKeepsWhatItCanDraw)
{
    struct Case {
        std::vector<bool> answers; ///< Diffuse, double, quad, darken, in the order they are tried.
        // When quad is refused the hook falls back to double, and when that is refused too, to a
        // plain modulate: the second and third cases.
        TextureOp stage0AfterQuad;
        // False means the diffuse hook settled for one stage, which leaves stage 1 disabled.
        bool twoStageDiffuse;
        TextureOp darkenColorOp;
    };
    const Case cases[] = {
        {{true, true, true, true}, TextureOp::Modulate4x, true, TextureOp::Modulate},
        {{false, true, false, false}, TextureOp::Modulate2x, false, TextureOp::SelectArg2},
        {{true, false, false, true}, TextureOp::Modulate, true, TextureOp::Modulate},
    };
    for (const Case& test : cases) {
        // A fresh fixture for each case, so that choices kept from the last one do not answer for
        // this one.
        DeviceFixture fixture;
        fixture.device.validateAnswers = test.answers;
        // The first call of a hook makes its choice. The order must match that of the answers,
        // since the device hands them out one by one.
        for (const auto hook : {CallDiffuseTintHook, CallDoubleTintHook, CallQuadTintHook, CallTintHook})
            hook(0xFFFFFF);
        EXPECT_EQ(fixture.device.Count("ValidateDevice"), 4);

        // Clears the four validation calls, so that the count of 0 at the end speaks for the
        // second round alone.
        fixture.device.calls.clear();
        CallQuadTintHook(0xFF808080);
        EXPECT_EQ(fixture.device.Stage(0, StageState::ColorOp), Of(test.stage0AfterQuad));
        CallDiffuseTintHook(0xFF808080);
        EXPECT_EQ(fixture.device.Stage(1, StageState::ColorOp),
                  Of(test.twoStageDiffuse ? TextureOp::Modulate : TextureOp::Disable));
        CallTintHook(0x80000000);
        EXPECT_EQ(fixture.device.Stage(0, StageState::ColorOp), Of(test.darkenColorOp));
        EXPECT_EQ(fixture.device.Count("ValidateDevice"), 0) << "the choice is kept";
    }
}

TEST(RenderStates, ForcedModulateNeverAsksTheDevice)
{
    DeviceFixture fixture;
    // Settles the choice beforehand, so the first hook call finds nothing to ask and uses the form
    // with one stage.
    ForceSimpleDiffuseTint();
    CallDiffuseTintHook(0xFFFFFF);
    EXPECT_EQ(fixture.device.Count("ValidateDevice"), 0);
    EXPECT_EQ(fixture.device.Stage(1, StageState::ColorOp), Of(TextureOp::Disable));
}

TEST(RenderStates, AStateBlockMakesTheChangesItRecorded)
{
    DeviceFixture fixture;
    RecordTextureModulateBlock();
    EXPECT_EQ(fixture.device.Stage(0, StageState::ColorOp), 0U) << "recording changes nothing";
    ApplyTextureModulateStates();
    EXPECT_EQ(fixture.device.Stage(0, StageState::ColorOp), Of(TextureOp::Modulate));
    EXPECT_EQ(fixture.device.Stage(0, StageState::ColorArg2), Of(TextureArg::Diffuse));
    // Deleting also resets the stored handle, which is how the next apply knows to set the states
    // one at a time.
    DeleteStateBlocks();
    EXPECT_EQ(fixture.cache.textureModulateBlock, kNoStateBlock);

    // Without a block the states are set all the same: a shadow's grey tint does not stay on the skin drawn next.
    CallTintHook(0x80808080);
    ApplyTextureModulateStates();
    EXPECT_EQ(fixture.device.Stage(0, StageState::ColorArg2), Of(TextureArg::Diffuse));
    EXPECT_EQ(fixture.device.Stage(0, StageState::ColorOp), Of(TextureOp::Modulate));
    EXPECT_EQ(fixture.device.Stage(1, StageState::ColorOp), Of(TextureOp::Disable));
}

TEST(RenderStates, TheBoundTextureIsForgottenWhenItsSurfaceGoes)
{
    DeviceFixture fixture;
    auto surface = std::make_unique<CTextureSurface>(Size{8, 8}, PixelFormat::Rgb565, false, false);
    SetDeviceTexture(surface->GetSingle());
    SetDeviceTexture(surface->GetSingle());
    EXPECT_EQ(fixture.device.Count("SetTexture", 0, 1), 1);
    // The surface must clear both the device's binding and the cached pointer as it goes. A
    // pointer left behind could equal the address of a later texture, and the bind that texture
    // needs would be skipped.
    surface.reset();
    EXPECT_EQ(fixture.device.BoundTexture(0), nullptr);
    EXPECT_EQ(fixture.cache.boundTexture, nullptr);

    // A new surface, even one at the old address, is bound again.
    surface = std::make_unique<CTextureSurface>(Size{8, 8}, PixelFormat::Rgb565, false, false);
    SetDeviceTexture(surface->GetSingle());
    EXPECT_EQ(fixture.device.BoundTexture(0), surface->GetSingle());
}

TEST(RenderStates, ScaleColorLimitsEachChannelAndKeepsAlpha)
{
    // 0x80 doubled is 256 and stops at FF, while 0x40 and 0x20 become 80 and 40. The alpha 7F is
    // not scaled.
    EXPECT_EQ(ScaleColor(0x7F804020, 2.0F), 0x7FFF8040U);
    EXPECT_EQ(ScaleColor(0x7F804020, 0.0F), 0x7F000000U);
    EXPECT_EQ(ScaleColor(0xFF102030, 0.5F), 0xFF081018U);
}

TEST(RenderStates, ParticleDensityReachesTheEmittersCopy)
{
    DeviceFixture fixture;
    float emitters = 1.0F;
    // The sink stands for a second holder of the density. SetParticleDensity must update the cache
    // and call the sink, or the two drift apart.
    fixture.cache.particleDensitySink = [&emitters](float density) { emitters = density; };
    SetParticleDensity(0.25F);
    // 0.25 has an exact float value, so a plain comparison is enough.
    EXPECT_EQ(fixture.cache.particleDensity, 0.25F);
    EXPECT_EQ(emitters, 0.25F);
}

} // namespace
