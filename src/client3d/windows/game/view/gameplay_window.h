// The window that holds the world's view. It is as large as the view, lies behind every other window and has
// nothing of its own but the grip at its corner, with which the player resizes the view; the view keeps the shape
// 4 : 3 and at least 200 x 150, and its size is the resolution setting "WIDTHxHEIGHT".
#pragma once

#include "client3d/windows/interface_gump.h"

class CMap3DElement;

/// The view that a window resized to `wanted` holds, where the window is `frame` larger than its view.
Size FitGameplayView(Size wanted, Size frame);

class CInterfaceGameplayWindow : public CInterfaceGump {
public:
    static constexpr int kMinViewWidth = 200;
    static constexpr int kMinViewHeight = 150;

    /// Built from "gameplaywindow" around a view of the resolution setting's size, cut to the screen.
    explicit CInterfaceGameplayWindow(Size screen);

    CMap3DElement* Map() const { return map_; }

    /// The view takes the new size less the frame, as `FitGameplayView` shapes it, and the layout is built anew.
    bool ResizeTo(int w, int h) override;
    /// The grip starts a resize that keeps the view's shape.
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    void OnMouseLeave() override {}
    /// Where the view is: the window's own pixels there are clear, and its map takes the mouse.
    bool HitTest(int px, int py, bool force) override;
    void Draw(const std::optional<Rect>& clip) override;

private:
    void Build(Size view);

    CMap3DElement* map_ = nullptr;
};
