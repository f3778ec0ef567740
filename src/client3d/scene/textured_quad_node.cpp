/*
 * Draws a sprite from one cell of a texture and steps it through the cells of an atlas. `Animate`
 * decides by time when to step, `AdvanceFrame` picks the frame, and `SetFrame` turns it into the
 * texel rectangle `source_` that the drawing reads. `Render` converts the position from view to
 * screen once, sets filter and texture, then draws shadow, body and overlay in that order. All of
 * these end in `DrawCorners`, which makes the vertices, so mirroring and texture coordinates are
 * handled there alone.
 */
#include "client3d/scene/textured_quad_node.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "client3d/scene/scene_view.h"
#include "particles/ps_random.h"

namespace {

constexpr float kShadowAlpha = 0.4F;
constexpr float kShadowLean = 0.6772815716257411F;
constexpr float kShadowDrop = 0.2642761F;
constexpr float kSwayGrowth = 1.1F;
constexpr float kOffsetCopyPixels = 5.0F;
/// Depth of the world point that a sprite stands for.
constexpr float kSpriteDepth = 0.05F;

DeviceColor OpacityColor(float opacity)
{
    // 0.4 becomes 102, or 0x66, in the top byte. The colour bits stay white, so only the opacity
    // varies.
    const auto a = static_cast<DeviceColor>(std::lround(std::clamp(opacity, 0.0F, 1.0F) * 255.0F));
    return (a << 24) | 0xFFFFFF;
}

/// Half a frame's side in whole texels: an odd side leaves its last column or row to the right or below.
float HalfOf(int side)
{
    const int half = side / 2;
    return static_cast<float>(half);
}

} // namespace

CTexturedQuadNode::CTexturedQuadNode(DeviceTexture* texture, const Cells& cells, bool texelOffsets)
    : texture_(texture), atlasLeft_(cells.atlasLeft), atlasTop_(cells.atlasTop),
      frameCount_(std::max(cells.frameCount, 1)), columns_(std::max(cells.columns, 1)), rows_(std::max(cells.rows, 1)),
      frameWidth_(cells.frameWidth), frameHeight_(cells.frameHeight), halfWidth_(HalfOf(cells.frameWidth)),
      halfHeight_(HalfOf(cells.frameHeight))
{
    flags |= SceneFlag::kVisible | SceneFlag::kAdvancing | SceneFlag::kBlendAlpha;
    // `Animate` steps only nodes with this flag, so a sprite of one frame keeps its cell.
    if (frameCount_ > 1)
        flags |= SceneFlag::kAnimated;
    flags &= ~SceneFlag::kUnused4000000;
    // Needs the atlas corner, the columns and the frame size from the initialisers. The counts are
    // raised to at least 1 there, since `SetFrame` divides by the columns.
    SetFrame(0);
    // The offsets depend on the size of the cell: 32 by 100 texels gives 0.5 and 0.2. They are
    // worked out only here, so `SetAtlas` leaves them as they were.
    if (texelOffsets && frameCount_ == 1 && columns_ == 1 && rows_ == 1) {
        texelOffsetX_ = frameWidth_ <= 32 ? 0.5F : 0.0F;
        texelOffsetY_ = frameHeight_ <= 64 ? 0.3F : frameHeight_ <= 128 ? 0.2F : 0.0F;
    }
}

Vector3 CTexturedQuadNode::GetPosition() const
{
    const CSceneView* view = OwnerView();
    if (view == nullptr)
        return {};
    float x = position.x;
    float y = position.y;
    view->ViewToScreenF(x, y);
    const Point corner = view->GetViewportCorner();
    // The fixed sprite depth is used in place of `position.z`, which only orders the drawn
    // vertices.
    return view->UnprojectScreenPoint(
        {x + static_cast<float>(corner.x), y + static_cast<float>(corner.y), kSpriteDepth});
}

void CTexturedQuadNode::Animate(SceneContext& context)
{
    // The call names the base class because this class's own `UpdateControllers` leads back to
    // `Animate` and would recurse without end.
    CSceneNode::UpdateControllers(context);
    if (Has(SceneFlag::kAnimated) && context.time - lastStep_ >= frameInterval) {
        // The clock restarts at the current time, not one interval on, so a late update makes one
        // step and missed frames are not caught up: with updates 0.1 s apart, an interval of 1/30
        // s still gives one frame per update.
        lastStep_ = context.time;
        AdvanceFrame(context);
    }
}

void CTexturedQuadNode::AdvanceFrame(SceneContext& /*context*/)
{
    if (Has(SceneFlag::kRandomFrame)) {
        // Frames 6 to 11, of which SetFrame keeps those that exist. The generator is the one that the particles and
        // the lights share, so that one seed replays them all.
        const float r = PsLibraryRandom().NextUnit();
        // The cast cuts toward zero: r = 0 gives -5.99, cut to -5, and so frame 11; r = 0.25 gives
        // -4.495, cut to -4, and so frame 10; an r near 1 gives frame 6.
        SetFrame(6 - static_cast<int>(r * 5.98F - 5.99F));
    } else if (Has(SceneFlag::kAdvancing)) {
        int next = frame_ + 1;
        if (next >= frameCount_) {
            if (Has(SceneFlag::kPlayOnce)) {
                // Without this flag later calls change nothing, even though `Animate` goes on
                // calling. The sprite comes to rest on the last frame but one: four frames run 0,
                // 1, 2, 3 and then stay at 2.
                flags &= ~SceneFlag::kAdvancing;
                next = frameCount_ > 1 ? frameCount_ - 2 : 0;
            } else {
                next = 0;
            }
        }
        SetFrame(next);
    }
}

void CTexturedQuadNode::SetFrame(int frame)
{
    if (frame < 0 || frame >= frameCount_)
        frame = 0;
    frame_ = frame;
    // Frames run along a row first. With 4 columns of 32 by 32 texels from corner 0, 0, frame 5 is
    // column 1 of row 1 and covers texels 32 to 63 both ways.
    source_.left = atlasLeft_ + (frame % columns_) * frameWidth_;
    source_.top = atlasTop_ + (frame / columns_) * frameHeight_;
    source_.right = source_.left + frameWidth_ - 1;
    source_.bottom = source_.top + frameHeight_ - 1;
}

void CTexturedQuadNode::SetAtlas(int left, int top, int width, int height)
{
    atlasLeft_ = left;
    atlasTop_ = top;
    frameWidth_ = width;
    frameHeight_ = height;
    halfWidth_ = HalfOf(width);
    halfHeight_ = HalfOf(height);
    // `source_` still describes the old cell until the frame is set again; the frame number itself
    // is kept.
    SetFrame(frame_);
}

// Takes no account of `angle`, so shadows and leaning sprites are not rotated. The corners come in
// the order that `DrawCorners` expects.
CTexturedQuadNode::Corners CTexturedQuadNode::Upright(float x, float y, float s) const
{
    const float left = x - s * halfWidth_;
    const float right = x + s * halfWidth_;
    const float top = y - s * halfHeight_;
    const float bottom = y + s * halfHeight_;
    return {{left, right, left, right}, {top, top, bottom, bottom}};
}

void CTexturedQuadNode::Render(SceneContext& context)
{
    CSceneView* view = OwnerView();
    float s = context.viewZoom * scale;
    if (sway)
        s *= kSwayGrowth;
    float x = position.x;
    float y = position.y;
    Point corner;
    if (view != nullptr) {
        view->ViewToScreenF(x, y);
        corner = view->GetViewportCorner();
    }
    x += static_cast<float>(corner.x);
    y += static_cast<float>(corner.y);

    if (Has(SceneFlag::kLinearFilter))
        EnableLinearFiltering();
    else
        SetPointFiltering();
    SetDeviceTexture(texture_);
    // The callback may be empty, in which case the sprite keeps still.
    const float swayBy = sway && context.swayValue ? context.swayValue(swayPhase) : 0.0F;
    // The shadow goes first so that the picture covers it. It changes filter and blend mode, and
    // `DrawShadow` sets both again for the body.
    if (context.options.shadows && Has(SceneFlag::kCastsShadow))
        DrawShadow(context, x, y, s, swayBy);
    DrawBody(context, x, y, s, swayBy);
    DrawOverlay(context, view, corner, x, y, s);
}

void CTexturedQuadNode::DrawShadow(SceneContext& context, float x, float y, float s, float swayBy)
{
    EnableLinearFiltering();
    SetBlendModeDarken();
    Corners shadow = Upright(x, y, s);
    // Only the top edge moves, the foot stays under the sprite. At scale 1 a frame 100 high leans
    // about 67.7 pixels to the right, and its top sinks from y - 50 to about y - 23.6.
    const float lean = s * static_cast<float>(frameHeight_) * kShadowLean + swayBy;
    const float topY = y - s * halfHeight_ + s * static_cast<float>(frameHeight_) * kShadowDrop;
    shadow.x[0] += lean;
    shadow.x[1] += lean;
    shadow.y[0] = shadow.y[1] = topY;
    DrawCorners(context, shadow, source_, kShadowAlpha);
    SetBlendModeAlpha();
    // The filter chosen in `Render` no longer holds after a shadow: the body is drawn linear
    // unless this flag asks for points.
    if (Has(SceneFlag::kPointAfterShadow))
        SetPointFiltering();
    else
        EnableLinearFiltering();
}

void CTexturedQuadNode::DrawBody(SceneContext& context, float x, float y, float s, float swayBy)
{
    if (Has(SceneFlag::kBlendBrighten)) {
        // Brightness above one pass comes from drawing again: 2.5 gives two full passes and a
        // third with the colour scaled by 0.5. A count of 0 draws nothing.
        const int whole = static_cast<int>(repeatCount);
        for (int i = 0; i < whole; ++i)
            DrawSprite(context, x, y, s, source_);
        const float fraction = repeatCount - static_cast<float>(whole);
        if (fraction > 0.0F) {
            SetTextureTintMode(ScaleColor(color, fraction));
            DrawSprite(context, x, y, s, source_);
        }
    } else if (sway && context.options.swayingTrees) {
        Corners leaning = Upright(x, y, s);
        leaning.x[0] += swayBy;
        leaning.x[1] += swayBy;
        DrawCorners(context, leaning, source_, alpha);
    } else {
        DrawSprite(context, x, y, s, source_);
    }
}

void CTexturedQuadNode::DrawOverlay(SceneContext& context, CSceneView* view, Point corner, float x, float y, float s)
{
    if (Has(SceneFlag::kNextCellOverlay)) {
        SetTextureTintMode(secondColor);
        TexelRect next = source_;
        // The overlay is the cell to the right in the same row; there is no wrap to the next row,
        // so the texture needs a cell there.
        next.left += frameWidth_;
        next.right += frameWidth_;
        DrawSprite(context, x, y, s, next);
    } else if (Has(SceneFlag::kOffsetCopy)) {
        // The shift is added before the conversion, so it counts in view pixels and not screen
        // pixels.
        float cx = position.x + kOffsetCopyPixels;
        float cy = position.y + kOffsetCopyPixels;
        if (view != nullptr)
            view->ViewToScreenF(cx, cy);
        DrawSprite(context, cx + static_cast<float>(corner.x), cy + static_cast<float>(corner.y), s, source_);
    }
}

void CTexturedQuadNode::DrawSprite(SceneContext& context, float x, float y, float s, const TexelRect& rect)
{
    x -= texelOffsetX_;
    y -= texelOffsetY_;
    const int width = rect.right - rect.left + 1;
    const int height = rect.bottom - rect.top + 1;
    // An odd size centred on a pixel edge would straddle pixels; half a pixel puts its edges on pixel edges.
    if (width == frameWidth_ && width % 2 == 1)
        x += s / 2.0F;
    if (height == frameHeight_ && height % 2 == 1)
        y += s / 2.0F;
    // Pixel centres lie at half pixels on this device, so only the growth of a scaled sprite moves it.
    x -= s - 1.0F;
    // Nothing moves at scale 1; at scale 2 the sprite goes up and left by one pixel, which cancels
    // the shift of an odd side.
    y -= s - 1.0F;

    const float hw = s * static_cast<float>(width) / 2.0F;
    const float hh = s * static_cast<float>(height) / 2.0F;
    const float cosA = std::cos(angle);
    const float sinA = std::sin(angle);
    Corners corners{};
    const float dx[4] = {-hw, hw, -hw, hw};
    const float dy[4] = {-hh, -hh, hh, hh};
    for (int i = 0; i < 4; ++i) {
        // With y growing downward, a positive angle turns the sprite clockwise.
        corners.x[i] = x + dx[i] * cosA - dy[i] * sinA;
        corners.y[i] = y + dx[i] * sinA + dy[i] * cosA;
    }
    DrawCorners(context, corners, rect, alpha);
}

void CTexturedQuadNode::DrawCorners(SceneContext& context, const Corners& corners, const TexelRect& rect, float opacity)
{
    float u0 = 0.0F;
    float v0 = 0.0F;
    float u1 = 1.0F;
    float v1 = 1.0F;
    if (texture_ != nullptr) {
        const Size size = texture_->GetSize();
        if (!size.IsEmpty()) {
            u0 = static_cast<float>(rect.left) / static_cast<float>(size.width);
            // Right and bottom are included in the rectangle, so the edge lies one texel further:
            // texels 32 to 63 of a texture 128 wide run from 0.25 to 0.5. With no texture, or an
            // empty one, the whole range 0 to 1 stays.
            u1 = static_cast<float>(rect.right + 1) / static_cast<float>(size.width);
            v0 = static_cast<float>(rect.top) / static_cast<float>(size.height);
            v1 = static_cast<float>(rect.bottom + 1) / static_cast<float>(size.height);
        }
    }
    // Swapping the coordinates and not the corners mirrors the polygon and the quad alike.
    if (Has(SceneFlag::kMirrored))
        std::swap(u0, u1);
    const DeviceColor diffuse = OpacityColor(opacity);
    const float z = position.z;
    const int width = rect.right - rect.left + 1;
    const int height = rect.bottom - rect.top + 1;
    // A polygon whose sides touch the circle, inside the cell.
    constexpr int kSides = 24;
    // Corners must lie outside the circle for the sides to touch it, by about 0.9 percent: a
    // radius of 30 reaches 30.26. That needs a cell of at least 61 texels; a smaller one is drawn
    // whole, as the corners would read texels beyond it.
    const float reach = litRadius / std::cos(std::numbers::pi_v<float> / kSides);
    if (litRadius > 0.0F && Has(SceneFlag::kBlendBrighten) &&
        2.0F * reach <= static_cast<float>(std::min(width, height))) {
        std::array<ScreenVertex, kSides> polygon{};
        for (int i = 0; i < kSides; ++i) {
            const float turn = 2.0F * std::numbers::pi_v<float> * static_cast<float>(i) / kSides;
            // Where the corner lies across the cell, from 0 to 1 each way.
            const float a = 0.5F + reach * std::cos(turn) / static_cast<float>(width);
            const float b = 0.5F + reach * std::sin(turn) / static_cast<float>(height);
            // Going along the top and left edges from the first corner carries the scale and
            // rotation of the sprite over to the polygon.
            const float x = corners.x[0] + a * (corners.x[1] - corners.x[0]) + b * (corners.x[2] - corners.x[0]);
            const float y = corners.y[0] + a * (corners.y[1] - corners.y[0]) + b * (corners.y[2] - corners.y[0]);
            polygon[static_cast<std::size_t>(i)] = {x, y, z, 1.0F, diffuse, u0 + a * (u1 - u0), v0 + b * (v1 - v0)};
        }
        context.Device().Draw(Primitive::TriangleFan, std::span<const ScreenVertex>(polygon));
        return;
    }
    // In a strip the second triangle reuses the top right and bottom left corners, so the order
    // must stay row by row.
    const std::array<ScreenVertex, 4> quad = {{
        {corners.x[0], corners.y[0], z, 1.0F, diffuse, u0, v0},
        {corners.x[1], corners.y[1], z, 1.0F, diffuse, u1, v0},
        {corners.x[2], corners.y[2], z, 1.0F, diffuse, u0, v1},
        {corners.x[3], corners.y[3], z, 1.0F, diffuse, u1, v1},
    }};
    context.Device().Draw(Primitive::TriangleStrip, std::span<const ScreenVertex>(quad));
}
