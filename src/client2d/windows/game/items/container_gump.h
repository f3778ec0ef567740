// The window of a backpack, a chest, a corpse or a game board.
#pragma once

#include "client2d/windows/desktop/desktop_window.h"
#include "client2d/windows/game/items/item_window.h"
#include "world/items/contents_view.h"

// Joins two roles. As an item window it tells the base which object lies under the mouse, and the
// base turns that into clicks, drags and hovering. As a desktop window it describes its place so
// that it can be saved. Drops are planned by `contents_`.
class CContainerGump : public CItemWindow, public DesktopWindow {
public:
    CContainerGump(Point at, Serial container, GumpArtId artId);

    const ContentsView& Contents() const { return contents_; }

    Serial ObjectAtPoint(Point at) override;
    bool HitTest(Point at) override;
    DropPlan PlanDrop(Point mouse, const Rect& picture) override { return contents_.PlanDrop(mouse, picture); }
    std::optional<DesktopRecord> SaveToDesktop() const override { return DescribePlace(DesktopKind::Container, *this); }

protected:
    void Paint(Surface canvas) override;
    void OnOpened() override;
    void OnClose() override;

private:
    void PlayLidSound(bool opening) const;

    ContentsView contents_;
};
