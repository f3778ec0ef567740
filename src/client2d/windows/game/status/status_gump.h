// A mobile's status: minimized a bar with its name and health, and for the player also a window with every number.
#pragma once

#include "client2d/ui/window_gump.h"
#include "client2d/windows/desktop/desktop_window.h"
#include "world/status/status_record.h"

class InputControl;

/// Outlives the sight of its mobile: it greys out until the mobile is back.
/// Bars that are dropped edge to edge join a group and move as one; dragging with Alt takes one out again.
class CStatusGump : public CWindowGump, public DesktopWindow {
public:
    CStatusGump(Serial mobile, bool minimized);

    const StatusRecord& Status() const { return status_; }
    void SetStatus(const StatusRecord& status);
    /// Takes mana and stamina from the mobile. Its health may be older than that of the last status.
    void TakeVitals(bool withHits);
    /// Shows everything anew before the next frame.
    void Refresh() { outdated_ = true; }
    /// Moves a party member's bar to the first place at the left edge that no other bar covers.
    void TakeFreeBarSlot();

    void Update() override;
    void OnLButtonDown(Point at) override;
    void OnLButtonUp(Point at) override;
    void OnMouseDrag(Point at) override;
    void OnEnter() override;
    void OnEscape() override;
    /// The player's window comes back from its bar; the others have only the bar.
    void OnReopened() override;
    void OnShownAgain() override;
    Serial ObjectAtPoint(Point) override { return owner; }
    std::optional<DesktopRecord> SaveToDesktop() const override;

protected:
    void OnClick(Point) override;
    void OnDoubleClick(Point) override;
    void OnMinimizedChanged() override;
    void OnOpened() override;
    void OnClose() override;
    std::optional<Rect> GroupSpread() const override;

private:
    bool IsOwn() const;
    void Rebuild();
    void BuildBar(CGump& face);
    void EnableNameEdit();
    void ForEachOtherInGroup(const std::function<void(CStatusGump&)>& visit) const;
    void JoinNeighbour();

    StatusRecord status_;
    CGump* face_ = nullptr;
    InputControl* nameField_ = nullptr;
    int group_ = 0; ///< 0 for none.
    bool inSight_ = true;
    bool outdated_ = true;
    bool answersTarget_ = false; ///< The press came while the target cursor was up.
};
