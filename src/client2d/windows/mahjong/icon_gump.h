// The base of small things that the player picks up and puts down.
#pragma once

#include "client2d/ui/click_tracker.h"
#include "client2d/ui/gump.h"

/// Takes the mouse on its whole rectangle.
class CIconGump : public CGump {
public:
    explicit CIconGump(Point at, Size size = {});

    void OnLButtonDown(Point at) override;
    void OnLButtonUp(Point at) override;
    void OnMouseDrag(Point at) override;

protected:
    virtual bool MayMove() const { return true; }
    /// The mouse would have it there.
    virtual void DragTo(Point to) { MoveTo(to); }
    /// It is let go: where the mouse has `dragged` it, or where it was.
    virtual void OnReleased(bool /*dragged*/) {}
    virtual void OnDoubleClick() {}

private:
    ClickTracker clicks_; ///< In the parent's coordinates, which stand still.
    Point grabbed_;
    bool dragged_ = false;
};
