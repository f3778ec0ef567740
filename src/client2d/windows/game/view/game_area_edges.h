// The frame around the game view, by which the player moves it inside the program's window.
#pragma once

#include "client2d/ui/gump.h"

/// One of the four strips. It follows the game view, and shows only in the world and while the window may be resized.
class CGameAreaEdgeGump : public CGump {
public:
    enum class Side { Top, Bottom, Left, Right };

    explicit CGameAreaEdgeGump(Side side);

    void Update() override;
    void OnLButtonDown(Point at) override;
    void OnLButtonUp(Point) override { grip_.reset(); }
    void OnMouseDrag(Point at) override;

protected:
    void Paint(Surface canvas) override;

private:
    Rect GetPlace() const;

    Side side_;
    std::optional<Point> grip_; ///< From the game view's corner to the mouse.
};

void CreateGameAreaEdges();
