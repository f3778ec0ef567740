/*
 * Keeps a list of textured quads and draws them over the finished scene in list order, so the last
 * one attached lies on top. A quad is found by its texture pointer, while its pixels come from the
 * tiles of its layout. Those tiles are borrowed, so a quad must be detached before its texture is
 * released. Draw sets all the states it needs itself and splits the quad's size evenly among the
 * tiles.
 */
#include "client3d/shell/screen_overlays.h"

#include <algorithm>
#include <array>

namespace {

// White at full strength: modulating by it leaves the texture's own colours unchanged.
constexpr DeviceColor kFullColour = 0xFFFFFFFF;
// The texture coordinate at which the picture ends within its tile. With 640 of 1024 texels used
// it is 0.625; a full tile, or a size of zero, gives 1.
float TexelShare(int used, int whole)
{
    return whole > 0 && used > 0 && used < whole ? static_cast<float>(used) / static_cast<float>(whole) : 1.0F;
}

} // namespace

// The earlier values are not put back, so whatever draws next has to set the states that it
// depends on.
void SetScreenQuadStates(RenderDevice& device)
{
    device.SetRenderState(RenderState::ZEnable, 0);
    device.SetRenderState(RenderState::ZWriteEnable, 0);
    device.SetRenderState(RenderState::AlphaBlendEnable, 0);
    device.SetRenderState(RenderState::AlphaTestEnable, 0);
    device.SetRenderState(RenderState::Lighting, 0);
    // With culling off, the order of the corners cannot hide a quad.
    device.SetRenderState(RenderState::CullMode, static_cast<std::uint32_t>(CullMode::None));
    device.SetTextureStageState(0, StageState::ColorOp, static_cast<std::uint32_t>(TextureOp::Modulate));
    device.SetTextureStageState(0, StageState::ColorArg1, static_cast<std::uint32_t>(TextureArg::Texture));
    device.SetTextureStageState(0, StageState::ColorArg2, static_cast<std::uint32_t>(TextureArg::Diffuse));
    device.SetTextureStageState(0, StageState::AlphaOp, static_cast<std::uint32_t>(TextureOp::SelectArg1));
    device.SetTextureStageState(0, StageState::AlphaArg1, static_cast<std::uint32_t>(TextureArg::Texture));
    device.SetTextureStageState(0, StageState::MinFilter, static_cast<std::uint32_t>(TextureFilter::Linear));
    device.SetTextureStageState(0, StageState::MagFilter, static_cast<std::uint32_t>(TextureFilter::Linear));
    device.SetTextureStageState(0, StageState::MipFilter, static_cast<std::uint32_t>(TextureFilter::None));
    // Clamping keeps the linear filter from mixing in texels of the opposite edge, which would
    // show as seams between tiles.
    device.SetTextureStageState(0, StageState::Address, static_cast<std::uint32_t>(TextureAddress::Clamp));
    // Texture stages run in sequence, and a disabled one ends the chain, so nothing left in stage
    // 1 can tint the picture.
    device.SetTextureStageState(1, StageState::ColorOp, static_cast<std::uint32_t>(TextureOp::Disable));
    device.SetTextureStageState(1, StageState::AlphaOp, static_cast<std::uint32_t>(TextureOp::Disable));
}

void ScreenOverlays::Attach(const OverlayQuad& quad)
{
    // Removing an earlier entry first keeps one quad per texture and lets an attached one come to
    // the top.
    Detach(quad.texture);
    quads_.push_back(quad);
}

void ScreenOverlays::Detach(const DeviceTexture* texture)
{
    std::erase_if(quads_, [texture](const OverlayQuad& quad) { return quad.texture == texture; });
}

void ScreenOverlays::Draw(RenderDevice& device) const
{
    // With nothing to show, the device's states are left alone.
    if (quads_.empty())
        return;
    SetScreenQuadStates(device);
    for (const OverlayQuad& quad : quads_) {
        // At least 1, so that a layout without tiles causes no division by zero below.
        const int across = std::max(quad.layout.across, 1);
        // The row count follows from the list: 6 tiles at 3 across make 2 rows.
        const int down = std::max(static_cast<int>(quad.layout.tiles.size()) / across, 1);
        // Pixel edges fall between texel centres when the corners are moved by half a pixel.
        const Point corner{quad.centre.x - quad.size.width / 2, quad.centre.y - quad.size.height / 2};
        // A 640 wide quad centred at 320 starts at pixel 0, so its left edge is placed at -0.5.
        const float left = static_cast<float>(corner.x) - 0.5F;
        const float top = static_cast<float>(corner.y) - 0.5F;
        const float width = static_cast<float>(quad.size.width) / static_cast<float>(across);
        const float height = static_cast<float>(quad.size.height) / static_cast<float>(down);
        for (std::size_t tile = 0; tile < quad.layout.tiles.size(); ++tile) {
            const int column = static_cast<int>(tile) % across;
            const int row = static_cast<int>(tile) / across;
            const float x = left + width * static_cast<float>(column);
            const float y = top + height * static_cast<float>(row);
            // A tile may be larger than its share of a picture that is narrow or low.
            const Size texels = quad.layout.tiles[tile]->GetSize();
            // The picture's width is shared out among the columns before it is compared with the
            // tile's own width.
            const float u = TexelShare(quad.layout.size.width / across, texels.width);
            const float v = TexelShare(quad.layout.size.height / down, texels.height);
            const std::array<ScreenVertex, 4> corners{{
                {x, y, 0.0F, 1.0F, kFullColour, 0.0F, 0.0F},
                {x + width, y, 0.0F, 1.0F, kFullColour, u, 0.0F},
                {x, y + height, 0.0F, 1.0F, kFullColour, 0.0F, v},
                {x + width, y + height, 0.0F, 1.0F, kFullColour, u, v},
            }};
            device.SetTexture(0, quad.layout.tiles[tile]);
            device.Draw(Primitive::TriangleStrip, std::span<const ScreenVertex>(corners));
        }
    }
    // Unbinds the last tile, so that the device does not go on using a texture that may be
    // released.
    device.SetTexture(0, nullptr);
}
