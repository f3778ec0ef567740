// The element of the interface over the game view: it lies behind every window, takes the mouse wherever no window
// does, and turns it into the game view's clicks, double clicks, drags and the wheel. While the right button is held
// on it the player walks towards the mouse, one step each frame that the walk driver allows; a left click meanwhile
// keeps the walk going after the right button's release, until the next right release.
#pragma once

#include "client3d/ui/element.h"

class CGameView3D;
struct InterfaceRegistry;

/// The definition keyword "scene ID X Y W H": a window that holds the game view (the id is not used).
void RegisterMapSceneKeyword(InterfaceRegistry& registry);

/// The mouse lies inside this ellipse around the view's centre when it is near the player: 9 dx^2 + 16 dy^2 < 409601.
bool IsPointNearViewCentre(Point point, Size view);

class CMap3DElement : public CElement {
public:
    /// In the window that holds it, or, without one, a top-level element behind every window.
    explicit CMap3DElement(CElement* window = nullptr);
    ~CMap3DElement() override;
    CMap3DElement(const CMap3DElement&) = delete;
    CMap3DElement& operator=(const CMap3DElement&) = delete;

    /// Takes the view's place and size.
    void FollowView(const CGameView3D& view);
    /// Once a frame: a step towards the mouse while the right button holds the view.
    void StepWalk();
    bool IsWalkingByMouse() const { return walkByMouse_; }

    void OnLeftDown(int px, int py) override;
    void OnLeftUp(int px, int py) override;
    void OnLeftClick(int px, int py) override;
    void OnLeftDoubleClick(int px, int py) override;
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    void OnLeftDragEnd() override;
    void OnRightDown(int px, int py) override;
    void OnRightUp(int px, int py) override;
    bool OnRightClick(int px, int py) override;
    void OnRightDoubleClick(int px, int py) override;
    void OnWheel(int delta) override;
    void OnMouseMove(int px, int py, int dx, int dy) override;
    void OnMouseLeave() override;
    bool AcceptsEvent(ElementEvent event) const override;
    bool HitTest(int px, int py, bool force) override;
    /// Nothing of its own: the view it holds is drawn with the scene, beneath every element.
    void Draw(const std::optional<Rect>&) override {}

private:
    bool walkByMouse_ = false;
    /// Set by a left release while the right button walks; the next right release then only clears it.
    bool captureRelease_ = false;
    bool dragging_ = false;
};
