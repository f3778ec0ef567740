// The base of the windows in which items lie: containers, paperdolls and trades.
#pragma once

#include "client2d/ui/window_gump.h"
#include "world/items/dropping.h"

/// Lets the player click, use, target and drag whatever `ObjectAtPoint` finds. Elsewhere it is dragged itself.
class CItemWindow : public CWindowGump {
public:
    using CWindowGump::CWindowGump;

    /// What becomes of the held item when it is let go with the mouse at `mouse` and its picture over `picture`.
    virtual DropPlan PlanDrop(Point mouse, const Rect& picture) = 0;
    /// Whether it shows what that container holds or that mobile wears.
    virtual bool Shows(Serial holder) const { return holder == owner; }

    bool AcceptsDrop() const override { return !IsMinimized(); }
    void OnLButtonDown(Point at) override;
    void OnLButtonUp(Point at) override;
    void OnMouseDrag(Point at) override;
    void OnMouseOver(Point at) override;
    void OnMouseLeave() override;

protected:
    virtual bool LetsTake(const CItem&) const { return true; }
    virtual void Use(CItem& item);
    void OnClick(Point at) override;
    void OnDoubleClick(Point at) override;

    /// Null while it is minimized.
    CItem* ItemAt(Point at);
    Serial HoveredItem() const { return hovered_; }
    /// A small button that shrinks the window to `icon`, from which a double click brings it back.
    void AddMinimizeButton(Point at, GumpArtId icon);

private:
    void Hover(Serial item);

    Serial hovered_ = 0;
    Serial pressed_ = 0;
};
