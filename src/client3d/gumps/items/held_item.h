// The item that the player holds, on the cursor. Letting it go drops it into the container, onto the paperdoll or
// into the world under the mouse, or, over any other window, gives it back.
#pragma once

#include "client3d/ui/element.h"
#include "world/items/dropping.h"

class CHeldItemCursor : public CElement {
public:
    CHeldItemCursor();

    void Animate() override;
    void OnLeftUp(int px, int py) override;
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    bool HitTest(int px, int py, bool force) override;

    /// Where the held item goes when it is let go with the mouse at the screen point.
    DropPlan PlanDropAt(Point mouse) const;
    Size PictureSize() const;

private:
    void FollowMouse();
};

/// The held item's picture, when one is shown.
CHeldItemCursor* FindHeldItemCursor();
