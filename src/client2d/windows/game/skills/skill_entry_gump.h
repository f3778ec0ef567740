// Takes the mouse on one line of the skills window.
#pragma once

#include "client2d/ui/click_tracker.h"
#include "client2d/ui/controls/control.h"

class CRowListGump;
class CSkillGump;

/// A double click uses the skill. A drag carries it into another group, or out of the window's side as an icon.
class CSkillEntryGump : public CControl {
public:
    CSkillEntryGump(Size size, int skill, CSkillGump& window, CRowListGump& list);

    int GetSkill() const { return skill_; }

    void OnLButtonDown(Point at) override;
    void OnLButtonUp(Point at) override;
    void OnMouseDrag(Point at) override;

protected:
    void OnClose() override { DropName(); }

private:
    void DropName();
    void ScrollTowards(Point screen);

    int skill_;
    CSkillGump& window_;
    CRowListGump& list_;
    ClickTracker clicks_;
    WeakHandle<CGump> carriedName_;
    Ticks lastScroll_ = 0;
};
