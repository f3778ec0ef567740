/*
 * Fills a window of variable height with rows of skills: the player's own under group headings, or
 * another's in one run without controls. Buttons in the rows and the check boxes change the
 * groups, locks or shown number and then only mark the list as outdated. `Update` rebuilds the
 * rows later, so a handler isn't destroyed with its row while it runs. `groupOfRow_` runs parallel
 * to the rows and lets a dragged skill find its group by position.
 */
#include "client2d/windows/game/skills/skill_gump.h"

#include <utility>

#include "client2d/ui/controls/input_control.h"
#include "client2d/ui/controls/toggle.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/ui/pieces/pictures.h"
#include "client2d/ui/pieces/row_list.h"
#include "client2d/windows/game/magic/icons.h"
#include "client2d/windows/game/skills/skill_entry_gump.h"
#include "client2d/windows/game/status/window_parts.h"
#include "client2d/windows/window_kinds.h"
#include "data/cliloc.h"
#include "seam/world_action_ui.h"
#include "world/status/skill_groups.h"

namespace {

constexpr GumpArtId kFrameArt = 41200;
constexpr GumpArtId kMinimizedArt = 41089;
constexpr ButtonArts kCollapsedArts{41090, 41091};
constexpr ButtonArts kExpandedArts{41092, 41093};
constexpr ButtonArts kDeleteArts{41094, 41095};
constexpr ButtonArts kNewGroupArts{41076, 41078, 41077};
constexpr ButtonArts kUseArts{41096, 41097};
constexpr GumpArtId kGripArt = 41098;
constexpr MessageId kNewGroupName = 3002075;

constexpr Point kFirstPlace{100, 100};
constexpr Size kFirstSize{300, 360};
constexpr int kLeastHeight = 180;
constexpr int kMargin = 14;
constexpr int kListTop = 36;
constexpr int kFooterHeight = 68;
constexpr int kGripHeight = 14;
constexpr int kHeadingHeight = 22;
constexpr int kLineHeight = 18;

// Skill numbers are kept in tenths, so 505 reads as 50.5.
std::string FormatTenths(int tenths)
{
    return Format("%.1f", tenths / 10.0);
}

} // namespace

CSkillGump::CSkillGump(Point at, std::optional<SkillList> others)
    : CWindowGump(at, kFirstSize), others_(others), frame_(Add<CPanelGump>({0, 0}, kFirstSize, kFrameArt)),
      list_(Add<CRowListGump>({kMargin, kListTop}, Size{Width() - 2 * kMargin, kLeastHeight})),
      footer_(AddHolder(*this, Rect::At({}, {Width(), kFooterHeight})))
{
    kind = WindowKind::Skills;
    closesWithWorld = true;
    keptOnDeath = true;
    Add<CLabelGump>({0, 9}, IsOwn() ? "Skills" : "Skills of another", GumpFont::Ascii(3, 0),
                    LabelLayout{Width(), true});
    AddMinimizeButton(*this, {Width() - 28, 11}, kMinimizedArt);
    AddFooter();
    // Gives the list and the footer their real size and place, which the initialisers leave
    // provisional.
    SetHeight(kFirstSize.height);
}

void CSkillGump::AddFooter()
{
    showBase_ = &footer_.Add<ToggleControl>({kMargin, 6}, ToggleArts{}, false, u"Base values", kValueFont);
    showCaps_ = &footer_.Add<ToggleControl>({kMargin + 130, 6}, ToggleArts{}, false, u"Caps", kValueFont);
    // Each box clears the other, so that choosing one number drops the other choice. With neither
    // checked, the list shows the skill's value.
    for (const auto& [toggle, other] : {std::pair{showBase_, showCaps_}, {showCaps_, showBase_}}) {
        toggle->onChanged = [this, cleared = other](bool) {
            cleared->SetChecked(false);
            Regroup();
        };
    }
    // Refills at once instead of through `Refresh`, because the scroll to the end needs the new
    // rows. That is possible here since the button lies in the footer, which `Refill` leaves
    // alone.
    newGroup_ = &footer_.Add<CButtonGump>({kMargin, 31}, kNewGroupArts, [this] {
        AddSkillGroup(GetClilocString(kNewGroupName));
        Refill();
        list_.ScrollToEnd();
    });
    total_ = &footer_.Add<CLabelGump>({kMargin + 130, 33}, "", kCaptionFont);
    footer_.Add<CPictureGump>({(Width() - GetGumpArtSize(kGripArt).width) / 2, kFooterHeight - 9}, kGripArt);
}

void CSkillGump::SetHeight(int height)
{
    // On a screen lower than 180 the least height still wins, which keeps the bounds of the clamp
    // in order.
    const int tallest = std::max(GumpManager::Get().screenSize.height, kLeastHeight);
    const Size size{kFirstSize.width, std::clamp(height, kLeastHeight, tallest)};
    SetSize(size);
    frame_.SetSize(size);
    // The list takes what the top and the footer leave: a height of 360 gives 360 - 36 - 68 = 256.
    list_.Resize({list_.Width(), size.height - kListTop - kFooterHeight});
    footer_.MoveTo({0, size.height - kFooterHeight});
}

const SkillList& CSkillGump::Shown() const
{
    return others_ ? *others_ : Skills::Get().player;
}

// Returns a pointer to a member, so that the lines and the sum read the same field of whichever
// list is shown.
int SkillEntry::*CSkillGump::ShownNumber() const
{
    return showCaps_->IsChecked() ? &SkillEntry::cap : showBase_->IsChecked() ? &SkillEntry::base : &SkillEntry::value;
}

void CSkillGump::Update()
{
    CWindowGump::Update();
    const CGump* focus = GumpManager::Get().focus.Get();
    const bool renaming = focus != nullptr && focus->IsWithin(list_);
    // A refill would destroy the field in which a group is being renamed, or the line from which a
    // skill is being dragged. The list stays outdated until both are over.
    if (outdated_ && !renaming && !IsMouseHeldWithin(list_))
        Refill();
}

void CSkillGump::Regroup()
{
    // The focus has to go first: while a group's name holds it, `Update` puts the refill off.
    KillGumpFocus();
    Refresh();
}

void CSkillGump::Refill()
{
    outdated_ = false;
    list_.ClearRows();
    groupOfRow_.clear();
    // Another's list is a single pass without a heading, in which the groups and their expanded
    // state don't count.
    for (int group = 0; group < (IsOwn() ? GetSkillGroupCount() : 1); ++group) {
        if (IsOwn())
            AddGroupHeading(group);
        for (const int skill : SkillNames::Get().alphabetical)
            if (skill < kMaxSkillNames && (!IsOwn() || (GetSkillGroup(skill) == group && IsSkillGroupExpanded(group))))
                AddSkillLine(skill);
        // Gives this group to the rows added in this pass, heading included, and leaves the
        // earlier ones as they are. A heading with 3 skills in group 0 and a collapsed group 1
        // give 0, 0, 0, 0, 1.
        groupOfRow_.resize(list_.RowCount(), group);
    }

    const int sum = SumSkills(Shown(), ShownNumber());
    // A sum of 7005 reads as 700.5. For the caps a dash stands in its place.
    total_->SetText("Total: " + (showCaps_->IsChecked() ? "-" : FormatTenths(sum)));
    newGroup_->visible = IsOwn();
    newGroup_->SetDisabled(!CanAddSkillGroup());
}

void CSkillGump::AddGroupHeading(int group)
{
    constexpr Point kNamePlace{20, 2};
    CRowGump& row = list_.AddRow(kHeadingHeight);
    const bool expanded = IsSkillGroupExpanded(group);
    row.Add<CButtonGump>({0, 3}, expanded ? kExpandedArts : kCollapsedArts, [this, group, expanded] {
        SetSkillGroupExpanded(group, !expanded);
        Regroup();
    });
    // Group 0 gets a plain label, so it can be neither renamed nor deleted from here.
    if (group == 0) {
        row.Add<CLabelGump>(kNamePlace, GetSkillGroupName(group), kCaptionFont);
        return;
    }

    const InputOptions options{.maximum = kMaxSkillGroupNameLength, .font = kCaptionFont, .margin = {0, 0}};
    auto& name = row.Add<InputControl>(kNamePlace, Size{row.Width() - 60, kLineHeight}, options);
    name.opaque = false;
    name.hitShape = HitShape::Rectangle;
    name.SetText(GetSkillGroupName(group));
    // Renames at each change of the text, without waiting for Enter. The reference to the field
    // holds because the handler belongs to that field.
    name.onChanged = [&name, group] { RenameSkillGroup(group, name.WideText()); };
    // The question may outlast the window, so the handler holds the window weakly. The group is
    // deleted even if the window has gone.
    row.Add<CButtonGump>({row.Width() - 19, 3}, kDeleteArts, [window = WeakHandle<CSkillGump>(this), group] {
        WorldActionUi::Get().Confirm("Really delete skill group?", [window, group] {
            DeleteSkillGroup(group);
            if (window)
                window->Regroup();
        });
    });
}

void CSkillGump::AddSkillLine(int skill)
{
    constexpr int kNameLeft = 30;
    constexpr int kNumberRight = 24;
    CRowGump& row = list_.AddRow(kLineHeight);
    const std::string& name = GetSkillEntry(skill).name;
    row.Add<CLabelGump>({kNameLeft, 0}, name, kValueFont, LabelLayout{.width = row.Width() - 96, .cut = true});
    auto& number = row.Add<CLabelGump>({0, 0}, FormatTenths(Shown()[skill].*ShownNumber()), kValueFont);
    // Moved after it is made, since its width depends on its text. The numbers thus line up at
    // their right edge.
    number.MoveTo({row.Width() - kNumberRight - number.Width(), 0});
    if (!IsOwn())
        return;

    // Covers the whole row, so the buttons are added after it and lie on top.
    row.Add<CSkillEntryGump>(row.GetSize(), skill, *this, list_);
    if (GetSkillEntry(skill).usable)
        row.Add<CButtonGump>({12, 2}, kUseArts, [skill] { UseSkillIfAlive(skill); });
    row.Add<CButtonGump>({row.Width() - 19, 1}, GetLockArts(Shown()[skill].lock), [this, skill] {
        CycleSkillLock(skill);
        Regroup();
    });
}

std::optional<int> CSkillGump::GroupAt(Point screen) const
{
    // The list's own bounds are tested as well, because a row that is scrolled out of view still
    // has a place on the screen. A point below the last row has no group.
    for (int row = 0; row < list_.RowCount() && list_.ScreenRect().Contains(screen); ++row)
        if (list_.Row(row).ScreenRect().Contains(screen))
            return groupOfRow_[row];
    return std::nullopt;
}

void CSkillGump::OnEnter()
{
    KillGumpFocus();
}

void CSkillGump::OnLButtonDown(Point at)
{
    // Keeps the distance between mouse and bottom edge, so that the edge doesn't jump to the
    // mouse. Pressed at 352 in a height of 360, the grip is 8, and a drag to 380 gives a height of
    // 388.
    if (!IsMinimized() && at.y >= Height() - kGripHeight)
        resizeGrip_ = Height() - at.y;
    else
        CWindowGump::OnLButtonDown(at);
}

void CSkillGump::OnLButtonUp(Point at)
{
    // The exchange reads the grip and ends the resizing in one step, so a later release goes to
    // the base class again.
    if (const std::optional<int> grip = std::exchange(resizeGrip_, std::nullopt))
        SetHeight(at.y + *grip);
    else
        CWindowGump::OnLButtonUp(at);
}

void CSkillGump::OnMouseDrag(Point at)
{
    if (resizeGrip_)
        SetHeight(at.y + *resizeGrip_);
    else
        CWindowGump::OnMouseDrag(at);
}

std::optional<DesktopRecord> CSkillGump::SaveToDesktop() const
{
    DesktopRecord record = DescribePlace(DesktopKind::Skills, *this);
    record.size = frame_.GetSize();
    // Another's window yields no record, so it isn't saved with the desktop.
    return IsOwn() ? std::optional(record) : std::nullopt;
}

void OpenSkillGump()
{
    if (auto* open = FindGumpIf<CSkillGump>([](const CSkillGump& window) { return window.IsOwn(); }))
        return open->OnReopened();
    auto& window = OpenGump<CSkillGump>(kFirstPlace);
    // Only the height is taken from the saved size, and `SetHeight` clamps it to the present
    // screen.
    if (const std::optional<DesktopRecord> place = ApplyPendingPlaces(window, DesktopKind::Skills))
        window.SetHeight(place->size.height);
}

void OpenSkillGump(std::span<const SkillEntry> others)
{
    SkillList skills{};
    // A shorter list leaves the remaining skills zeroed and a longer one is cut, so the copy stays
    // within both.
    std::copy_n(others.begin(), std::min(others.size(), skills.size()), skills.begin());
    OpenGump<CSkillGump>(kFirstPlace, skills);
}
