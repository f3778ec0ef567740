// The screen sprite: a cell of a texture drawn at a point of its view, for interface buffers, world art and
// effects. A sprite may step through the cells of an atlas by time, once, in a loop or at random.
#pragma once

#include "client3d/scene/scene_node.h"

/// A rectangle of texels with its right and bottom included.
struct TexelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const TexelRect&) const = default;
};

class CTexturedQuadNode : public CSceneNode {
public:
    struct Cells {
        int frameCount = 1;
        int columns = 1;
        int rows = 1;
        int atlasLeft = 0;
        int atlasTop = 0;
        int frameWidth = 0;
        int frameHeight = 0;
    };

    /// Moves single-cell sprites by part of a texel on devices that need it.
    CTexturedQuadNode(DeviceTexture* texture, const Cells& cells, bool texelOffsets = false);

    /// The world point under the sprite.
    Vector3 GetPosition() const override;
    void UpdateControllers(SceneContext& context) override { Animate(context); }
    void Animate(SceneContext& context);
    void Render(SceneContext& context) override;

    void AdvanceFrame(SceneContext& context);
    /// A frame past the last is frame 0.
    void SetFrame(int frame);
    int GetFrame() const { return frame_; }
    void SetAtlas(int left, int top, int width, int height);
    const TexelRect& SourceRect() const { return source_; }
    int FrameWidth() const { return frameWidth_; }
    int FrameHeight() const { return frameHeight_; }
    int FrameCount() const { return frameCount_; }
    void SetTexture(DeviceTexture* texture) { texture_ = texture; }
    DeviceTexture* GetTexture() const { return texture_; }

    /// Screen x and y in view pixels (the sprite's centre) and a depth from 0 to 1.
    Vector3 position;
    float scale = 1.0F;
    float angle = 0.0F;
    float alpha = 1.0F;
    float frameInterval = 1.0F / 30.0F;
    float repeatCount = 1.0F;
    /// Where a cell's texels are black but within this many texels of the cell's centre, as a light's are, and
    /// the sprite only brightens what it covers: there it is drawn as a polygon around that circle, since the
    /// rest of the cell changes no pixel. 0 draws the whole cell.
    float litRadius = 0.0F;
    std::uint16_t swayPhase = 0;
    bool sway = false;

private:
    struct Corners {
        float x[4]; ///< top left, top right, bottom left, bottom right
        float y[4];
    };

    /// The picture leant and darkened onto the ground behind it.
    void DrawShadow(SceneContext& context, float x, float y, float spriteScale, float swayBy);
    /// The picture itself: brightened by repeats, leant by the wind, or as it is.
    void DrawBody(SceneContext& context, float x, float y, float spriteScale, float swayBy);
    /// The atlas's next cell over it, or a copy a little off.
    void DrawOverlay(SceneContext& context, CSceneView* view, Point corner, float x, float y, float spriteScale);
    void DrawSprite(SceneContext& context, float x, float y, float spriteScale, const TexelRect& rect);
    void DrawCorners(SceneContext& context, const Corners& corners, const TexelRect& rect, float opacity);
    Corners Upright(float x, float y, float spriteScale) const;

    DeviceTexture* texture_;
    int atlasLeft_;
    int atlasTop_;
    int frameCount_;
    int columns_;
    int rows_;
    int frameWidth_;
    int frameHeight_;
    float halfWidth_ = 0.0F;
    float halfHeight_ = 0.0F;
    int frame_ = 0;
    double lastStep_ = 0.0;
    TexelRect source_;
    float texelOffsetX_ = 0.0F;
    float texelOffsetY_ = 0.0F;
};
