// The skills window: the player's skills under the headers of the groups the player sorted them into, each line with
// its number, its lock and a button to use it; a switch between values, base values and caps; the total. A second
// window of the same look shows somebody else's skills, as the server sent them.
#pragma once

#include <optional>

#include "base/singleton.h"
#include "client3d/windows/desktop/desktop_window.h"
#include "client3d/windows/game/skills/category_header.h"
#include "world/status/skills.h"

namespace SkillId {
constexpr int kSkillGump = 60015;
constexpr int kList = 110011;
constexpr int kName = 30008;
constexpr int kUse = 10062;
constexpr int kLock = 40006;
constexpr int kNumber = 30018;
constexpr int kTotal = 30021;
constexpr int kShowBase = 40007;
constexpr int kShowCaps = 40010;
constexpr int kAddGroup = 10071;
} // namespace SkillId

/// Whether the windows show base values, caps, or (neither) values.
struct SkillDisplay : Singleton<SkillDisplay> {
    bool showBase = false;
    bool showCaps = false;
};

class CInterfaceSkillGump : public CInterfaceGump, public KretdDesktopWindow {
public:
    /// The player's skills, or those given.
    explicit CInterfaceSkillGump(std::optional<SkillList> shown = std::nullopt);
    void OnChildAdded(CElement* child) override;
    std::optional<ClosableWindow> ClosableKind() const override { return ClosableWindow::Skills; }
    /// The player's own skills only.
    std::optional<DesktopRecord> SaveToDesktop() const override;

    /// Somebody else's skills; none for the player's own.
    std::optional<SkillList> others;
    /// The text that shows the sum of the skills, found as the layout adds it.
    WeakHandle<CElement> total;
};

class CInterfaceSkillLine : public CInterfaceGump {
public:
    explicit CInterfaceSkillLine(int skillId);

    void OnChildAdded(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    void Refresh() override;
    void OnLeftDoubleClick(int px, int py) override;
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    void OnLeftDragEnd() override;
    /// While the line is dragged above or below its list, the list scrolls that way a step every tenth of a second.
    void Animate() override;
    bool AcceptsEvent(ElementEvent event) const override;
    /// The whole row takes the mouse, also where it draws nothing.
    bool HitTest(int px, int py, bool force) override;

    /// The entry as the window shows it: the player's, or the other list's.
    SkillEntry Entry() const;
    /// The player's own skill, which can be used and locked.
    bool IsOwn() const;

    int skill;
    WeakHandle<CElement> number;
    WeakHandle<CElement> lock;
    WeakHandle<CElement> useButton;

private:
    /// A ghost is told that he cannot.
    void UseOwnSkill() const;
    /// More than 50 pixels to the left or right of the list.
    bool IsFarBesideList(Point mouse) const;

    /// Scrolls the list a step towards the mouse when it is above or below it; the line stays under the mouse.
    void ScrollListTowardsMouse();

    Point startedAt_;
    bool dragging_ = false;
    Ticks lastAutoScroll_ = 0;
};

/// A group's header: its name can be edited but the first group's, a key deletes it at once and its button after a
/// question, and it remembers being open.
class CSkillCategoryHeader : public CCategoryHeader {
public:
    /// The id of the question that its delete button asks.
    static constexpr int kQuestionId = 152100;

    explicit CSkillCategoryHeader(int group);
    void OnChildAdded(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    bool OnKey(int code) override;
    void SetExpanded(bool expanded) override;

    int group;

private:
    void DeleteGroup();
};

/// Opens the player's skills window, or brings it to the front.
CInterfaceSkillGump* OpenInterfaceSkillGump();
/// Every group's header, then its skills in the order of their names.
void FillSkillList(CElement* list);
void RebuildSkillLists();
/// Rewrites the lines of the skill (all of them for -1) and the totals.
void RefreshSkillViews(int skill);
void SetShowBaseSkills(bool on);
void SetShowSkillCaps(bool on);
/// The skill's name in the player's language, or as the data files name it.
CUnicodeString GetSkillDisplayName(int skill);
void RegisterSkillWindows(InterfaceRegistry& registry);
