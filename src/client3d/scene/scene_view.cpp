/*
 * Keeps the nodes attached for a frame in a fixed array and draws them through the view's own
 * camera, viewport and light. In a frame, nodes are attached first, then updated, then drawn;
 * `Render` ends by emptying the list, so an update after it reaches nothing. Views can be nested:
 * a view attached to another is updated and drawn like any node, and puts the device state back
 * for the nodes after it. The remaining code sets up the camera and converts between world points,
 * view pixels and target pixels.
 */
#include "client3d/scene/scene_view.h"

#include <algorithm>
#include <cmath>

#include "client3d/device/renderer.h"

namespace {

/// The renderer's light preset of the mode, on the device that the renderer draws with.
void ApplySceneLightMode(SceneContext& context, SceneLightMode mode)
{
    switch (mode) {
    case SceneLightMode::Mirrored:
        SetLightingMirrored();
        break;
    case SceneLightMode::Front:
        SetLightingFront();
        break;
    case SceneLightMode::Default:
        SetLightingDefault();
        break;
    }
    // Recorded so that a nested view can read the enclosing view's mode and set it again when it
    // has finished.
    context.lightMode = mode;
}

Size screenSize{640, 480};

// At 768 pixels the front view is 7 units high, and other heights scale in proportion: 480 pixels
// give 4.375 units.
constexpr float kFrontBaseHeight = 7.0F;
constexpr float kFrontHeightPerPixel = 7.0F / 768.0F;
constexpr float kFrontZoomPerPixel = 1.0F / 768.0F;

} // namespace

void SetSceneScreenSize(Size size)
{
    screenSize = size;
}

bool RectFitsScreen(unsigned x, unsigned y, unsigned width, unsigned height)
{
    const auto w = static_cast<unsigned>(screenSize.width);
    const auto h = static_cast<unsigned>(screenSize.height);
    // A negative int arrives here as a huge unsigned value and fails the first tests. Position and
    // size are each checked against the screen before they are added, so the sums cannot wrap.
    // With a width of 640, x = 600 fits a width of 40 but not 41.
    return x < w && y < h && width <= w && height <= h && x + width <= w && y + height <= h;
}

// The array gets its full size here and does not grow; `count_` tells how much of it is in use.
CSceneView::CSceneView(int capacity) : objects_(static_cast<std::size_t>(std::max(capacity, 10)), nullptr)
{
    camera_.SetIsometricView(baseHeight_);
}

CSceneView::~CSceneView()
{
    // Clears the back pointers, so that no attached node is left pointing at a destroyed view.
    DetachAll();
}

void CSceneView::UpdateObjects(SceneContext& context)
{
    for (int i = 0; i < count_; ++i)
        if (CSceneNode* node = objects_[static_cast<std::size_t>(i)])
            node->UpdateControllers(context);
}

Rect CSceneView::GetViewportRect() const
{
    return viewport_.ToDevice().area;
}

void CSceneView::Render(SceneContext& context)
{
    RenderDevice& device = context.Device();
    const Viewport saved = GetDeviceViewport();
    SetDeviceViewport(viewport_.ToDevice());
    const Rect area = GetViewportRect();
    // Depth is always cleared, to the farthest value. The colours are cleared only on request, so
    // a nested view otherwise draws over what is already there.
    device.Clear({&area, 1}, kClearDepth, 0, 1.0F);
    if (Has(SceneFlag::kClearToBackground))
        device.Clear({&area, 1}, kClearTarget, background, 1.0F);

    const SceneLightMode savedLight = context.lightMode;
    ApplySceneLightMode(context, lightMode);
    const Matrix4 savedProjection = GetDeviceTransform(TransformKind::Projection);
    const Matrix4 savedView = GetDeviceTransform(TransformKind::View);
    SetDeviceTransform(TransformKind::Projection, camera_.GetProjection());
    SetDeviceTransform(TransformKind::View, camera_.GetInverse());
    const float savedZoom = context.viewZoom;
    context.viewZoom = zoom_;

    // Nodes may detach themselves or others while drawing, which leaves null entries behind.
    for (int i = 0; i < count_; ++i) {
        CSceneNode* node = objects_[static_cast<std::size_t>(i)];
        // A node may detach itself while drawing, but it must stay alive until its
        // `RenderChildren` has returned, because the pointer is used up to then.
        if (node == nullptr || node->ownerView_ == nullptr)
            continue;
        if ((main_ || node->IsVisibleIn(*this)) && node->Has(SceneFlag::kVisible)) {
            // Each node starts from the same base states, whatever the node before it left behind;
            // its own flags then change them. The alpha call must follow the texture mode, which
            // sets the alpha operation too.
            SetZEnable(false);
            SetAlphaBlendEnable(true);
            SetTextureOnlyMode();
            ApplyAlphaModulateStates();
            node->ApplyRenderState(context);
            node->Render(context);
            if (node->Has(SceneFlag::kOwnViewport))
                node->RestoreSavedViewport(context);
        }
        // Outside the visibility test: children of a hidden node are still drawn, and the parent
        // still gets to delete expired ones. The view's viewport is back in place by now.
        node->RenderChildren(context);
    }

    if (!main_) {
        // Later nodes of the enclosing view must not be hidden by this view's depths.
        ApplySceneLightMode(context, savedLight);
        SetDeviceTransform(TransformKind::Projection, savedProjection);
        SetDeviceTransform(TransformKind::View, savedView);
        device.Clear({&area, 1}, kClearDepth, 0, 1.0F);
    }
    context.viewZoom = savedZoom;
    DetachAll();
    SetDeviceViewport(saved);
}

void CSceneView::DetachObject(CSceneNode* node)
{
    if (node == nullptr)
        return;
    if (auto* view = node->As<CSceneView>())
        view->DetachAll();
    // The slot is emptied rather than closed up, so the indices of a running `Render` loop stay
    // valid. `count_` does not drop, so the place is not free again until `DetachAll`.
    for (int i = 0; i < count_; ++i)
        if (objects_[static_cast<std::size_t>(i)] == node)
            objects_[static_cast<std::size_t>(i)] = nullptr;
    node->ownerView_ = nullptr;
}

void CSceneView::DetachAll()
{
    for (int i = 0; i < count_; ++i) {
        CSceneNode* node = objects_[static_cast<std::size_t>(i)];
        objects_[static_cast<std::size_t>(i)] = nullptr;
        if (node == nullptr)
            continue;
        if (auto* view = node->As<CSceneView>())
            view->DetachAll();
        node->ownerView_ = nullptr;
    }
    count_ = 0;
}

bool CSceneView::Contains(const CSceneNode* node) const
{
    // Null is refused first, because detached nodes leave null entries that the search would
    // otherwise find.
    return node != nullptr && std::find(objects_.begin(), objects_.begin() + count_, node) != objects_.begin() + count_;
}

void CSceneView::InitViewport(int x, int y, int width, int height)
{
    if (viewportLocked_)
        return;
    // A rectangle that does not fit leaves viewport and centre as they were, while the base
    // height, camera and lock below are still set. The centre is relative to the viewport's
    // corner, so moving the viewport does not change it.
    if (RectFitsScreen(static_cast<unsigned>(x), static_cast<unsigned>(y), static_cast<unsigned>(width),
                       static_cast<unsigned>(height))) {
        viewport_ = {static_cast<std::uint32_t>(x),
                     static_cast<std::uint32_t>(y),
                     static_cast<std::uint32_t>(width),
                     static_cast<std::uint32_t>(height),
                     0.0F,
                     1.0F};
        centreX_ = static_cast<float>(width) / 2.0F;
        centreY_ = static_cast<float>(height) / 2.0F;
    }
    // A width of 640 gives a height of about 15.43 units. This is the height at zoom 1, against
    // which `SetViewHeight` measures.
    baseHeight_ = static_cast<float>(width) * kBaseHeightPerPixel;
    camera_.SetIsometricView(baseHeight_);
    viewportLocked_ = true;
    zoom_ = 1.0F;
}

bool CSceneView::ResetViewportLock()
{
    const bool locked = viewportLocked_;
    viewportLocked_ = false;
    return locked;
}

void CSceneView::SetViewHeight(float height)
{
    // With a base height of 16, a height of 8 gives zoom 2, while 20 gives 0.8 and falls back to
    // zoom 1 at the base height. The margin of 0.001 also catches rounding. `height` must not be
    // zero.
    zoom_ = baseHeight_ / height;
    if (zoom_ < 1.001F) {
        zoom_ = 1.0F;
        height = baseHeight_;
    }
    camera_.SetIsometricView(height);
}

void CSceneView::SetViewportFront(int x, int y, int width, int height)
{
    if (RectFitsScreen(static_cast<unsigned>(x), static_cast<unsigned>(y), static_cast<unsigned>(width),
                       static_cast<unsigned>(height)))
        viewport_ = {static_cast<std::uint32_t>(x),
                     static_cast<std::uint32_t>(y),
                     static_cast<std::uint32_t>(width),
                     static_cast<std::uint32_t>(height),
                     0.0F,
                     1.0F};
    centreX_ = static_cast<float>(width) / 2.0F;
    centreY_ = static_cast<float>(height) / 2.0F;
    baseHeight_ = kFrontBaseHeight;
    camera_.SetFrontView(static_cast<float>(height) * kFrontHeightPerPixel);
    zoom_ = 1.0F;
}

void CSceneView::SetFrontZoom(float zoom)
{
    // `zoom` is the number of units that 768 pixels show, so 7 matches `SetViewportFront` and
    // smaller values enlarge. `zoom_` stays 1, so the pixel conversions do not scale.
    camera_.SetFrontView(static_cast<float>(viewport_.height) * zoom * kFrontZoomPerPixel);
    zoom_ = 1.0F;
}

void CSceneView::MoveViewport(int x, int y)
{
    if (RectFitsScreen(static_cast<unsigned>(x), static_cast<unsigned>(y), viewport_.width, viewport_.height)) {
        viewport_.x = static_cast<std::uint32_t>(x);
        viewport_.y = static_cast<std::uint32_t>(y);
    }
}

Point CSceneView::GetViewportCorner() const
{
    return {static_cast<std::uint16_t>(viewport_.x), static_cast<std::uint16_t>(viewport_.y)};
}

Size CSceneView::GetViewportSize() const
{
    return {static_cast<std::uint16_t>(viewport_.width), static_cast<std::uint16_t>(viewport_.height)};
}

int CSceneView::AttachObject(CSceneNode* node)
{
    // A full view refuses the node and leaves its owner unchanged. Attaching the same node twice
    // takes two slots and draws it twice.
    if (node == nullptr || count_ >= Capacity())
        return 0;
    objects_[static_cast<std::size_t>(count_++)] = node;
    node->ownerView_ = this;
    return count_;
}

int CSceneView::AttachObjectWithViewport(CSceneNode* node, int x, int y, int width, int height)
{
    const int count = AttachObject(node);
    if (count > 0)
        node->SetOwnViewport(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
                             static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height));
    return count;
}

Matrix4 CSceneView::ViewportMatrix() const
{
    const float halfWidth = static_cast<float>(viewport_.width) / 2.0F;
    const float halfHeight = static_cast<float>(viewport_.height) / 2.0F;
    // Maps -1 to 1 onto the viewport's pixels. Y is negated because it points up in clip space but
    // down on the target: at 640 x 480, (-1, 1) becomes (0, 0) and (1, -1) becomes (640, 480).
    // Depth passes through unchanged.
    Matrix4 matrix = Matrix4::Scaling({halfWidth, -halfHeight, 1.0F});
    matrix(3, 0) = halfWidth;
    matrix(3, 1) = halfHeight;
    return matrix;
}

ScreenProjection CSceneView::ProjectToScreen(Vector3 point) const
{
    // Points are row vectors, with the translation in the fourth row, so matrices apply from left
    // to right: world to view, then view to clip.
    const Matrix4 toClip = camera_.GetInverse() * camera_.GetProjection();
    const Vector3 clip = toClip.TransformPoint(point);
    Vector3 screen = ViewportMatrix().TransformPoint(clip);
    screen.x += static_cast<float>(viewport_.x);
    screen.y += static_cast<float>(viewport_.y);
    return {clip, screen};
}

Vector3 CSceneView::UnprojectScreenPoint(Vector3 screen) const
{
    // Undoes `ProjectToScreen` in reverse order: the viewport's corner comes off first, then the
    // inverse of the whole chain leads back to the world.
    screen.x -= static_cast<float>(viewport_.x);
    screen.y -= static_cast<float>(viewport_.y);
    const Matrix4 toScreen = camera_.GetInverse() * camera_.GetProjection() * ViewportMatrix();
    return toScreen.Inverse().TransformPoint(screen);
}

void CSceneView::ViewToScreenF(float& x, float& y) const
{
    x = centreX_ + (x - centreX_) * zoom_;
    y = centreY_ + (y - centreY_) * zoom_;
}

void CSceneView::ViewToScreen(int& x, int& y) const
{
    // Adding 0.5 and taking the floor rounds to the nearest pixel on both sides of zero; a bare
    // cast would turn -2.7 + 0.5 into -2 instead of -3. With centre 320 and zoom 2, x = 330
    // becomes 340.
    x = static_cast<int>(std::floor(centreX_ + (static_cast<float>(x) - centreX_) * zoom_ + 0.5F));
    y = static_cast<int>(std::floor(centreY_ + (static_cast<float>(y) - centreY_) * zoom_ + 0.5F));
}

void CSceneView::ScreenToView(int& x, int& y) const
{
    // The inverse of `ViewToScreen`: with centre 320 and zoom 2, 340 goes back to 330. When zoomed
    // in, several target pixels share one view pixel, so 341 and 342 both give 331.
    x = static_cast<int>(std::floor(centreX_ + (static_cast<float>(x) - centreX_) / zoom_ + 0.5F));
    y = static_cast<int>(std::floor(centreY_ + (static_cast<float>(y) - centreY_) / zoom_ + 0.5F));
}
