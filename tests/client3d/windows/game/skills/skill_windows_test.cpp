/*
 * Tests the skills window against a filled skill table. The fixture gives each skill a different
 * value and moves two skills into a second group; ListOf and LinesOf then reach the rows of an
 * open window. The tests change shared state (skills, groups, language, display switches) or act
 * with the mouse, and read the result from the rows, the group table or the packets. Where packets
 * matter, TakeSentPackets empties them before the action.
 */
#include <gtest/gtest.h>

#include <ranges>

#include "base/text.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/game/skills/skill_windows.h"
#include "data/cliloc.h"
#include "data/language.h"
#include "net/packet_id.h"
#include "session/macros/macro_runner.h"
#include "support/pixels/screenshot.h"
#include "support3d/interface_fixture.h"
#include "world/status/skill_groups.h"

namespace {

struct SkillWindows : InterfaceFixture, testing::Test {
    SkillDisplay display;
    MacroRunner runner; ///< Remembers the last skill used.

    SkillWindows()
    {
        InitLocalization("enu");
        RegisterSkillWindows(state.registry);
        // Values are in tenths: skill 3 gets 103, shown as 10.3. They all differ, so a line with
        // another skill's number is caught, while base and cap are the same for every skill.
        for (int skill = 0; skill < kMaxSkillNames; ++skill)
            Skills::Get().player[skill] = {.value = 100 + skill, .base = 50, .lock = 0, .cap = 1000};
        // The new group takes index 1, after the group 0 that is there from the start; skills 1
        // and 2 move into it.
        AddSkillGroup(u"Fighting");
        SetSkillGroup(1, 1);
        SetSkillGroup(2, 1);
        SetSkillGroupExpanded(0, true);
        SetSkillGroupExpanded(1, true);
    }

    static CBaseList* ListOf(CElement* gump)
    {
        return dynamic_cast<CBaseList*>(gump->FindDescendantById(SkillId::kList));
    }

    // The items are headers and lines mixed; the cast keeps the lines, in list order. The gump
    // must have its list, since the loop would dereference a null from ListOf. The pointers belong
    // to the list, so take them anew after a rebuild.
    static std::vector<CInterfaceSkillLine*> LinesOf(CElement* gump)
    {
        std::vector<CInterfaceSkillLine*> lines;
        for (CElement* item : ListOf(gump)->Items())
            if (auto* line = dynamic_cast<CInterfaceSkillLine*>(item))
                lines.push_back(line);
        return lines;
    }

    static std::string Text(const CElement* element) { return UniStrToUtf8(element->GetText()); }
};

} // namespace

TEST_F(SkillWindows, GroupsHeadTheirSkillsInTheOrderOfTheirNames)
{
    CInterfaceSkillGump* gump = OpenInterfaceSkillGump();
    EXPECT_EQ(OpenInterfaceSkillGump(), gump);
    std::vector<int> headers;
    std::vector<CUnicodeString> namesOfGroupZero;
    // Holds the group of the last header passed, so that each line can be checked against the
    // header above it; -1 matches no group until the first header.
    int group = -1;
    for (CElement* item : ListOf(gump)->Items()) {
        if (auto* header = dynamic_cast<CSkillCategoryHeader*>(item)) {
            headers.push_back(header->group);
            group = header->group;
        } else if (auto* line = dynamic_cast<CInterfaceSkillLine*>(item)) {
            EXPECT_EQ(GetSkillGroup(line->skill), group);
            if (group == 0)
                namesOfGroupZero.push_back(GetSkillDisplayName(line->skill));
        }
    }
    EXPECT_EQ(headers, (std::vector<int>{0, 1}));
    Frame();
    const PixelBuffer picture({gump->width, gump->height});
    gump->BlitTreeInto(picture.View(), {});
    SaveScreenshot("kretd-skills", picture.View());
    EXPECT_TRUE(std::ranges::is_sorted(namesOfGroupZero));
    // An empty range counts as sorted, so the check above proves something only if group 0 has
    // skills.
    EXPECT_FALSE(namesOfGroupZero.empty());

    // Other languages list the skills as they are numbered.
    const std::string before = Languages::Get().code;
    // The language code is global: the lists read it when they are rebuilt, and it is put back
    // below so that later tests find the first one.
    Languages::Get().code = "jpn";
    RebuildSkillLists();
    std::vector<int> skills;
    for (const CInterfaceSkillLine* line : LinesOf(gump))
        skills.push_back(line->skill);
    Languages::Get().code = before;
    EXPECT_FALSE(skills.empty());
    // Skills 1 and 2 stand in the second group, after higher numbers of the first, so the whole
    // list is not in numeric order and only group 0 is compared.
    EXPECT_TRUE(
        std::ranges::is_sorted(skills | std::views::filter([](int skill) { return GetSkillGroup(skill) == 0; })));
}

TEST_F(SkillWindows, TheTogglesSwitchBetweenValuesBaseValuesAndCapsAndTheTotalFollows)
{
    CInterfaceSkillGump* gump = OpenInterfaceSkillGump();
    CInterfaceSkillLine* line = LinesOf(gump).front();
    const CElement* total = gump->FindDescendantById(SkillId::kTotal);
    int sum = 0;
    for (const SkillEntry& entry : Skills::Get().player)
        sum += entry.value;
    EXPECT_EQ(Text(line->number.Get()), Format("%.1f", (100 + line->skill) / 10.0));
    EXPECT_EQ(Text(total), Format("%.1f", sum / 10.0));

    SetShowBaseSkills(true);
    EXPECT_EQ(Text(line->number.Get()), "5.0");
    EXPECT_EQ(Text(total), Format("%.1f", 50 * kMaxSkillNames / 10.0));
    // Caps and base values exclude each other: switching caps on clears showBase and resets the
    // other toggle in the window. Caps are not summed, so the total becomes a dash.
    SetShowSkillCaps(true);
    EXPECT_FALSE(display.showBase);
    EXPECT_EQ(gump->FindDescendantById(SkillId::kShowBase)->GetValue(), 0);
    EXPECT_EQ(Text(line->number.Get()), "100.0");
    EXPECT_EQ(Text(total), "-");
}

TEST_F(SkillWindows, OnlyThePlayersClickOnALockTellsTheServer)
{
    CInterfaceSkillGump* gump = OpenInterfaceSkillGump();
    CInterfaceSkillLine* line = LinesOf(gump).front();
    TakeSentPackets();
    // A list from the server stores its locks and sends nothing back.
    auto list = BeginPacket(PacketId::Skills).U8(0);
    // Skill numbers in a received list start at 1, because a 0 ends the list; entry 1 stands for
    // player[0].
    for (int skill = 1; skill <= kMaxSkillNames; ++skill)
        list.U16(skill).U16(200).U16(100).U8(1);
    ReceivePacket(list.U16(0));
    RefreshSkillViews(-1);
    EXPECT_TRUE(TakeSentPackets().empty());
    EXPECT_EQ(line->lock->GetValue(), 1);

    CElement* lock = line->lock.Get();
    Click(lock->ScreenPosition() + Point{lock->width / 2, lock->height / 2});
    EXPECT_EQ(Skills::Get().player[line->skill].lock, 2);
    // The length 6 covers the id, the length itself, a two-byte skill and the lock. This skill
    // number counts from 0, unlike those in the received list: skill 0 gives 3A 0006 0000 02.
    EXPECT_EQ(TakeSentPackets(), Packets{Hex(Format("3A 0006 %04X 02", line->skill))});
}

TEST_F(SkillWindows, AGhostIsToldThatHeCannotUseASkill)
{
    CInterfaceSkillGump* gump = OpenInterfaceSkillGump();
    const std::vector<CInterfaceSkillLine*> lines = LinesOf(gump);
    const auto usable = std::ranges::find_if(lines, [](const CInterfaceSkillLine* line) {
        const CElement* use = line->FindChildById(SkillId::kUse);
        return use != nullptr && use->visible;
    });
    ASSERT_NE(usable, lines.end());
    TakeSentPackets();
    GetPlayer().SetDead(true);
    (*usable)->OnLeftDoubleClick(0, 0);
    EXPECT_TRUE(TakeSentPackets().empty());
    // The same line works once the player lives again, so the silence before came from his death
    // and not from the line.
    GetPlayer().SetDead(false);
    (*usable)->OnLeftDoubleClick(0, 0);
    EXPECT_EQ(TakeSentPackets().size(), 1U);
}

TEST_F(SkillWindows, ALineDroppedOnAHeaderJoinsItsGroupAndDeletingAGroupByItsButtonAsksFirst)
{
    // A short first group, so that the second's header is in sight.
    for (int other = 3; other < kMaxSkillNames; ++other)
        SetSkillGroup(other, 1);
    // After the loop above only skill 0 is left in group 0, so the first line is skill 0; shutting
    // group 1 keeps its many rows from taking room.
    SetSkillGroupExpanded(1, false);
    CInterfaceSkillGump* gump = OpenInterfaceSkillGump();
    CInterfaceSkillLine* line = LinesOf(gump).front();
    const int skill = line->skill;
    ASSERT_EQ(GetSkillGroup(skill), 0);
    CSkillCategoryHeader* fighting = nullptr;
    for (CElement* item : ListOf(gump)->Items())
        if (auto* header = dynamic_cast<CSkillCategoryHeader*>(item); header != nullptr && header->group == 1)
            fighting = header;
    ASSERT_NE(fighting, nullptr);
    // Beside the name, which is a text of its own.
    const Point from = line->ScreenPosition() + Point{1, line->height / 2};
    const Point to = fighting->ScreenPosition() + Point{60, fighting->height / 2};
    Drag(from, to);
    EXPECT_EQ(GetSkillGroup(skill), 1);

    // The drop changes the groups, so the header is looked up again instead of relying on a
    // pointer taken before it.
    fighting = nullptr;
    for (CElement* item : ListOf(gump)->Items())
        if (auto* header = dynamic_cast<CSkillCategoryHeader*>(item); header != nullptr && header->group == 1)
            fighting = header;
    ASSERT_NE(fighting, nullptr);
    const CElement* remove = fighting->FindChildById(CCategoryHeader::kDeleteId);
    ASSERT_NE(remove, nullptr);
    Click(remove->ScreenPosition() + Point{remove->width / 2, remove->height / 2});
    CElement* box = state.modalGump;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->id, CSkillCategoryHeader::kQuestionId);
    EXPECT_EQ(box->FindDescendantById(140402)->GetText(), u"Really delete skill group?");
    EXPECT_EQ(GetSkillGroupCount(), 2) << "nothing goes before the answer";
    const CElement* yes = box->FindDescendantById(10011);
    Click(yes->ScreenPosition() + Point{yes->width / 2, yes->height / 2});
    Frame();
    EXPECT_EQ(GetSkillGroupCount(), 1);
    EXPECT_EQ(state.modalGump, nullptr);
    // Deleting a group sends its skills to group 0: the dragged one returns there, and skill 5,
    // put into group 1 at the start, follows.
    EXPECT_EQ(GetSkillGroup(skill), 0);
    EXPECT_EQ(GetSkillGroup(5), 0);

    // A key deletes at once; the first group has neither a name to edit nor a button to delete it.
    AddSkillGroup(u"Crafting");
    RebuildSkillLists();
    Frame();
    CSkillCategoryHeader* first = nullptr;
    CSkillCategoryHeader* crafting = nullptr;
    for (CElement* item : ListOf(gump)->Items())
        if (auto* header = dynamic_cast<CSkillCategoryHeader*>(item))
            (header->group == 0 ? first : crafting) = header;
    ASSERT_NE(first, nullptr);
    ASSERT_NE(crafting, nullptr);
    EXPECT_FALSE(first->FindChildById(CCategoryHeader::kDeleteId)->visible);
    EXPECT_TRUE(crafting->FindChildById(CCategoryHeader::kDeleteId)->visible);
    EXPECT_FALSE(static_cast<CTextArea*>(first->FindChildById(CCategoryHeader::kTitleId))->CanTakeDefaultFocus());
    EXPECT_TRUE(crafting->OnKey(CElement::kSpecialKey + 0x2E));
    EXPECT_EQ(GetSkillGroupCount(), 1);
    // The first group's header still reports the key as handled, though it deletes nothing.
    EXPECT_TRUE(first->OnKey(8));
    EXPECT_EQ(GetSkillGroupCount(), 1) << "the first group stays";
}

TEST_F(SkillWindows, ALineHeldBelowOrAboveTheListScrollsItAStepEveryTenthOfASecond)
{
    CInterfaceSkillGump* gump = OpenInterfaceSkillGump();
    Frame();
    CBaseList* list = ListOf(gump);
    CElement* bar = list->verticalBar.Get();
    ASSERT_NE(bar, nullptr) << "the sample's skills do not fit in the window";
    CInterfaceSkillLine* line = LinesOf(gump).front();
    const Point from = line->ScreenPosition() + Point{1, line->height / 2};
    input.MouseMove(from);
    input.ButtonDown(MouseButton::Left, from);
    Frame();
    const int top = bar->GetValue();
    const Point below{from.x, list->ScreenPosition().y + list->height + 5};
    input.MouseMove(below);
    Frame();
    // Each round adds two halves of 50 ms with a frame after each, so three rounds make three
    // steps of 100 ms. A step down lowers the bar's value by one, giving top - 3; the single step
    // up later makes it top - 2.
    for (int tenth = 0; tenth < 3; ++tenth) {
        clock.Advance(50);
        Frame();
        clock.Advance(50);
        Frame();
    }
    EXPECT_EQ(bar->GetValue(), top - 3);
    EXPECT_EQ(line->ScreenPosition().y + line->height / 2, below.y) << "the line stays in the hand as the list moves";

    const Point above{from.x, list->ScreenPosition().y - 5};
    input.MouseMove(above);
    Frame();
    clock.Advance(100);
    Frame();
    EXPECT_EQ(bar->GetValue(), top - 2);
    input.ButtonUp(MouseButton::Left, above);
    Frame();
    clock.Advance(100);
    Frame();
    EXPECT_EQ(bar->GetValue(), top - 2) << "a dropped line scrolls nothing";
}

TEST_F(SkillWindows, TheSampleTextsHoldEveryMessageTheSkillsWindowShows)
{
    for (const MessageId message : {3000614, 3002075, 3001030, 3001031, 3001032}) {
        SCOPED_TRACE(message);
        EXPECT_FALSE(GetClilocString(message, true).empty());
    }
    EXPECT_EQ(UniStrToUtf8(GetSkillGroupName(0)), "Miscellaneous");
}
