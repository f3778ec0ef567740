/*
 * Turns the looks that nodes ask for into render states and texture-stage states on the device.
 * Blending, the stage-0 texture and the min and mag filters are sent only when they differ from
 * the remembered value, so code that sets these on the device directly has to be followed by
 * `Reset`. The texture modes are not remembered: they write their stages again on each call, and a
 * later mode replaces what an earlier one set. The two tint hooks build on these modes and ask the
 * device once whether it can draw the richer one.
 */
#include "client3d/scene/scene_states.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr auto U(auto value)
{
    return static_cast<std::uint32_t>(value);
}

constexpr DeviceColor kAmbientDefault = 0xFF808080;
constexpr DeviceColor kAmbientMirrored = 0x80808080;
constexpr DeviceColor kAmbientFront = 0xFFA0A0A0;

} // namespace

void SceneStates::Reset()
{
    // Back to "unknown": -1 equals neither 0 nor 1, and the cleared known flags make the next call
    // send its values even if they match the stored ones.
    blendKnown_ = false;
    alphaBlend_ = -1;
    textureKnown_ = false;
    texture_ = nullptr;
    pointFilter_ = -1;
}

void SceneStates::SetAlphaBlendEnable(bool on)
{
    if (alphaBlend_ == static_cast<int>(on))
        return;
    device_.SetRenderState(RenderState::AlphaBlendEnable, on ? 1 : 0);
    alphaBlend_ = on ? 1 : 0;
}

void SceneStates::SetBlend(BlendFactor source, BlendFactor dest)
{
    // The stored factors mean nothing until `blendKnown_` is set, so the first call after a reset
    // sends both. Later calls send only the factor that changed.
    if (!blendKnown_ || source != source_)
        device_.SetRenderState(RenderState::SourceBlend, U(source));
    if (!blendKnown_ || dest != dest_)
        device_.SetRenderState(RenderState::DestBlend, U(dest));
    source_ = source;
    dest_ = dest;
    blendKnown_ = true;
    // The factors have no effect while blending is off, so choosing a blend mode also turns
    // blending on.
    SetAlphaBlendEnable(true);
}

void SceneStates::SetDeviceTexture(DeviceTexture* texture)
{
    // Null is a valid request (no texture), so a null `texture_` cannot also stand for "unknown";
    // that is why there is a separate flag. Textures are compared by address only.
    if (textureKnown_ && texture == texture_)
        return;
    device_.SetTexture(0, texture);
    texture_ = texture;
    textureKnown_ = true;
}

void SceneStates::SetPointFiltering()
{
    // `pointFilter_` is 1 for point, 0 for linear and -1 for unknown. The mip filter is not part
    // of it and is set separately by `SetMipFilter`.
    if (pointFilter_ == 1)
        return;
    Stage(0, StageState::MinFilter, U(TextureFilter::Point));
    Stage(0, StageState::MagFilter, U(TextureFilter::Point));
    pointFilter_ = 1;
}

void SceneStates::EnableLinearFiltering()
{
    if (pointFilter_ == 0)
        return;
    Stage(0, StageState::MinFilter, U(TextureFilter::Linear));
    Stage(0, StageState::MagFilter, U(TextureFilter::Linear));
    pointFilter_ = 0;
}

void SceneStates::SetMipFilter(TextureFilter filter)
{
    Stage(0, StageState::MipFilter, U(filter));
}

void SceneStates::SetZEnable(bool on)
{
    device_.SetRenderState(RenderState::ZEnable, on ? 1 : 0);
}

void SceneStates::SetZWriteEnable(bool on)
{
    device_.SetRenderState(RenderState::ZWriteEnable, on ? 1 : 0);
}

void SceneStates::SetLighting(bool on)
{
    device_.SetRenderState(RenderState::Lighting, on ? 1 : 0);
}

void SceneStates::Stage(int stage, StageState state, std::uint32_t value)
{
    device_.SetTextureStageState(stage, state, value);
}

void SceneStates::StagesOff(int from)
{
    // Stages that an earlier mode left on would go on combining with the result of the lower ones,
    // so every stage from `from` upwards is disabled for both colour and alpha.
    for (int stage = from; stage < kTextureStages; ++stage) {
        Stage(stage, StageState::ColorOp, U(TextureOp::Disable));
        Stage(stage, StageState::AlphaOp, U(TextureOp::Disable));
    }
}

void SceneStates::SetTextureOnlyMode()
{
    Stage(0, StageState::ColorArg1, U(TextureArg::Texture));
    Stage(0, StageState::ColorOp, U(TextureOp::SelectArg1));
    Stage(0, StageState::AlphaArg1, U(TextureArg::Texture));
    Stage(0, StageState::AlphaOp, U(TextureOp::SelectArg1));
    StagesOff(1);
}

void SceneStates::SetFlatColorMode(DeviceColor color)
{
    // The texture factor is a single device-wide register, shared by all modes that take a colour,
    // so the last colour set is the one in use. Here it supplies both colour and alpha, and the
    // texture is not read.
    device_.SetRenderState(RenderState::TextureFactor, color);
    Stage(0, StageState::ColorArg2, U(TextureArg::Factor));
    Stage(0, StageState::ColorOp, U(TextureOp::SelectArg2));
    Stage(0, StageState::AlphaArg1, U(TextureArg::Factor));
    Stage(0, StageState::AlphaOp, U(TextureOp::SelectArg1));
    StagesOff(1);
}

// Sets only the colour half of stage 0. Callers choose the alpha half and switch off the stages
// they don't use.
void SceneStates::TintColor(DeviceColor color, TextureOp op)
{
    device_.SetRenderState(RenderState::TextureFactor, color);
    Stage(0, StageState::ColorArg1, U(TextureArg::Texture));
    Stage(0, StageState::ColorArg2, U(TextureArg::Factor));
    Stage(0, StageState::ColorOp, U(op));
}

void SceneStates::SetTextureTintMode(DeviceColor color)
{
    TintColor(color, TextureOp::Modulate);
    Stage(0, StageState::AlphaArg1, U(TextureArg::Texture));
    Stage(0, StageState::AlphaOp, U(TextureOp::SelectArg1));
    StagesOff(1);
}

void SceneStates::SetTextureAddColorMode(DeviceColor color)
{
    TintColor(color, TextureOp::Add);
    Stage(0, StageState::AlphaArg1, U(TextureArg::Texture));
    Stage(0, StageState::AlphaOp, U(TextureOp::SelectArg1));
    StagesOff(1);
}

void SceneStates::SetTextureTintAlphaDiffuseMode(DeviceColor color)
{
    TintColor(color, TextureOp::Modulate);
    Stage(0, StageState::AlphaArg1, U(TextureArg::Texture));
    Stage(0, StageState::AlphaArg2, U(TextureArg::Diffuse));
    Stage(0, StageState::AlphaOp, U(TextureOp::Modulate));
    StagesOff(1);
}

void SceneStates::SetTextureTintAlphaTintMode(DeviceColor color)
{
    TintColor(color, TextureOp::Modulate);
    Stage(0, StageState::AlphaArg1, U(TextureArg::Texture));
    Stage(0, StageState::AlphaArg2, U(TextureArg::Factor));
    Stage(0, StageState::AlphaOp, U(TextureOp::Modulate));
    StagesOff(1);
}

void SceneStates::SetTextureTintDiffuseMode(DeviceColor color)
{
    TintColor(color, TextureOp::Modulate);
    Stage(0, StageState::AlphaArg1, U(TextureArg::Texture));
    Stage(0, StageState::AlphaOp, U(TextureOp::SelectArg1));
    // Stage 0 has already used its two colour arguments for texture and tint, so the vertex colour
    // needs a second stage. That stage multiplies the running result and passes the alpha through
    // unchanged.
    Stage(1, StageState::ColorArg1, U(TextureArg::Current));
    Stage(1, StageState::ColorArg2, U(TextureArg::Diffuse));
    Stage(1, StageState::ColorOp, U(TextureOp::Modulate));
    Stage(1, StageState::AlphaArg1, U(TextureArg::Current));
    Stage(1, StageState::AlphaOp, U(TextureOp::SelectArg1));
    StagesOff(2);
}

// The product is multiplied by 4, so a tint channel of 0x40 leaves the texture about as it is (64
// / 255 x 4 is roughly 1), and higher values brighten it. Stage-0 alpha is not touched and stays
// as the previous mode left it.
void SceneStates::SetTextureTint4xMode(DeviceColor color)
{
    TintColor(color, TextureOp::Modulate4x);
    StagesOff(1);
}

void SceneStates::ApplyTextureModulateStates()
{
    Stage(0, StageState::ColorArg1, U(TextureArg::Texture));
    Stage(0, StageState::ColorArg2, U(TextureArg::Diffuse));
    Stage(0, StageState::ColorOp, U(TextureOp::Modulate));
    Stage(0, StageState::AlphaArg1, U(TextureArg::Texture));
    Stage(0, StageState::AlphaOp, U(TextureOp::SelectArg1));
    StagesOff(1);
}

// Changes only the alpha half of stage 0, so it goes after a mode that sets the colour half;
// called before one, its alpha operation would usually be overwritten.
void SceneStates::ApplyAlphaModulateStates()
{
    Stage(0, StageState::AlphaArg1, U(TextureArg::Texture));
    Stage(0, StageState::AlphaArg2, U(TextureArg::Diffuse));
    Stage(0, StageState::AlphaOp, U(TextureOp::Modulate));
}

bool SceneStates::Probe(int& answer)
{
    // -1 means not asked yet. The device judges the stages as they stand at this moment, so the
    // mode in question must be set before the first call; after that the stored 0 or 1 is
    // returned.
    if (answer < 0)
        answer = device_.ValidateDevice() ? 1 : 0;
    return answer == 1;
}

void SceneStates::CallDiffuseTintHook(DeviceColor color)
{
    // Once the answer is 0 the two-stage set-up is skipped altogether. On the first failing call
    // it has already been set, and the plain tint below replaces it and turns stage 1 off again.
    if (diffuseTintWorks_ != 0) {
        SetTextureTintDiffuseMode(color);
        if (Probe(diffuseTintWorks_))
            return;
    }
    SetTextureTintMode(color);
}

void SceneStates::CallQuadTintHook(DeviceColor color)
{
    if (quadTintWorks_ != 0) {
        SetTextureTint4xMode(color);
        if (Probe(quadTintWorks_))
            return;
    }
    SetTextureTintMode(color);
}

void SceneStates::SetViewport(const Viewport& viewport)
{
    device_.SetViewport(viewport);
    viewport_ = viewport;
}

void SceneStates::SetTransform(TransformKind kind, const Matrix4& matrix)
{
    // The copy has to be kept in step with the device, because `CurrentTransform` answers from it.
    // The kind is used directly as the index into `transforms_`.
    device_.SetTransform(kind, matrix);
    transforms_[static_cast<int>(kind)] = matrix;
}

void SceneStates::ApplyLightMode(SceneLightMode mode)
{
    DirectionalLight light;
    DeviceColor ambient = kAmbientDefault;
    // Mirrored is the default direction with z negated. The default case sets no ambient, since
    // the initial value is already the right one.
    switch (mode) {
    case SceneLightMode::Mirrored:
        light.direction[0] = 0.6124F;
        light.direction[1] = -0.5F;
        light.direction[2] = -0.6124F;
        ambient = kAmbientMirrored;
        break;
    case SceneLightMode::Front:
        light.direction[0] = 0.0F;
        light.direction[1] = -100.3F;
        light.direction[2] = -600.0F;
        ambient = kAmbientFront;
        break;
    case SceneLightMode::Default:
        light.direction[0] = 0.6124F;
        light.direction[1] = -0.5F;
        light.direction[2] = 0.6124F;
        break;
    }
    device_.SetLight(light);
    device_.EnableLight(true);
    device_.SetRenderState(RenderState::Ambient, ambient);
    lightMode_ = mode;
}

// Each channel is cut to a whole number and then limited to 0 to 255. For example 0x80FF4020 times
// 1.5 gives red 382, limited to 255, green 96 and blue 48, so 0x80FF6030.
DeviceColor ScaleColor(DeviceColor color, float factor)
{
    const auto channel = [&](int shift) {
        const float scaled = static_cast<float>((color >> shift) & 0xFF) * factor;
        return static_cast<DeviceColor>(std::clamp(static_cast<int>(scaled), 0, 255)) << shift;
    };
    return (color & 0xFF000000) | channel(16) | channel(8) | channel(0);
}
