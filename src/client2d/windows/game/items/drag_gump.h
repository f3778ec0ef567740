// The held item on the cursor.
#pragma once

#include "client2d/ui/gump.h"
#include "world/items/dropping.h"
#include "world/items/item_picture.h"

/// Keeps the mouse until the left button is next released, and drops the item there.
class CDragGump : public CGump {
public:
    CDragGump();

    void OnLButtonUp(Point at) override;
    /// The right button still walks.
    void OnRButtonDown(Point at) override;
    void OnRButtonUp(Point at) override;
    void Update() override;

protected:
    void Paint(Surface canvas) override { picture_.Draw(canvas, {}); }
    void OnOpened() override { Update(); }
    void OnClose() override { OnRButtonUp({}); }

private:
    DropPlan PlanDropAt(Point screen) const;

    ItemPicture picture_;
    Point grip_;
    WeakHandle<CGump> walkingView_;
};
