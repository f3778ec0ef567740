// The bar along the top of the screen whose buttons open the player's paperdoll, backpack, radar and the like. It
// cannot be closed or moved; a right click lays it out afresh.
#pragma once

#include "client3d/windows/interface_gump.h"

class CInterfaceMenuBar : public CInterfaceGump {
public:
    static constexpr std::u16string_view kLayout = u"menubar";

    CInterfaceMenuBar();

    /// Shown unless the player turned the bar off.
    void Animate() override;
    bool OnRightClick(int px, int py) override;
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    bool AcceptsEvent(ElementEvent event) const override;
};

/// Made on entering the world; an open bar stays.
CInterfaceMenuBar* OpenMenuBar();
CInterfaceMenuBar* FindMenuBar();
