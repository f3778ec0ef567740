// The small bar with an object's name, which hangs over the object and takes clicks and drags for it.
#pragma once

#include "client2d/ui/window_gump.h"

class CItem;

class CNameBarGump : public CWindowGump {
public:
    /// A mobile's name is asked of the server.
    explicit CNameBarGump(CItem& object);

    void SetName(std::u16string name);
    const std::u16string& Name() const { return name_; }

    void Update() override;
    void OnViewScrolled() override { RepositionNameBar(); }
    Serial ObjectAtPoint(Point) override { return owner; }
    void OnLButtonUp(Point at) override;
    void OnMouseDrag(Point at) override;
    void OnMouseOver(Point at) override;

protected:
    void Paint(Surface canvas) override;
    void OnClick(Point) override;
    void OnDoubleClick(Point) override;

private:
    /// Follows the object unless the mouse is on the bar, and closes once the object is out of view.
    void RepositionNameBar();

    HueId hue_;
    std::u16string name_;
};
