// A view: the camera, the viewport and the list of nodes attached for this frame.
//
// The main view draws the interface and whatever is attached to it; the game view's map view draws the world
// and is itself attached to the main view. A view owns nothing that is attached to it, and forgets it all
// after drawing.
#pragma once

#include <vector>

#include "client3d/scene/transform_node.h"

/// The size that viewports must fit in; the device sets it when it starts. 640 x 480 before that.
void SetSceneScreenSize(Size size);
/// Whether the rectangle lies inside the screen.
bool RectFitsScreen(unsigned x, unsigned y, unsigned width, unsigned height);

struct ScreenProjection {
    Vector3 clip;   ///< After the projection, from -1 to 1 across the view.
    Vector3 screen; ///< In pixels of the target, with the depth from 0 to 1.
};

class CSceneView : public CSceneNode {
public:
    /// Units of view height per pixel of viewport width, so that a tile is 44 pixels wide.
    static constexpr float kBaseHeightPerPixel = 0.024104688F;

    /// Room for `capacity` nodes a frame, at least 10.
    explicit CSceneView(int capacity);
    ~CSceneView() override;

    /// Updates every attached node.
    void UpdateObjects(SceneContext& context);
    void UpdateControllers(SceneContext& context) override { UpdateObjects(context); }
    /// Draws every attached node in order, then forgets them.
    void Render(SceneContext& context) override;
    void DetachObject(CSceneNode* node) override;
    void DetachAll();
    bool Contains(const CSceneNode* node) const;

    /// The main view draws every visible node; other views ask each node whether it shows in them.
    void SetMainView(bool main) { main_ = main; }

    /// Sets the viewport and an isometric camera once, until `ResetViewportLock`.
    void InitViewport(int x, int y, int width, int height);
    /// Whether it was locked.
    bool ResetViewportLock();
    /// Zooms in so that the view is `height` units high; never further out than the base height.
    void SetViewHeight(float height);
    /// A front camera over the viewport, for the interface.
    void SetViewportFront(int x, int y, int width, int height);
    void SetFrontZoom(float zoom);
    void MoveViewport(int x, int y);
    Point GetViewportCorner() const;
    Size GetViewportSize() const;
    Rect GetViewportRect() const;

    /// The node's new count, or 0 when the view is full and the node is left out this frame.
    int AttachObject(CSceneNode* node);
    int AttachObjectWithViewport(CSceneNode* node, int x, int y, int width, int height);
    int Count() const { return count_; }
    int Capacity() const { return static_cast<int>(objects_.size()); }
    CSceneNode* ObjectAt(int index) const { return objects_[static_cast<std::size_t>(index)]; }

    ScreenProjection ProjectToScreen(Vector3 point) const;
    /// The world point under a pixel of the target at a depth from 0 to 1.
    Vector3 UnprojectScreenPoint(Vector3 screen) const;
    /// View pixels to target pixels relative to the viewport: the zoom scales about the centre.
    void ViewToScreenF(float& x, float& y) const;
    void ViewToScreen(int& x, int& y) const;
    void ScreenToView(int& x, int& y) const;

    CCameraNode& Camera() { return camera_; }
    const CCameraNode& Camera() const { return camera_; }
    float GetZoom() const { return zoom_; }
    float GetBaseHeight() const { return baseHeight_; }

    DeviceColor background = 0xFF000000;
    SceneLightMode lightMode = SceneLightMode::Front;

private:
    Matrix4 ViewportMatrix() const;

    bool viewportLocked_ = false;
    bool main_ = false;
    NodeViewport viewport_{0, 0, 640, 480, 0.0F, 1.0F};
    CCameraNode camera_;
    float baseHeight_ = 15.44F;
    float zoom_ = 1.0F;
    float centreX_ = 320.0F;
    float centreY_ = 240.0F;
    std::vector<CSceneNode*> objects_;
    int count_ = 0;
};
