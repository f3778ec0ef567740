// The window with an object's properties, and the icon that stands for it. `ItemProps` says what it shows and when.
// Both live at the remembered place of `DesktopKind::ItemProperties`; a double click on either goes to the next mode.
#pragma once

#include "client2d/ui/window_gump.h"
#include "client2d/windows/desktop/desktop_window.h"
#include "pixels/html/html_text.h"

/// What the window and its icon share.
class CItemPropsPart : public CWindowGump {
protected:
    CItemPropsPart();

    void MoveHome();
    void OnDoubleClick(Point) override;
    void OnDragged() override;
};

class ItemPropertyIcon : public CItemPropsPart, public DesktopWindow {
public:
    ItemPropertyIcon();

    void Update() override;
    std::optional<DesktopRecord> SaveToDesktop() const override;
};

/// Takes the mouse only in the always-up mode.
class CItemPropGump : public CItemPropsPart {
public:
    CItemPropGump();

    void Refresh();
    void Update() override;

protected:
    void Paint(Surface canvas) override;

private:
    void ReadTexts(Serial object, bool withAmount);
    void MoveBesideMouse();

    CGump& modeButton_;
    std::optional<CHtmlText> title_;
    std::optional<CHtmlText> body_;
    int titleHeight_ = 0;
};

/// On entering the world: opens both unless they are open, with nothing on show.
void OpenItemProperties();
