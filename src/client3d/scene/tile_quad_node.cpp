/*
 * Bakes a land tile's corners, normals and turned texture coordinates into six vertices, then
 * draws them with or without a texture. SetCorners does all the geometry, so Render needs just the
 * finished array and the texture pointer. The corners are taken as world positions: Render sets an
 * identity world matrix, and the node's own matrix has no effect on the land.
 */
#include "client3d/scene/tile_quad_node.h"

void CTileQuadNode::SetCorners(const std::array<TileCorner, 4>& corners, const TextureRect& r, int rotation)
{
    struct Uv {
        float u;
        float v;
    };
    std::array<Uv, 4> uv;
    // Each turn passes the texture points on by a quarter: with rotation 1, corner 0 gets the
    // point that corner 2 has by default. Values other than 1, 2 and 3 leave the texture unturned.
    switch (rotation) {
    case 1:
        uv = {{{r.uMax, r.vMax}, {r.uMin, r.vMax}, {r.uMax, r.vMin}, {r.uMin, r.vMin}}};
        break;
    case 2:
        uv = {{{r.uMax, r.vMin}, {r.uMax, r.vMax}, {r.uMin, r.vMin}, {r.uMin, r.vMax}}};
        break;
    case 3:
        uv = {{{r.uMin, r.vMin}, {r.uMax, r.vMin}, {r.uMin, r.vMax}, {r.uMax, r.vMax}}};
        break;
    default:
        uv = {{{r.uMin, r.vMax}, {r.uMin, r.vMin}, {r.uMax, r.vMax}, {r.uMax, r.vMin}}};
        break;
    }
    constexpr std::array<int, 6> kOrder = {0, 1, 2, 2, 1, 3};
    for (std::size_t i = 0; i < kOrder.size(); ++i) {
        const auto corner = static_cast<std::size_t>(kOrder[i]);
        const TileCorner& c = corners[corner];
        vertices_[i] = {c.position.x, c.position.y, c.position.z, c.normal.x,
                        c.normal.y,   c.normal.z,   uv[corner].u, uv[corner].v};
    }
}

void CTileQuadNode::Render(SceneContext& context)
{
    auto& states = context.states;
    states.SetZEnable(true);
    states.EnableLinearFiltering();
    states.SetMipFilter(TextureFilter::Linear);
    states.SetAlphaBlendEnable(false);
    states.SetTransform(TransformKind::World, Matrix4::Identity());
    if (texture_ != nullptr) {
        states.SetDeviceTexture(texture_);
    } else {
        states.SetFlatColorMode(0xFF000000);
        states.SetDeviceTexture(nullptr);
        states.SetLighting(false);
        states.SetBlendModeKeep();
        states.SetAlphaBlendEnable(true);
    }
    context.Device().Draw(Primitive::TriangleList, std::span<const LitVertex>(vertices_));
    states.DisableMipFilter();
    // Back to the option's setting, since the untextured branch switched lighting off.
    states.SetLighting(context.options.lighting);
}
