// The base of widgets that use the left button themselves and look different under the mouse.
#pragma once

#include "client2d/ui/gump.h"

/// Is painted anew when the mouse comes or goes, and leaves the right button to its parent.
class CHoverGump : public CGump {
public:
    using CGump::CGump;

    void OnRButtonDown(Point at) override;
    void OnRButtonUp(Point at) override;
    void OnMouseOver(Point at) override;
    void OnMouseLeave() override { SetHovered(false); }

protected:
    void SetHovered(bool hovered);

    bool hovered_ = false;
};
