// A mobile's figure with what it wears. The player's own also has the buttons for the other windows.
#pragma once

#include "client2d/windows/desktop/desktop_window.h"
#include "client2d/windows/game/items/item_window.h"
#include "seam/object_windows_ui.h"

class CButtonGump;
class CLabelGump;

class CPaperdollGump : public CItemWindow, public DesktopWindow {
public:
    /// In the top right corner of the screen.
    explicit CPaperdollGump(const Paperdoll& paperdoll);

    void SetDetails(const Paperdoll& paperdoll);

    /// A worn item, or the mobile itself where the figure is bare.
    Serial ObjectAtPoint(Point at) override;
    DropPlan PlanDrop(Point mouse, const Rect& picture) override;
    std::optional<DesktopRecord> SaveToDesktop() const override;
    void Update() override;

protected:
    void Paint(Surface canvas) override;
    void OnOpened() override;
    bool LetsTake(const CItem& item) const override;
    void Use(CItem& item) override;

private:
    bool IsOwn() const;
    void AddOwnButtons();
    void AddStrangerButtons();
    void OpenStatus() const;
    void RequestProfile() const;

    bool mayTake_ = false;
    std::pair<BodyId, HueId> shownLook_;
    CLabelGump* title_;
    CButtonGump* peaceButton_ = nullptr;
    CButtonGump* warButton_ = nullptr;
};
