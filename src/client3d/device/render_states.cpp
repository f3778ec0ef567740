/*
 * Turns the drawing code's requests into render-state and texture-stage calls on the current
 * device. Blending, stage 0's texture and its min and mag filters go through the shared
 * RenderStateCache, which skips repeats; the other states are sent at each request. The tint hooks
 * in that cache start as probes, and the first call replaces each with a set-up that the device
 * accepts. After a new device is made, ResetRenderStateCaches must run before the cached setters,
 * or they may skip calls that the device still needs.
 */
#include "client3d/device/render_states.h"

#include <algorithm>

namespace {

RenderStateCache* Cache()
{
    // Find can give null, unlike the Get used by the setters, so code that may run without a cache
    // goes through here and checks.
    return RenderStateCache::Find();
}

template <class T>
std::uint32_t Value(T value)
{
    return static_cast<std::uint32_t>(value);
}

// Being no template, this overload wins for a plain uint32_t; enums take the template below, which
// converts and ends here instead of calling itself.
void Stage(int stage, StageState state, std::uint32_t value)
{
    if (RenderDevice* device = CurrentDevice())
        device->SetTextureStageState(stage, state, value);
}

template <class T>
void Stage(int stage, StageState state, T value)
{
    Stage(stage, state, Value(value));
}

void State(RenderState state, std::uint32_t value)
{
    if (RenderDevice* device = CurrentDevice())
        device->SetRenderState(state, value);
}

// A set-up turns off the stage after its last one, so that what an earlier set-up left there adds
// nothing to the result.
void StageOff(int stage)
{
    Stage(stage, StageState::ColorOp, TextureOp::Disable);
    Stage(stage, StageState::AlphaOp, TextureOp::Disable);
}

void ColorStage(int stage, TextureArg arg1, TextureOp op, TextureArg arg2)
{
    Stage(stage, StageState::ColorArg1, arg1);
    Stage(stage, StageState::ColorArg2, arg2);
    Stage(stage, StageState::ColorOp, op);
}

// SelectArg1 ignores the second argument, so AlphaArg2 may keep any old value.
void AlphaFromTexture()
{
    Stage(0, StageState::AlphaArg1, TextureArg::Texture);
    Stage(0, StageState::AlphaOp, TextureOp::SelectArg1);
}

// The device has one texture factor, so a later set-up with a colour replaces this one for
// everything drawn after it.
void TintedColor(DeviceColor color, TextureOp op)
{
    State(RenderState::TextureFactor, color);
    ColorStage(0, TextureArg::Texture, op, TextureArg::Factor);
}

void BlendMode(BlendFactor source, BlendFactor dest)
{
    SetSourceBlend(source);
    SetDestBlend(dest);
    SetAlphaBlendEnable(true);
}

/// Applies a set-up; the device tells whether it draws it in one pass.
bool Try(TintHook mode, DeviceColor color)
{
    // The states must be set before the question, since ValidateDevice judges the device's current
    // set-up. With no device the answer is false.
    mode(color);
    RenderDevice* device = CurrentDevice();
    return device != nullptr && device->ValidateDevice();
}

/// Keeps the preferred set-up when the device draws it, otherwise the fallback, and draws with the one kept.
void Settle(TintHook RenderStateCache::*hook, TintHook preferred, TintHook fallback, DeviceColor color)
{
    // Try has already applied the preferred set-up, so only a refusal needs another call.
    // Overwriting the hook drops the probe, and later calls go straight to the choice. The cache
    // exists here because probes are reached only through its hooks.
    const bool drawn = Try(preferred, color);
    Cache()->*hook = drawn ? preferred : fallback;
    if (!drawn)
        fallback(color);
}

void ProbeDiffuseTint(DeviceColor color)
{
    // A refused diffuse tint leaves stage 1 modulating; the fallback's own StageOff(1) clears
    // that.
    Settle(&RenderStateCache::diffuseTintHook, SetTextureTintDiffuseMode, SetTextureTintMode, color);
}

void ProbeDoubleTint(DeviceColor color)
{
    Settle(&RenderStateCache::doubleTintHook, SetTextureTint2xMode, SetTextureTintMode, color);
}

// Goes through the hook and not a fixed mode, so the double tint may still be unprobed. On a
// device that refuses both, the first quad call tries 4x, then 2x, and ends at the plain tint.
void QuadTintByDoubling(DeviceColor color)
{
    CallDoubleTintHook(color);
}

void ProbeQuadTint(DeviceColor color)
{
    Settle(&RenderStateCache::quadTintHook, SetTextureTint4xMode, QuadTintByDoubling, color);
}

void ProbeDarken(DeviceColor color)
{
    // Both modes set the blend factors themselves, so the fallback replaces those that the refused
    // attempt left behind.
    Settle(&RenderStateCache::darkenHook, SetTextureDarkenMode, SetFlatDarkenMode, color);
}

} // namespace

RenderStateCache::RenderStateCache()
    : diffuseTintHook(ProbeDiffuseTint), doubleTintHook(ProbeDoubleTint), quadTintHook(ProbeQuadTint),
      darkenHook(ProbeDarken)
{
}

RenderDevice* CurrentDevice()
{
    RenderStateCache* cache = Cache();
    return cache != nullptr ? cache->device : nullptr;
}

// The factors get a value that no setter here asks for as a pair member in the cached blend modes'
// source, and the flag is taken as off, so a following request to turn blending off sends nothing.
void ResetRenderStateCaches()
{
    RenderStateCache& cache = RenderStateCache::Get();
    cache.sourceBlend = Value(BlendFactor::InvSourceColor);
    cache.destBlend = Value(BlendFactor::InvSourceColor);
    cache.alphaBlend = false;
    cache.boundTexture = nullptr;
}

void SetAlphaBlendEnable(bool on)
{
    RenderStateCache& cache = RenderStateCache::Get();
    if (cache.alphaBlend == on)
        return;
    // The cache takes the new value even when there is no device to receive it.
    State(RenderState::AlphaBlendEnable, on ? 1 : 0);
    cache.alphaBlend = on;
}

void SetSourceBlend(BlendFactor factor)
{
    RenderStateCache& cache = RenderStateCache::Get();
    if (cache.sourceBlend == Value(factor))
        return;
    State(RenderState::SourceBlend, Value(factor));
    cache.sourceBlend = Value(factor);
}

void SetDestBlend(BlendFactor factor)
{
    RenderStateCache& cache = RenderStateCache::Get();
    if (cache.destBlend == Value(factor))
        return;
    State(RenderState::DestBlend, Value(factor));
    cache.destBlend = Value(factor);
}

void SetDeviceTexture(DeviceTexture* texture)
{
    RenderStateCache& cache = RenderStateCache::Get();
    if (cache.boundTexture == texture)
        return;
    if (RenderDevice* device = CurrentDevice()) {
        // Stage 0 is emptied before it gets the new texture; for null, both calls unbind.
        device->SetTexture(0, nullptr);
        device->SetTexture(0, texture);
    }
    cache.boundTexture = texture;
}

// Call this before the texture is destroyed, while the device can still release it. Null, a
// texture that is not the cached one, or a missing cache changes nothing.
void ForgetDeviceTexture(const DeviceTexture* texture)
{
    RenderStateCache* cache = Cache();
    if (cache == nullptr || texture == nullptr || cache->boundTexture != texture)
        return;
    if (cache->device != nullptr)
        cache->device->SetTexture(0, nullptr);
    cache->boundTexture = nullptr;
}

void SetPointFiltering()
{
    RenderStateCache& cache = RenderStateCache::Get();
    if (cache.pointFilter)
        return;
    Stage(0, StageState::MinFilter, TextureFilter::Point);
    Stage(0, StageState::MagFilter, TextureFilter::Point);
    cache.pointFilter = true;
}

void EnableLinearFiltering()
{
    RenderStateCache& cache = RenderStateCache::Get();
    if (!cache.pointFilter)
        return;
    Stage(0, StageState::MinFilter, TextureFilter::Linear);
    Stage(0, StageState::MagFilter, TextureFilter::Linear);
    cache.pointFilter = false;
}

// A source alpha of 0.25 gives a quarter of the new colour plus three quarters of the frame.
void SetBlendModeAlpha()
{
    BlendMode(BlendFactor::SourceAlpha, BlendFactor::InvSourceAlpha);
}

void SetBlendModeMultiply()
{
    BlendMode(BlendFactor::Zero, BlendFactor::SourceColor);
}

void SetBlendModeInvMultiply()
{
    BlendMode(BlendFactor::Zero, BlendFactor::InvSourceColor);
}

// Only the source's alpha counts: 0.4 leaves 0.6 of the frame, whatever the source's colour.
void SetBlendModeDarken()
{
    BlendMode(BlendFactor::Zero, BlendFactor::InvSourceAlpha);
}

// The source is multiplied by itself, so 0.5 adds 0.25 and dim colours add little.
void SetBlendModeAddColor()
{
    BlendMode(BlendFactor::SourceColor, BlendFactor::One);
}

// The gain depends on the frame: a source of 0.5 over 0.4 gives 0.2 + 0.4 = 0.6, and black stays
// black.
void SetBlendModeBrighten()
{
    BlendMode(BlendFactor::DestColor, BlendFactor::One);
}

// Blending must be on for this to work; without it the source would overwrite the frame.
void SetBlendModeKeep()
{
    BlendMode(BlendFactor::Zero, BlendFactor::One);
}

// Not cached, so each call reaches the device.
void SetZEnable(bool on)
{
    State(RenderState::ZEnable, on ? 1 : 0);
}

void SetZWriteEnable(bool on)
{
    State(RenderState::ZWriteEnable, on ? 1 : 0);
}

void SetStage1Texture(DeviceTexture* texture)
{
    if (RenderDevice* device = CurrentDevice())
        device->SetTexture(1, texture);
}

void SetMipFilter(TextureFilter filter)
{
    // The option is read at each call, so a change to it takes effect at the next request and not
    // before.
    Stage(0, StageState::MipFilter, RenderStateCache::Get().mipMapping ? filter : TextureFilter::None);
}

void DisableMipFilter()
{
    Stage(0, StageState::MipFilter, TextureFilter::None);
}

void ApplyLightingSetting()
{
    const RenderStateCache& cache = RenderStateCache::Get();
    // Before the device is ready nothing is sent; the option stays in the cache for a later call.
    if (cache.deviceReady)
        State(RenderState::Lighting, cache.lighting ? 1 : 0);
}

// Normals are normalized along with it, since scaled normals would distort the highlights.
void EnableSpecular()
{
    State(RenderState::NormalizeNormals, 1);
    State(RenderState::SpecularEnable, 1);
}

void DisableSpecular()
{
    State(RenderState::NormalizeNormals, 0);
    State(RenderState::SpecularEnable, 0);
}

void SetTextureOnlyMode()
{
    Stage(0, StageState::ColorArg1, TextureArg::Texture);
    Stage(0, StageState::ColorOp, TextureOp::SelectArg1);
    AlphaFromTexture();
    StageOff(1);
}

// The selected arguments are both the factor, so neither the texture's colour nor its alpha shows.
void SetFlatColorMode(DeviceColor color)
{
    State(RenderState::TextureFactor, color);
    Stage(0, StageState::ColorArg2, TextureArg::Factor);
    Stage(0, StageState::ColorOp, TextureOp::SelectArg2);
    Stage(0, StageState::AlphaArg1, TextureArg::Factor);
    Stage(0, StageState::AlphaOp, TextureOp::SelectArg1);
    StageOff(1);
}

void SetTextureTintMode(DeviceColor color)
{
    TintedColor(color, TextureOp::Modulate);
    AlphaFromTexture();
    StageOff(1);
}

void SetTextureAddColorMode(DeviceColor color)
{
    TintedColor(color, TextureOp::Add);
    AlphaFromTexture();
    StageOff(1);
}

// Opacity is texture alpha times diffuse alpha, so 0.5 and 0.5 give 0.25; the tint's own alpha is
// not used.
void SetTextureTintAlphaDiffuseMode(DeviceColor color)
{
    TintedColor(color, TextureOp::Modulate);
    Stage(0, StageState::AlphaArg1, TextureArg::Texture);
    Stage(0, StageState::AlphaArg2, TextureArg::Diffuse);
    Stage(0, StageState::AlphaOp, TextureOp::Modulate);
    StageOff(1);
}

// The factor serves twice: its colour tints and its alpha fades the texture's alpha.
void SetTextureTintAlphaTintMode(DeviceColor color)
{
    TintedColor(color, TextureOp::Modulate);
    Stage(0, StageState::AlphaArg1, TextureArg::Texture);
    Stage(0, StageState::AlphaArg2, TextureArg::Factor);
    Stage(0, StageState::AlphaOp, TextureOp::Modulate);
    StageOff(1);
}

void SetTextureTintDiffuseMode(DeviceColor color)
{
    TintedColor(color, TextureOp::Modulate);
    AlphaFromTexture();
    // Current is stage 0's tinted result, so the diffuse colour multiplies it in a second stage,
    // which the device must support.
    ColorStage(1, TextureArg::Current, TextureOp::Modulate, TextureArg::Diffuse);
    StageOff(2);
}

// A texel of 0.5 under a tint of 0.5 gives 0.5, where the plain tint gives 0.25. Stage 0's alpha
// set-up stays as it was.
void SetTextureTint2xMode(DeviceColor color)
{
    TintedColor(color, TextureOp::Modulate2x);
    StageOff(1);
}

void SetTextureTint4xMode(DeviceColor color)
{
    TintedColor(color, TextureOp::Modulate4x);
    StageOff(1);
}

void SetTextureDarkenMode(DeviceColor color)
{
    // Texture alpha 0.5 with colour alpha 0.5 gives 0.25, and the blend below then keeps 0.75 of
    // the frame.
    SetTextureTintAlphaTintMode(color);
    BlendMode(BlendFactor::Zero, BlendFactor::InvSourceAlpha);
    // Nothing here turns the depth test on again; the caller must do that after drawing.
    SetZEnable(false);
}

void SetFlatDarkenMode(DeviceColor color)
{
    State(RenderState::TextureFactor, color);
    Stage(0, StageState::ColorArg2, TextureArg::Factor);
    Stage(0, StageState::ColorOp, TextureOp::SelectArg2);
    Stage(0, StageState::AlphaArg1, TextureArg::Factor);
    Stage(0, StageState::AlphaOp, TextureOp::SelectArg1);
    StageOff(1);
    // The frame is multiplied by the colour itself, so white leaves it as it was and the texture's
    // shape plays no part.
    BlendMode(BlendFactor::Zero, BlendFactor::SourceColor);
    SetZEnable(false);
}

namespace {

/// Texture times the lit colour, alpha from the texture, nothing after.
void TextureModulateStates()
{
    ColorStage(0, TextureArg::Texture, TextureOp::Modulate, TextureArg::Diffuse);
    AlphaFromTexture();
    StageOff(1);
}

// Sets stage 0's alpha only; its colour and the later stages keep the last set-up.
void AlphaModulateStates()
{
    Stage(0, StageState::AlphaArg1, TextureArg::Texture);
    Stage(0, StageState::AlphaArg2, TextureArg::Diffuse);
    Stage(0, StageState::AlphaOp, TextureOp::Modulate);
}

/// The recorded block, or the states themselves while there is none, so that a set-up such as a shadow's tint
/// never outlives the call.
void ApplyBlockOr(StateBlockId block, void (*states)())
{
    RenderDevice* device = CurrentDevice();
    if (device == nullptr)
        return;
    if (block != kNoStateBlock)
        device->ApplyStateBlock(block);
    else
        states();
}

} // namespace

void RecordTextureModulateBlock()
{
    RenderDevice* device = CurrentDevice();
    if (device == nullptr)
        return;
    device->BeginStateBlock();
    // Only uncached states belong in a recorded block. A cached setter could skip its call while
    // recording, and applying the block would change the device without the cache knowing.
    TextureModulateStates();
    RenderStateCache::Get().textureModulateBlock = device->EndStateBlock();
}

void RecordAlphaModulateBlock()
{
    RenderDevice* device = CurrentDevice();
    if (device == nullptr)
        return;
    device->BeginStateBlock();
    AlphaModulateStates();
    RenderStateCache::Get().alphaModulateBlock = device->EndStateBlock();
}

void ApplyTextureModulateStates()
{
    ApplyBlockOr(RenderStateCache::Get().textureModulateBlock, TextureModulateStates);
}

void ApplyAlphaModulateStates()
{
    ApplyBlockOr(RenderStateCache::Get().alphaModulateBlock, AlphaModulateStates);
}

// Run this while the device is still current, since the blocks are freed through it. The ids are
// cleared in either case, and the apply functions then set the states one by one.
void DeleteStateBlocks()
{
    RenderStateCache& cache = RenderStateCache::Get();
    if (RenderDevice* device = CurrentDevice())
        for (const StateBlockId block : {cache.textureModulateBlock, cache.alphaModulateBlock})
            if (block != kNoStateBlock)
                device->DeleteStateBlock(block);
    cache.textureModulateBlock = kNoStateBlock;
    cache.alphaModulateBlock = kNoStateBlock;
}

void CallDiffuseTintHook(DeviceColor color)
{
    RenderStateCache::Get().diffuseTintHook(color);
}

void CallDoubleTintHook(DeviceColor color)
{
    RenderStateCache::Get().doubleTintHook(color);
}

void CallQuadTintHook(DeviceColor color)
{
    RenderStateCache::Get().quadTintHook(color);
}

void CallTintHook(DeviceColor color)
{
    RenderStateCache::Get().darkenHook(color);
}

// Replaces the probe or whatever it settled on, so no later diffuse tint tries the device.
void ForceSimpleDiffuseTint()
{
    RenderStateCache::Get().diffuseTintHook = SetTextureTintMode;
}

void SetParticleDensity(float density)
{
    RenderStateCache& cache = RenderStateCache::Get();
    cache.particleDensity = density;
    // The sink is optional; one that is handed in later hears nothing until the next call.
    if (cache.particleDensitySink)
        cache.particleDensitySink(density);
}

DeviceColor ScaleColor(DeviceColor color, float factor)
{
    const auto scale = [factor](DeviceColor channel) {
        // The fraction is cut off and the result clamped, so a negative factor gives 0. For
        // 0x80FF4010, a factor of 0.5 gives 0x807F2008 and a factor of 2 gives 0x80FF8020.
        return static_cast<DeviceColor>(std::clamp(static_cast<int>(static_cast<float>(channel) * factor), 0, 255));
    };
    return (color & 0xFF000000U) | scale(color >> 16 & 255) << 16 | scale(color >> 8 & 255) << 8 | scale(color & 255);
}

// Leaves the cached option alone, which is how ApplyLightingSetting can restore it.
void SetLightingEnabled(bool on)
{
    State(RenderState::Lighting, on ? 1 : 0);
}

void SetDeviceViewport(const Viewport& viewport)
{
    if (RenderDevice* device = CurrentDevice())
        device->SetViewport(viewport);
    // The copy is kept even without a device, so the getter returns the last request.
    if (RenderStateCache* cache = Cache())
        cache->viewport = viewport;
}

// The reference follows the live cache: a view that wants to restore the viewport must copy it
// before setting another.
const Viewport& GetDeviceViewport()
{
    static const Viewport kNone{{0, 0, 640, 480}};
    const RenderStateCache* cache = Cache();
    return cache != nullptr ? cache->viewport : kNone;
}

void SetDeviceTransform(TransformKind kind, const Matrix4& matrix)
{
    if (RenderDevice* device = CurrentDevice())
        device->SetTransform(kind, matrix);
    // The kind is used unchecked as an index into three matrices, so its value must be 0 to 2.
    if (RenderStateCache* cache = Cache())
        cache->transforms[static_cast<std::size_t>(kind)] = matrix;
}

// As with the viewport, copy the matrix before changing it, or the saved reference shows the new
// one.
const Matrix4& GetDeviceTransform(TransformKind kind)
{
    static const Matrix4 kIdentity;
    const RenderStateCache* cache = Cache();
    return cache != nullptr ? cache->transforms[static_cast<std::size_t>(kind)] : kIdentity;
}
