// The render states that the 3D drawing code asks for: blend modes, texture-stage set-ups, the recorded state blocks
// and the tint hooks. The states that change most often are cached, so asking again for what is set costs nothing.
//
// Every function here draws through the device of the renderer, and does nothing while there is none.
#pragma once

#include <array>
#include <functional>

#include "base/singleton.h"
#include "platform/render_device.h"

/// A tint set-up that takes the tint colour.
using TintHook = void (*)(DeviceColor color);

/// What the cache believes of the device. It is right only while one device lives; `StartRenderer` resets it.
struct RenderStateCache : Singleton<RenderStateCache> {
    RenderStateCache();

    RenderDevice* device = nullptr;
    /// BlendFactor values. InvSourceColor stands for "unknown" after a new device, since nothing asks for it.
    std::uint32_t sourceBlend = static_cast<std::uint32_t>(BlendFactor::InvSourceColor);
    std::uint32_t destBlend = static_cast<std::uint32_t>(BlendFactor::InvSourceColor);
    bool alphaBlend = false;
    bool pointFilter = true;
    /// What stage 0 was last given through `SetDeviceTexture`.
    const DeviceTexture* boundTexture = nullptr;
    StateBlockId textureModulateBlock = kNoStateBlock;
    StateBlockId alphaModulateBlock = kNoStateBlock;

    /// Each starts at its probe, which tries the device once and settles on what it can draw.
    TintHook diffuseTintHook;
    TintHook doubleTintHook;
    TintHook quadTintHook;
    TintHook darkenHook;

    bool mipMapping = true;          ///< The option MipMapping.
    bool lowQualityTextures = false; ///< The option LowQualityTextures: mip-mapped textures drop their largest level.
    bool lighting = true;            ///< The option ColoredLighting, the device's Lighting state.
    bool deviceReady = false;        ///< Set by the renderer while a device exists.

    float particleDensity = 1.0F;
    /// The particle emitters keep a copy of their own; the particle library hands in where it lives.
    std::function<void(float)> particleDensitySink;

    /// What was last set through `SetDeviceViewport` and `SetDeviceTransform`, since the device has no getters.
    Viewport viewport{{0, 0, 640, 480}};
    std::array<Matrix4, 3> transforms{};
};

/// The device of the renderer, or null.
RenderDevice* CurrentDevice();

/// The caches say "unknown" and nothing is bound, as after a device was made.
void ResetRenderStateCaches();

// Cached: a device call only when the value differs from what the cache holds.
void SetAlphaBlendEnable(bool on);
void SetSourceBlend(BlendFactor factor);
void SetDestBlend(BlendFactor factor);
/// Stage 0's texture; null unbinds it.
void SetDeviceTexture(DeviceTexture* texture);
/// A texture that goes away is forgotten by the cache, so that a new one at the same address is still bound.
void ForgetDeviceTexture(const DeviceTexture* texture);
void SetPointFiltering();
void EnableLinearFiltering();

// Blend modes; each also turns blending on.
void SetBlendModeAlpha();       ///< Ordinary transparency.
void SetBlendModeMultiply();    ///< Frame x colour.
void SetBlendModeInvMultiply(); ///< Frame x (1 - colour).
void SetBlendModeDarken();      ///< Frame x (1 - alpha).
void SetBlendModeAddColor();    ///< Frame + colour squared.
void SetBlendModeBrighten();    ///< Frame + colour x frame.
void SetBlendModeKeep();        ///< Frame unchanged: depth only.

void SetZEnable(bool on);
void SetZWriteEnable(bool on);
void SetStage1Texture(DeviceTexture* texture);
/// None whatever is asked while mip-mapping is off.
void SetMipFilter(TextureFilter filter);
void DisableMipFilter();
void ApplyLightingSetting();
/// The device's Lighting state for a node that draws unlit; `ApplyLightingSetting` puts the option's back.
void SetLightingEnabled(bool on);

/// The viewport and the transforms, set so that a view that changes them can put back what was there.
void SetDeviceViewport(const Viewport& viewport);
const Viewport& GetDeviceViewport();
void SetDeviceTransform(TransformKind kind, const Matrix4& matrix);
const Matrix4& GetDeviceTransform(TransformKind kind);
void EnableSpecular();
void DisableSpecular();

// Texture-stage set-ups. The colour, where there is one, becomes the texture factor.
void SetTextureOnlyMode();
void SetFlatColorMode(DeviceColor color);
void SetTextureTintMode(DeviceColor color);
void SetTextureAddColorMode(DeviceColor color);
void SetTextureTintAlphaDiffuseMode(DeviceColor color);
void SetTextureTintAlphaTintMode(DeviceColor color);
void SetTextureTintDiffuseMode(DeviceColor color);
void SetTextureTint2xMode(DeviceColor color);
void SetTextureTint4xMode(DeviceColor color);
/// The frame darkened by the texture's alpha times the colour's alpha; no depth test.
void SetTextureDarkenMode(DeviceColor color);
/// The frame multiplied by the flat colour; no depth test.
void SetFlatDarkenMode(DeviceColor color);

// The two state blocks of a device.
void RecordTextureModulateBlock();
void RecordAlphaModulateBlock();
void ApplyTextureModulateStates();
void ApplyAlphaModulateStates();
void DeleteStateBlocks();

/// Texture x colour x diffuse, or texture x colour where the device cannot.
void CallDiffuseTintHook(DeviceColor color);
/// Texture x colour x 2, or texture x colour.
void CallDoubleTintHook(DeviceColor color);
/// Texture x colour x 4, or the double tint.
void CallQuadTintHook(DeviceColor color);
/// The shadows' darkening.
void CallTintHook(DeviceColor color);
/// The diffuse tint is the plain tint, untried: the setting ForceModulate.
void ForceSimpleDiffuseTint();

void SetParticleDensity(float density);

/// Red, green and blue times the factor, each at most 255; alpha kept.
DeviceColor ScaleColor(DeviceColor color, float factor);
