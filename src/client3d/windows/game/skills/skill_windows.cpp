/*
 * Shows skills as lines grouped under category headers, for the player or for a list handed to the
 * window. Each line looks up its window through the root element to learn which list it shows, so
 * it has to be in the window before it is refreshed. Changes of value, lock or display mode go
 * through RefreshSkillViews, which updates the lines in place. Changes of groups go through
 * RebuildSkillLists, which clears the lists and fills them again, replacing the headers and lines
 * that may have asked for it.
 */
#include "client3d/windows/game/skills/skill_windows.h"

#include <algorithm>
#include <vector>

#include "base/text.h"
#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/game/magic/icons.h"
#include "client3d/windows/login/message_boxes.h"
#include "data/cliloc.h"
#include "data/language.h"
#include "net/network.h"
#include "net/requests/world_requests.h"
#include "platform/clock.h"
#include "session/macros/macro_actions.h"
#include "world/object_actions.h"
#include "world/objects/world_objects.h"
#include "world/status/skill_groups.h"

namespace {

constexpr MessageId kFirstSkillName = 1044060;
constexpr MessageId kNewGroupName = 3002075;
constexpr int kDeleteKey = CElement::kSpecialKey + 0x2E;
constexpr int kBackspaceKey = 8;
/// What a group's title takes as it is typed; the file keeps fewer.
constexpr int kTitleLength = 20;

bool IsPress(const CElement* sender, const CElementValue& message, int id)
{
    return sender != nullptr && sender->id == id && message.kind == CElementValue::kSubmitted;
}

bool IsSkill(int skill)
{
    // Guards the skill tables: callers test this before they index by skill.
    return skill >= 0 && skill < kMaxSkillNames;
}

/// The languages whose skill names are listed in the order of their letters; the others keep the skills' order.
bool SortsSkillNames()
{
    constexpr std::string_view kSorted[] = {"enu", "fra", "deu", "esp"};
    return std::ranges::find(kSorted, GetLanguageCode()) != std::end(kSorted);
}

/// Compared by the low byte of each unit, as the names of these languages are written.
bool NameBefore(const CUnicodeString& one, const CUnicodeString& other)
{
    // The order is by code, not by dictionary: "Z" (0x5A) comes before "a" (0x61), and "É" (0xC9)
    // comes after "z" (0x7A).
    return std::ranges::lexicographical_compare(
        one, other, [](char16_t a, char16_t b) { return static_cast<std::uint8_t>(a) < static_cast<std::uint8_t>(b); });
}

/// The named skills, in the order of the names that the player reads; equal names keep their order.
std::vector<int> SkillOrder()
{
    std::vector<int> order;
    // A skill without a display name is left out here and so gets no line in any list.
    for (int skill = 0; skill < kMaxSkillNames; ++skill)
        if (!GetSkillDisplayName(skill).empty())
            order.push_back(skill);
    if (SortsSkillNames())
        std::ranges::stable_sort(
            order, [](int a, int b) { return NameBefore(GetSkillDisplayName(a), GetSkillDisplayName(b)); });
    return order;
}

std::vector<CInterfaceSkillGump*> SkillGumps()
{
    // The windows come in sibling order starting from topFront, without those already closed.
    std::vector<CInterfaceSkillGump*> found;
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        if (auto* gump = e->As<CInterfaceSkillGump>(); gump != nullptr && !e->IsClosed())
            found.push_back(gump);
    return found;
}

const SkillList& ListOf(const CInterfaceSkillGump* gump)
{
    // Without a window, or in a window with no list of its own, the player's skills are used. The
    // reference points into the window when it has a list, so it must not outlive it.
    return gump != nullptr && gump->others ? *gump->others : Skills::Get().player;
}

/// Tenths as the window shows them.
CUnicodeString Tenths(int tenths)
{
    // A stored 505 is shown as "50.5".
    return Utf8ToUniStr(Format("%.1f", tenths / 10.0));
}

/// Every element of the id in the skills windows.
void ForEachInSkillGumps(int id, const std::function<void(CElement&)>& each)
{
    // Elements are gathered before the first call, because the callback may change the children
    // being walked, as RebuildSkillLists does. The callback must not destroy another element that
    // was gathered.
    std::vector<CElement*> found;
    const std::function<void(CElement*)> walk = [&](CElement* element) {
        for (CElement* child = element->FirstChild(); child != nullptr; child = child->NextSibling()) {
            if (child->id == id)
                found.push_back(child);
            walk(child);
        }
    };
    for (CInterfaceSkillGump* gump : SkillGumps())
        walk(gump);
    for (CElement* element : found)
        each(*element);
}

void ShowTotals()
{
    const SkillDisplay& display = SkillDisplay::Get();
    for (CInterfaceSkillGump* gump : SkillGumps()) {
        CElement* total = gump->total.Get();
        if (total == nullptr)
            continue;
        const SkillList& skills = ListOf(gump);
        // The sum follows the base or the value mode; in caps mode a dash takes its place.
        const int sum = SumSkills(skills, display.showBase ? &SkillEntry::base : &SkillEntry::value);
        total->SetDisplayText(display.showCaps ? CUnicodeString(u"-") : Tenths(sum));
    }
}

/// The lock chosen in a window, told to the server and shown in every skills window.
void ChooseSkillLock(int skill, int state)
{
    if (SetSkillLock(skill, state))
        RefreshSkillViews(skill);
}

void ToggleShowBase(CElement* /*toggle*/)
{
    // The new state comes from SkillDisplay and not from the pressed toggle; SetDisplayFlag then
    // writes it to the toggles in all skills windows.
    SetShowBaseSkills(!SkillDisplay::Get().showBase);
}

void ToggleShowCaps(CElement* /*toggle*/)
{
    SetShowSkillCaps(!SkillDisplay::Get().showCaps);
}

void AddGroup(CElement* /*button*/)
{
    if (!CanAddSkillGroup())
        return;
    AddSkillGroup(GetClilocString(kNewGroupName));
    // The lists do not watch the groups, so a new group appears only once they are rebuilt.
    RebuildSkillLists();
}

/// Sets the flag, the toggles that show it, and clears the other one when it comes on.
void SetDisplayFlag(bool SkillDisplay::*flag, int id, bool SkillDisplay::*other, int otherId, bool on)
{
    SkillDisplay& display = SkillDisplay::Get();
    // Nothing is redrawn when the flag already has the wanted state.
    if (display.*flag == on)
        return;
    display.*flag = on;
    ForEachInSkillGumps(id, [on](CElement& toggle) { toggle.SetValue(on ? 1 : 0); });
    // Base and caps exclude each other: with caps on, switching base on clears caps and its
    // toggles. Switching a flag off leaves the other alone, so both can be off, and then the plain
    // values are shown.
    if (on) {
        display.*other = false;
        ForEachInSkillGumps(otherId, [](CElement& toggle) { toggle.SetValue(0); });
    }
    RefreshSkillViews(-1);
}

/// The player's own window, which asks the server for the skills as it opens.
void ReopenSkills(const DesktopRecord& record)
{
    // This may return a window that is already open, which then takes the recorded size and place.
    CInterfaceSkillGump* skills = OpenInterfaceSkillGump();
    skills->ResizeTo(record.size.width, record.size.height);
    ApplyPlace3D(*skills, record);
}

} // namespace

CUnicodeString GetSkillDisplayName(int skill)
{
    // The range test has to come first, since GetSkillEntry is reached only when it passes.
    if (!IsSkill(skill) || GetSkillEntry(skill).name.empty())
        return {};
    // Skill 5 is looked up as 1044065; if that text is empty, the name from the skill table is
    // used.
    CUnicodeString localized = GetClilocString(kFirstSkillName + skill, true);
    return localized.empty() ? UniStrFromAscii(GetSkillEntry(skill).name) : localized;
}

CInterfaceSkillGump::CInterfaceSkillGump(std::optional<SkillList> shown) : others(shown)
{
    description = "interface gump : skillgump";
    BuildFromInterfaceDef(this, u"skillgump", 0, BuildFlag::kNoAttach);
    if (others)
        MoveBy(24, 24);
    SetContainer(nullptr);
    // The total element is caught by OnChildAdded during the build, so the totals can be written
    // only after it.
    ShowTotals();
    RestoreGumpDesktopState3D(*this);
}

void CInterfaceSkillGump::OnChildAdded(CElement* child)
{
    TakeChild(total, child, SkillId::kTotal);
    CInterfaceGump::OnChildAdded(child);
}

// The skill is stored before the build, because OnChildAdded reads it for the name and the use
// button while the children arrive.
CInterfaceSkillLine::CInterfaceSkillLine(int skillId) : skill(skillId)
{
    description = "interface gump : skill";
    BuildFromInterfaceDef(this, u"skill", 0, BuildFlag::kNoAttach);
    // RefreshSkillViews finds the lines by this id.
    id = SkillId::kSkillGump;
}

SkillEntry CInterfaceSkillLine::Entry() const
{
    const auto* gump = const_cast<CInterfaceSkillLine*>(this)->GetRoot()->As<CInterfaceSkillGump>();
    // The list is found through the root, so a line outside a skills window reads the player's
    // entry. A skill out of range gives a default entry.
    return IsSkill(skill) ? ListOf(gump)[static_cast<std::size_t>(skill)] : SkillEntry{};
}

bool CInterfaceSkillLine::IsOwn() const
{
    const auto* gump = const_cast<CInterfaceSkillLine*>(this)->GetRoot()->As<CInterfaceSkillGump>();
    // A line not yet in a skills window counts as the player's own. For that reason the lock and
    // the use button of someone else's line are hidden in Refresh, after the line has joined its
    // list, and not in OnChildAdded.
    return gump == nullptr || !gump->others;
}

void CInterfaceSkillLine::OnChildAdded(CElement* child)
{
    switch (child->id) {
    case SkillId::kName:
        child->SetDisplayText(GetSkillDisplayName(skill));
        break;
    case SkillId::kUse:
        if (!GetSkillEntry(skill).usable)
            child->Hide();
        // Only a direct child is remembered as the button that Refresh hides.
        if (child->Parent() == this)
            useButton = child;
        break;
    case SkillId::kLock:
        // Every line has a lock of the same id: linked, one line's lock would set them all.
        child->SetDetached(true);
        lock = child;
        break;
    case SkillId::kNumber:
        number = child;
        break;
    default:
        break;
    }
    CInterfaceGump::OnChildAdded(child);
}

bool CInterfaceSkillLine::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (IsPress(sender, message, SkillId::kUse)) {
        UseOwnSkill();
        return true;
    }
    if (IsPress(sender, message, SkillId::kLock)) {
        // Only the player's own click changes a lock; the server's lists only store theirs.
        if (IsOwn())
            ChooseSkillLock(skill, sender->GetValue());
        // The press is consumed even on someone else's line, where it changes nothing.
        return true;
    }
    return CInterfaceGump::Notify(sender, message, from);
}

void CInterfaceSkillLine::Refresh()
{
    const SkillEntry entry = Entry();
    const SkillDisplay& display = SkillDisplay::Get();
    // Base wins over caps, and caps over the current value. With base 450, value 505 and cap 1000
    // the line shows 45.0, 100.0 or 50.5 according to the mode.
    if (CElement* shown = number.Get())
        shown->SetDisplayText(Tenths(display.showBase ? entry.base : display.showCaps ? entry.cap : entry.value));
    if (CElement* toggle = lock.Get()) {
        toggle->SetValue(entry.lock);
        if (!IsOwn())
            toggle->Hide();
    }
    if (!IsOwn())
        if (CElement* use = useButton.Get())
            use->Hide();
    Invalidate();
}

void CInterfaceSkillLine::OnLeftDoubleClick(int /*px*/, int /*py*/)
{
    UseOwnSkill();
}

void CInterfaceSkillLine::UseOwnSkill() const
{
    // RefuseGhost is asked last, so it is called only for a skill of the player's own that can be
    // used at all.
    if (IsOwn() && GetSkillEntry(skill).usable && !RefuseGhost())
        UseSkill(skill);
}

void CInterfaceSkillLine::OnLeftDrag(int /*grabX*/, int /*grabY*/, int dx, int dy)
{
    if (startedAt_ == Point{} && (dx != 0 || dy != 0))
        startedAt_ = {x, y};
    // The first drag step starts the scroll timer, so the list does not scroll until a full period
    // has passed.
    if (!dragging_) {
        dragging_ = true;
        lastAutoScroll_ = GetTimeMs();
    }
    // Someone else's skills and skills that cannot be used never turn into icons; their lines just
    // follow the mouse.
    if (IsOwn() && GetSkillEntry(skill).usable && IsFarBesideList(GetMousePosition())) {
        // Out of the window the line becomes an icon of the skill, and goes back to its place.
        startedAt_ = {};
        // Clearing this stops the scrolling in Animate, as the icon now takes over the drag.
        dragging_ = false;
        auto* icon = CElement::Adopt(nullptr, std::make_unique<CSkillIcon>(-1, -1, skill));
        BeginElementDrag(icon);
        if (auto* list = ParentAs<CBaseList>())
            list->Layout();
        return;
    }
    const Point at = ScreenPosition();
    const Size screen = Host().ScreenSize();
    // The line stays on the screen: at x 590, with a width of 200 on a screen of 800, a step of 30
    // moves it by 10 to 600. The inner max keeps the upper bound from falling below 0 when the
    // line is larger than the screen, which std::clamp does not allow.
    const int nextX = std::clamp(at.x + dx, 0, std::max(0, screen.width - width));
    const int nextY = std::clamp(at.y + dy, 0, std::max(0, screen.height - height));
    MoveBy(nextX - at.x, nextY - at.y);
}

bool CInterfaceSkillLine::IsFarBesideList(Point mouse) const
{
    constexpr int kOutside = 50;
    const CElement* list = const_cast<CInterfaceSkillLine*>(this)->Parent();
    if (list == nullptr)
        return false;
    const int left = list->ScreenPosition().x;
    // Only the sideways distance counts, since above and below the list the drag scrolls it. For a
    // list at x 100 with a width of 200, the mouse is far at 49 or 351 but not at 50 or 350.
    return mouse.x < left - kOutside || mouse.x > left + list->width + kOutside;
}

void CInterfaceSkillLine::Animate()
{
    constexpr Ticks kAutoScrollPeriod = 100;
    if (dragging_ && GetTimeMs() - lastAutoScroll_ >= kAutoScrollPeriod) {
        // The timer restarts from now, so a late frame scrolls one step and does not catch up on
        // missed ones.
        lastAutoScroll_ = GetTimeMs();
        ScrollListTowardsMouse();
    }
    CInterfaceGump::Animate();
}

void CInterfaceSkillLine::ScrollListTowardsMouse()
{
    auto* list = ParentAs<CBaseList>();
    CElement* bar = list != nullptr ? list->verticalBar.Get() : nullptr;
    if (bar == nullptr)
        return;
    const Point mouse = GetMousePosition();
    const int top = list->ScreenPosition().y;
    // The bar's highest value shows the top of the list.
    const int step = mouse.y < top ? 1 : mouse.y >= top + list->height ? -1 : 0;
    if (step == 0)
        return;
    const Point held = ScreenPosition();
    bar->SetValue(std::clamp(bar->GetValue() + step, bar->GetMin(), bar->GetMax()));
    // Laying the list out again put the line back among the others; it is still in the player's hand.
    const Point now = ScreenPosition();
    // If the line was held at y 250 and the layout put it at 120, it is moved down by 130.
    MoveBy(held.x - now.x, held.y - now.y);
}

void CInterfaceSkillLine::OnLeftDragEnd()
{
    startedAt_ = {};
    dragging_ = false;
    const Point mouse = GetMousePosition();
    // Walking up the parents lets a drop on a header's title or button count as a drop on the
    // header. Another skill line sits in the list beside the headers and not under one, so
    // dropping there does not change the group.
    for (CElement* under = HitTestInterface(mouse.x, mouse.y, this, true, true); under != nullptr;
         under = under->Parent()) {
        if (auto* header = under->As<CSkillCategoryHeader>()) {
            if (IsOwn() && header->group != GetSkillGroup(skill)) {
                SetSkillGroup(skill, header->group);
                RebuildSkillLists();
                // The rebuild cleared the list that holds this line, so no member may be touched
                // after it.
                return;
            }
            break;
        }
    }
    // Anywhere else the line goes back where it was.
    if (auto* list = ParentAs<CBaseList>())
        list->Layout();
}

bool CInterfaceSkillLine::AcceptsEvent(ElementEvent event) const
{
    // Double clicks are accepted even in a locked window, while drags are not. A window without
    // gump properties counts as unlocked.
    if (event == ElementEvent::kLeftDoubleClick)
        return true;
    const CElement* root = const_cast<CInterfaceSkillLine*>(this)->GetRoot();
    const GumpProperties* window = root != nullptr ? const_cast<CElement*>(root)->GetGumpProperties() : nullptr;
    return event == ElementEvent::kLeftDrag && (window == nullptr || (window->flags & GumpProperties::kLocked) == 0);
}

bool CInterfaceSkillLine::HitTest(int px, int py, bool /*force*/)
{
    // The whole rectangle catches the mouse, including gaps between the children. The right and
    // bottom edges are outside: with a width of 200, x 199 hits and 200 does not.
    return visible && px >= 0 && py >= 0 && px < width && py < height;
}

CSkillCategoryHeader::CSkillCategoryHeader(int groupIndex)
    : CCategoryHeader(GetSkillGroupName(groupIndex), groupIndex, {}), group(groupIndex)
{
    description = "category header : skill";
    // Built here rather than by the base, so that the children reach this class's OnChildAdded.
    BuildFromInterfaceDef(this, u"skillgroupheader", 0, BuildFlag::kNoAttach);
}

void CSkillCategoryHeader::OnChildAdded(CElement* child)
{
    if (auto* title = child->As<CTextArea>(); title != nullptr && child->id == kTitleId) {
        // The first group's name is fixed.
        const std::uint32_t flags = title->textFlags & ~TextFlag::kEditable;
        title->SetTextFlags(flags | (group != 0 ? TextFlag::kEditable | TextFlag::kPlainText | TextFlag::kSingleLine
                                                : TextFlag::kSingleLine));
        title->SetMaxLength(kTitleLength);
    }
    if (child->id == kUnlinkedId)
        child->SetDetached(true);
    if (child->id == kDeleteId && group == 0)
        child->Hide();
    // The base still has to see the title and the toggle, as it fills in the text and detaches the
    // toggle.
    CCategoryHeader::OnChildAdded(child);
}

bool CSkillCategoryHeader::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (sender != nullptr && sender->id == kTitleId && sender->Is<CTextArea>()) {
        // Messages sent while the title is being typed are consumed here; only a submitted title
        // renames the group.
        if (message.kind != CElementValue::kSubmitted)
            return true;
        CUnicodeString typed = sender->GetText();
        typed.resize(std::min<std::size_t>(typed.size(), kMaxSkillGroupNameLength));
        if (group != 0)
            RenameSkillGroup(group, typed);
        // Group 0 is rebuilt too, which puts its stored name back. The rebuild replaces this
        // header, so the method returns at once.
        RebuildSkillLists();
        return true;
    }
    if (IsPress(sender, message, kDeleteId)) {
        auto* box = OpenYesNoBox(u"Really delete skill group?", SubmitMessageBox, CloseRootGump, u"MessageBoxYN");
        // With this target and id the box's answer comes back to this Notify, in the kQuestionId
        // branch below.
        box->target = this;
        box->id = kQuestionId;
        box->MakeModal();
        return true;
    }
    if (sender != nullptr && sender->id == kQuestionId) {
        // The box is closed before the group is deleted, because the deletion rebuilds the list
        // and removes this header, which is the box's target.
        if (sender->Is<CInterfaceMessageBox>())
            CloseElement(sender);
        DeleteGroup();
        return true;
    }
    return CCategoryHeader::Notify(sender, message, from);
}

bool CSkillCategoryHeader::OnKey(int code)
{
    if (code != kDeleteKey && code != kBackspaceKey)
        return false;
    // The keys delete at once, without the question that the delete button asks. On group 0 the
    // key is consumed without effect.
    DeleteGroup();
    return true;
}

void CSkillCategoryHeader::DeleteGroup()
{
    // The first group stays.
    if (group == 0)
        return;
    DeleteSkillGroup(group);
    // This clears the list that holds this header, so callers must return without using it again.
    RebuildSkillLists();
}

void CSkillCategoryHeader::SetExpanded(bool expanded)
{
    CCategoryHeader::SetExpanded(expanded);
    // The state is also kept with the group, so that FillSkillList can restore it when a rebuild
    // creates a new header.
    SetSkillGroupExpanded(group, expanded);
}

std::optional<DesktopRecord> CInterfaceSkillGump::SaveToDesktop() const
{
    // Only the player's own window is recorded, as ReopenSkills can bring back no other.
    if (others)
        return std::nullopt;
    return DescribePlace3D(DesktopKind::Skills, *this);
}

CInterfaceSkillGump* OpenInterfaceSkillGump()
{
    // There is one window for the player's own skills: if it is open it is raised and restored,
    // and no new query is sent.
    for (CInterfaceSkillGump* gump : SkillGumps())
        if (!gump->others) {
            gump->BringToFront();
            gump->Restore();
            return gump;
        }
    // A new window asks the server for the skills as it opens.
    if (WorldObjects::Find() != nullptr && WorldObjects::Get().player)
        SendPacket(BuildMobileQueryPacket(MobileQuery::Skills, GetPlayer().GetSerial()));
    return OpenOnDesktop<CInterfaceSkillGump>();
}

// Adds to what the list already holds, so a list that is not empty must be cleared first, as
// RebuildSkillLists does. A null element or one that is not a list is ignored.
void FillSkillList(CElement* element)
{
    auto* list = element != nullptr ? element->As<CBaseList>() : nullptr;
    if (list == nullptr)
        return;
    const std::vector<int> order = SkillOrder();
    for (int group = 0; group < GetSkillGroupCount(); ++group) {
        auto header = std::make_unique<CSkillCategoryHeader>(group);
        header->SetExpanded(IsSkillGroupExpanded(group));
        // A header heads the lines after it, so it goes in before its skills. A group without
        // skills still gets one, which gives dragged lines a place to be dropped.
        list->AddItem(std::move(header), false);
        for (const int skill : order)
            if (GetSkillGroup(skill) == group)
                list->AddItem(std::make_unique<CInterfaceSkillLine>(skill), false)->Refresh();
    }
    list->Layout();
}

// Destroys the present headers and lines, so code running in one of them must not use its members
// after this call.
void RebuildSkillLists()
{
    ForEachInSkillGumps(SkillId::kList, [](CElement& element) {
        if (auto* list = element.As<CBaseList>()) {
            list->Clear();
            FillSkillList(list);
        }
    });
    ShowTotals();
}

void RefreshSkillViews(int skill)
{
    // The lines are collected before any is refreshed, so that the walk over elementRefList is
    // finished before a line changes. A skill of -1 refreshes them all.
    std::vector<CElement*> lines;
    for (const auto& entry : Interface().elementRefList)
        if (entry.element->id == SkillId::kSkillGump && !entry.element->IsClosed())
            lines.push_back(entry.element);
    for (CElement* element : lines)
        if (auto* line = element->As<CInterfaceSkillLine>(); line != nullptr)
            if (skill == -1 || line->skill == skill)
                line->Refresh();
    ShowTotals();
}

void SetShowBaseSkills(bool on)
{
    SetDisplayFlag(&SkillDisplay::showBase, SkillId::kShowBase, &SkillDisplay::showCaps, SkillId::kShowCaps, on);
}

void SetShowSkillCaps(bool on)
{
    SetDisplayFlag(&SkillDisplay::showCaps, SkillId::kShowCaps, &SkillDisplay::showBase, SkillId::kShowBase, on);
}

void RegisterSkillWindows(InterfaceRegistry& registry)
{
    registry.AddCallback(SkillId::kShowBase, CallbackKind::kButton, ToggleShowBase);
    registry.AddCallback(SkillId::kShowCaps, CallbackKind::kButton, ToggleShowCaps);
    AddDesktopOpener(DesktopKind::Skills, ReopenSkills);
    registry.AddCallback(SkillId::kAddGroup, CallbackKind::kButton, AddGroup);
    // The state may be asked for before SkillDisplay exists; Find is tested first, and the toggle
    // then starts off.
    registry.initialStates[SkillId::kShowBase] = [] { return SkillDisplay::Find() && SkillDisplay::Get().showBase; };
    registry.initialStates[SkillId::kShowCaps] = [] { return SkillDisplay::Find() && SkillDisplay::Get().showCaps; };
    registry.listFillers[SkillId::kList] = [](CElement* list, Serial) { FillSkillList(list); };
}
