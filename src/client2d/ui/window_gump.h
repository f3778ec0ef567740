// What most windows do: come to the front when pressed, follow a drag, close on a right click, and report clicks.
#pragma once

#include "client2d/ui/click_tracker.h"
#include "client2d/ui/gump.h"

/// An override of a mouse handler calls this class's for the presses that it does not use itself.
class CWindowGump : public CGump {
public:
    explicit CWindowGump(Point at = {}, Size size = {});
    CWindowGump(Point at, GumpArtId artId);

    void OnLButtonDown(Point at) override;
    void OnLButtonUp(Point at) override;
    void OnRButtonUp(Point at) override;
    void OnMouseDrag(Point at) override;
    /// Waits out the double-click time: an override must call it.
    void Update() override;

    bool movable = true;
    bool closesOnRightClick = true;

protected:
    /// No second click followed and nothing was dragged.
    virtual void OnClick(Point) {}
    /// By default a minimized window is restored.
    virtual void OnDoubleClick(Point);
    /// The player has dragged it a step further.
    virtual void OnDragged() {}

    ClickTracker clicks_;

private:
    Point positionAtPress_;
};
