// The base of widgets that are part of something larger.
#pragma once

#include "client2d/ui/gump.h"

/// Hands its parent the mouse events that it does not use, and shows its parent's tooltip when it has none: a window
/// can be dragged and closed by any control on it. Opaque unless it says otherwise.
class CControl : public CGump {
public:
    explicit CControl(Point at = {}, Size size = {1, 1});

    /// Becomes a row or a column of copies of `artId`.
    void SetTiledArt(bool vertical, GumpArtId artId, Point at, int length);

    void OnLButtonDown(Point at) override;
    void OnLButtonUp(Point at) override;
    void OnRButtonUp(Point at) override;
    void OnMouseDrag(Point at) override;
    void OnIdle() override;
    CUnicodeString GetTooltipText(Point screen) override;

protected:
    void Paint(Surface canvas) override;

private:
    GumpArtId tile_ = kNoGumpArt;
};
