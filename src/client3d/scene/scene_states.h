// The device states that scene nodes choose by their flags: blend modes, texture-stage set-ups, filtering and
// the light presets of the views. Blending, the stage-0 texture and filtering are cached, because nodes ask for
// them again for every draw.
#pragma once

#include <cstdint>

#include "platform/render_device.h"

/// Light presets of a view (`CSceneView::lightMode`).
enum class SceneLightMode : int { Default = 0, Mirrored = 1, Front = 2 };

class SceneStates {
public:
    explicit SceneStates(RenderDevice& device) : device_(device) {}

    RenderDevice& Device() { return device_; }

    /// Forgets what the cache knows, for a new device or a device that someone else has set.
    void Reset();

    void SetAlphaBlendEnable(bool on);
    void SetBlend(BlendFactor source, BlendFactor dest);
    void SetDeviceTexture(DeviceTexture* texture);
    void SetPointFiltering();
    void EnableLinearFiltering();
    void SetMipFilter(TextureFilter filter);
    void DisableMipFilter() { SetMipFilter(TextureFilter::None); }
    void SetZEnable(bool on);
    void SetZWriteEnable(bool on);
    void SetLighting(bool on);

    void SetBlendModeAlpha() { SetBlend(BlendFactor::SourceAlpha, BlendFactor::InvSourceAlpha); }
    void SetBlendModeMultiply() { SetBlend(BlendFactor::Zero, BlendFactor::SourceColor); }
    void SetBlendModeDarken() { SetBlend(BlendFactor::Zero, BlendFactor::InvSourceAlpha); }
    void SetBlendModeAddColor() { SetBlend(BlendFactor::SourceColor, BlendFactor::One); }
    void SetBlendModeBrighten() { SetBlend(BlendFactor::DestColor, BlendFactor::One); }
    /// Draws depth only.
    void SetBlendModeKeep() { SetBlend(BlendFactor::Zero, BlendFactor::One); }

    void SetTextureOnlyMode();
    void SetFlatColorMode(DeviceColor color);
    void SetTextureTintMode(DeviceColor color);
    void SetTextureAddColorMode(DeviceColor color);
    void SetTextureTintAlphaDiffuseMode(DeviceColor color);
    void SetTextureTintAlphaTintMode(DeviceColor color);
    /// Texture x colour x vertex colour.
    void SetTextureTintDiffuseMode(DeviceColor color);
    void SetTextureTint4xMode(DeviceColor color);
    /// Texture x vertex colour, alpha from the texture.
    void ApplyTextureModulateStates();
    /// Alpha = texture alpha x vertex alpha.
    void ApplyAlphaModulateStates();
    /// The hue of a model: texture x colour x vertex colour where the device can, else texture x colour.
    void CallDiffuseTintHook(DeviceColor color);
    /// Texture x colour x 4 where the device can, else texture x colour.
    void CallQuadTintHook(DeviceColor color);

    /// The device has no getters: the viewport and the transforms are set here, so that views can put them back.
    void SetViewport(const Viewport& viewport);
    const Viewport& CurrentViewport() const { return viewport_; }
    void SetTransform(TransformKind kind, const Matrix4& matrix);
    const Matrix4& CurrentTransform(TransformKind kind) const { return transforms_[static_cast<int>(kind)]; }

    void ApplyLightMode(SceneLightMode mode);
    SceneLightMode LightMode() const { return lightMode_; }

private:
    void Stage(int stage, StageState state, std::uint32_t value);
    void StagesOff(int from);
    void TintColor(DeviceColor color, TextureOp op);
    /// Whether the device draws the stages as they are set; asked once per kind of hook.
    bool Probe(int& answer);

    RenderDevice& device_;
    BlendFactor source_ = BlendFactor::InvSourceColor;
    BlendFactor dest_ = BlendFactor::InvSourceColor;
    bool blendKnown_ = false;
    int alphaBlend_ = -1;
    DeviceTexture* texture_ = nullptr;
    bool textureKnown_ = false;
    int pointFilter_ = -1;
    int diffuseTintWorks_ = -1;
    int quadTintWorks_ = -1;
    SceneLightMode lightMode_ = SceneLightMode::Default;
    Viewport viewport_{{0, 0, 640, 480}};
    Matrix4 transforms_[3];
};

/// Red, green and blue times `factor`, each at most 255; alpha kept.
DeviceColor ScaleColor(DeviceColor color, float factor);
