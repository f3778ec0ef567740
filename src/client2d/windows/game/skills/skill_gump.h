// The window that lists skills by group.
#pragma once

#include "client2d/ui/window_gump.h"
#include "client2d/windows/desktop/desktop_window.h"
#include "world/status/skills.h"

class CButtonGump;
class CLabelGump;
class CPanelGump;
class CRowListGump;
class ToggleControl;

class CSkillGump : public CWindowGump, public DesktopWindow {
public:
    /// With `others`, it shows somebody else's skills in one list and lets nothing be done to them.
    explicit CSkillGump(Point at, std::optional<SkillList> others = {});

    bool IsOwn() const { return !others_; }
    /// Fills the list anew before the next frame.
    void Refresh() { outdated_ = true; }
    void SetHeight(int height);
    /// The group whose heading or skills lie at the point.
    std::optional<int> GroupAt(Point screen) const;

    void Update() override;
    void OnEnter() override;
    void OnEscape() override { OnEnter(); }
    void OnLButtonDown(Point at) override;
    void OnLButtonUp(Point at) override;
    void OnMouseDrag(Point at) override;
    std::optional<DesktopRecord> SaveToDesktop() const override;

private:
    const SkillList& Shown() const;
    /// Value, base or cap, as the check boxes have it.
    int SkillEntry::*ShownNumber() const;
    void AddFooter();
    void Refill();
    void AddGroupHeading(int group);
    void AddSkillLine(int skill);
    /// After the player has changed the groups.
    void Regroup();

    std::optional<SkillList> others_;
    CPanelGump& frame_;
    CRowListGump& list_;
    CGump& footer_;
    ToggleControl* showBase_ = nullptr;
    ToggleControl* showCaps_ = nullptr;
    CButtonGump* newGroup_ = nullptr;
    CLabelGump* total_ = nullptr;
    std::vector<int> groupOfRow_;
    std::optional<int> resizeGrip_; ///< While it is being resized: how far above the bottom edge the mouse is.
    bool outdated_ = true;
};

/// Raises the player's own, or opens it at its saved place.
void OpenSkillGump();
void OpenSkillGump(std::span<const SkillEntry> others);
