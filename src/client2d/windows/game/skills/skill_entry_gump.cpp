/*
 * Tells a double click on a skill's line from a drag, and carries the drag out. A press arms the
 * click tracker; once the mouse has left the press point, a label with the skill's name follows it
 * and the list scrolls at its edges. The release uses the skill or moves it into the group under
 * the mouse, while a drag past the list's side ends early as an icon.
 */
#include "client2d/windows/game/skills/skill_entry_gump.h"

#include "client2d/ui/pieces/pictures.h"
#include "client2d/ui/pieces/row_list.h"
#include "client2d/windows/game/magic/icons.h"
#include "client2d/windows/game/skills/skill_gump.h"
#include "client2d/windows/game/status/window_parts.h"
#include "platform/clock.h"
#include "world/status/skill_groups.h"

namespace {

/// How far beside the list a skill turns into an icon.
constexpr int kIconDistance = 50;
constexpr Ticks kScrollPeriod = 100;

} // namespace

CSkillEntryGump::CSkillEntryGump(Size size, int skill, CSkillGump& window, CRowListGump& list)
    : CControl({}, size), skill_(skill), window_(window), list_(list)
{
    opaque = false;
    hitShape = HitShape::Rectangle;
}

void CSkillEntryGump::OnLButtonDown(Point at)
{
    window_.BringToFront();
    clicks_.Press(at);
}

void CSkillEntryGump::OnMouseDrag(Point at)
{
    // Once the name is carried, a return to the press point no longer ends the drag.
    if (!clicks_.IsPressed() || (!carriedName_ && !clicks_.HasLeftPressPoint(at)))
        return;
    clicks_.Cancel();
    const Point screen = LocalToScreen(at);
    const Rect reach = list_.ScreenRect().Grown(kIconDistance);
    // Only the sides count, since above and below the list the drag scrolls. A skill that isn't
    // usable goes on as a carried name.
    if (GetSkillEntry(skill_).usable && (screen.x < reach.left || screen.x >= reach.right)) {
        clicks_.Release();
        DropName();
        return PullIcon(DesktopKind::SkillIcon, skill_);
    }
    if (!carriedName_)
        carriedName_ =
            &window_.Add<CLabelGump>({}, GetSkillEntry(skill_).name, kValueFont, LabelLayout{.outlined = true});
    carriedName_->MoveTo(window_.ScreenToLocal(screen) - carriedName_->LocalRect().Center());
    ScrollTowards(screen);
}

void CSkillEntryGump::ScrollTowards(Point screen)
{
    if (GetTimeMs() - lastScroll_ < kScrollPeriod)
        return;
    lastScroll_ = GetTimeMs();
    const Rect shown = list_.ScreenRect();
    // Gives 1 below the list, -1 above it and 0 inside, where the list stays put.
    const int direction = (screen.y >= shown.bottom) - (screen.y < shown.top);
    list_.ScrollTo(list_.ScrollOffset() + direction * list_.scrollStep);
}

void CSkillEntryGump::OnLButtonUp(Point at)
{
    if (!clicks_.IsPressed())
        return;
    // Has to be read before `DropName` closes the label and `Release` ends the press.
    const bool carried = carriedName_ || clicks_.HasLeftPressPoint(at);
    DropName();
    // `Release` stands first so that it runs after a drag too.
    if (clicks_.Release() && !carried) {
        UseSkillIfAlive(skill_);
    } else if (const std::optional<int> group = window_.GroupAt(LocalToScreen(at)); group && carried) {
        SetSkillGroup(skill_, *group);
        window_.Refresh();
    }
}

void CSkillEntryGump::DropName()
{
    if (carriedName_)
        carriedName_->Close();
}
