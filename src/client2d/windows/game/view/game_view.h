// The world as a window: it lies behind all others and turns the mouse into actions. The renderer draws its picture.
#pragma once

#include "client2d/ui/click_tracker.h"
#include "client2d/ui/gump.h"

/// Opened once, before any other window. It follows the game window's place and size, and hides outside the world.
class CGameViewGump : public CGump {
public:
    CGameViewGump();

    void Update() override;
    Serial ObjectAtPoint(Point at) override;
    bool AcceptsDrop() const override { return true; }

    void OnLButtonDown(Point at) override;
    void OnLButtonUp(Point at) override;
    void OnRButtonDown(Point at) override;
    void OnRButtonUp(Point at) override;
    void OnMouseOver(Point at) override;
    void OnMouseLeave() override;
    void OnMouseDrag(Point at) override;
    void OnIdle() override;

protected:
    void Draw(Surface) override {}

private:
    /// Without waiting any longer for a second press.
    void ResolvePendingPress();
    void ResolveSinglePress();
    void StartDrag();

    ClickTracker left_;
    ClickTracker right_;
    /// Set by a right press until its first step, so that the shortest click still walks.
    bool owesStep_ = false;
    Point lastDragPoint_;
};
