#include "client3d/shell/screen_overlays.h"

#include <algorithm>
#include <array>

namespace {

constexpr DeviceColor kFullColour = 0xFFFFFFFF;

void SetOverlayStates(RenderDevice& device)
{
    device.SetRenderState(RenderState::ZEnable, 0);
    device.SetRenderState(RenderState::ZWriteEnable, 0);
    device.SetRenderState(RenderState::AlphaBlendEnable, 0);
    device.SetRenderState(RenderState::AlphaTestEnable, 0);
    device.SetRenderState(RenderState::Lighting, 0);
    device.SetRenderState(RenderState::CullMode, static_cast<std::uint32_t>(CullMode::None));
    device.SetTextureStageState(0, StageState::ColorOp, static_cast<std::uint32_t>(TextureOp::Modulate));
    device.SetTextureStageState(0, StageState::ColorArg1, static_cast<std::uint32_t>(TextureArg::Texture));
    device.SetTextureStageState(0, StageState::ColorArg2, static_cast<std::uint32_t>(TextureArg::Diffuse));
    device.SetTextureStageState(0, StageState::AlphaOp, static_cast<std::uint32_t>(TextureOp::SelectArg1));
    device.SetTextureStageState(0, StageState::AlphaArg1, static_cast<std::uint32_t>(TextureArg::Texture));
    device.SetTextureStageState(0, StageState::MinFilter, static_cast<std::uint32_t>(TextureFilter::Linear));
    device.SetTextureStageState(0, StageState::MagFilter, static_cast<std::uint32_t>(TextureFilter::Linear));
    device.SetTextureStageState(0, StageState::MipFilter, static_cast<std::uint32_t>(TextureFilter::None));
    device.SetTextureStageState(0, StageState::Address, static_cast<std::uint32_t>(TextureAddress::Clamp));
    device.SetTextureStageState(1, StageState::ColorOp, static_cast<std::uint32_t>(TextureOp::Disable));
    device.SetTextureStageState(1, StageState::AlphaOp, static_cast<std::uint32_t>(TextureOp::Disable));
}

} // namespace

void ScreenOverlays::Attach(const OverlayQuad& quad)
{
    Detach(quad.texture);
    quads_.push_back(quad);
}

void ScreenOverlays::Detach(const DeviceTexture* texture)
{
    std::erase_if(quads_, [texture](const OverlayQuad& quad) { return quad.texture == texture; });
}

void ScreenOverlays::Draw(RenderDevice& device) const
{
    if (quads_.empty())
        return;
    SetOverlayStates(device);
    for (const OverlayQuad& quad : quads_) {
        // Pixel edges fall between texel centres when the corners are moved by half a pixel.
        const float left = static_cast<float>(quad.centre.x - quad.size.width / 2) - 0.5F;
        const float top = static_cast<float>(quad.centre.y - quad.size.height / 2) - 0.5F;
        const float right = left + static_cast<float>(quad.size.width);
        const float bottom = top + static_cast<float>(quad.size.height);
        const std::array<ScreenVertex, 4> corners{{
            {left, top, 0.0F, 1.0F, kFullColour, 0.0F, 0.0F},
            {right, top, 0.0F, 1.0F, kFullColour, 1.0F, 0.0F},
            {left, bottom, 0.0F, 1.0F, kFullColour, 0.0F, 1.0F},
            {right, bottom, 0.0F, 1.0F, kFullColour, 1.0F, 1.0F},
        }};
        device.SetTexture(0, quad.texture);
        device.Draw(Primitive::TriangleStrip, std::span<const ScreenVertex>(corners));
    }
    device.SetTexture(0, nullptr);
}
