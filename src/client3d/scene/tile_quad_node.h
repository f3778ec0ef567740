// The land of one tile as two triangles over its four corner heights, textured from a terrain atlas. Without a
// texture it writes depth only, so that the land hides what lies beneath it though its sprite shows the picture.
#pragma once

#include <array>

#include "client3d/scene/transform_node.h"

/// The texture coordinates of a land tile's cell in its atlas.
struct TextureRect {
    float uMax = 1.0F;
    float uMin = 0.0F;
    float vMax = 1.0F;
    float vMin = 0.0F;
};

struct TileCorner {
    Vector3 position;
    Vector3 normal{0, 1, 0};
};

class CTileQuadNode : public CTransformNode {
public:
    CTileQuadNode() { flags |= SceneFlag::kTextureModulate; }

    /// The corners A, B, C and D, ordered for the split into (A, B, C) and (C, B, D). `rotation` turns the texture.
    void SetCorners(const std::array<TileCorner, 4>& corners, const TextureRect& rect, int rotation);
    void SetTexture(DeviceTexture* texture) { texture_ = texture; }
    DeviceTexture* GetTexture() const { return texture_; }
    const std::array<LitVertex, 6>& Vertices() const { return vertices_; }

    void Render(SceneContext& context) override;
    bool IsVisibleIn(const CSceneView&) const override { return true; }

private:
    std::array<LitVertex, 6> vertices_{};
    DeviceTexture* texture_ = nullptr;
};
