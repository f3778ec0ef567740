// Many windows at once, and the buttons and books that the tests of each topic pass by.
#include <gtest/gtest.h>

#include "client2d/ui/pieces/row_list.h"
#include "client2d/windows/chat/journal_gump.h"
#include "client2d/windows/game/commerce/shop_gump.h"
#include "client2d/windows/game/hud/radar_gump.h"
#include "client2d/windows/game/items/container_gump.h"
#include "client2d/windows/game/magic/spellbook_gump.h"
#include "client2d/windows/game/paperdoll/paperdoll_gump.h"
#include "client2d/windows/game/skills/skill_gump.h"
#include "client2d/windows/game/status/status_gump.h"
#include "client2d/windows/login/yes_no_gumps.h"
#include "client_support/played_client.h"
#include "session/macros/macro_actions.h"
#include "world/status/skill_groups.h"

namespace {

constexpr Point kOkayButton{115, 85};

// Goes depth first, a parent before its children, so buttons come in the order of the tree; the
// tests pick them by that order. The pointers own nothing.
void CollectButtons(CGump& gump, std::vector<CButtonGump*>& found)
{
    if (auto* button = dynamic_cast<CButtonGump*>(&gump))
        found.push_back(button);
    for (const auto& child : gump.Children())
        CollectButtons(*child, found);
}

struct BusyDesktop : testing::Test, PlayedClient {
    BusyDesktop()
    {
        // Windows left open by the login are closed, so that WaitFor finds the ones a test opens.
        // The height of 860 leaves room for the journal, which ends at 612 + 242 = 854.
        LogIn();
        Post(ResizeEvent{{1116, 860}});
        CloseAllClosableGumps();
    }

    template <class T>
    T& Open(MacroWindow which, Point at)
    {
        // WaitFor also accepts a window of this type that is already open, so a test that opens a
        // second one needs another way to wait.
        OpenWindowByIndex(which);
        T& window = WaitFor<T>();
        window.MoveTo(at);
        Wait(100);
        return window;
    }

    static std::vector<CButtonGump*> ButtonsOf(CGump& window)
    {
        std::vector<CButtonGump*> found;
        CollectButtons(window, found);
        return found;
    }

    /// Waits until the next click cannot be a double one.
    void Tap(const CGump& gump)
    {
        Click(gump);
        Wait(2 * kDoubleClickTime);
    }
};

} // namespace

TEST_F(BusyDesktop, TheEverydayWindowsStandAroundTheViewAndComeBackInTheirPlaces)
{
    // WaitFor serves before and after the restart, when windows may take a while to appear. The
    // fixed order makes the two lists comparable.
    const auto places = [this] {
        return std::vector{WaitFor<CPaperdollGump>().Position(), WaitFor<CContainerGump>().Position(),
                           WaitFor<CStatusGump>().Position(),    WaitFor<CTextGump>().Position(),
                           WaitFor<CRadarGump>().Position(),     WaitFor<CSkillGump>().Position()};
    };
    Open<CPaperdollGump>(MacroWindow::Paperdoll, {822, 6});
    Open<CContainerGump>(MacroWindow::Backpack, {884, 625});
    Open<CStatusGump>(MacroWindow::Status, {400, 612});
    Open<CTextGump>(MacroWindow::Journal, {4, 612}).Resize({388, 242});
    Open<CRadarGump>(MacroWindow::Overview, {736, 655});
    Open<CSkillGump>(MacroWindow::Skills, {810, 334}).SetHeight(270);
    Say(u"Good morning, Saltmere!");
    Screenshot("desktop");

    // Noted before the restart, so that the saved desktop file has to bring the windows back to
    // these places.
    const std::vector<Point> before = places();
    SaveDesktopFile();
    Start();
    clock.Advance(10'000); // Past the splash.
    Wait(100);
    LogIn();
    EXPECT_EQ(places(), before);
}

TEST_F(BusyDesktop, EverySchoolHasItsBook)
{
    using enum MacroWindow;
    Say(u".spellbooks");
    int count = 0;
    for (const MacroWindow school :
         {NecroSpellbook, PaladinSpellbook, BushidoSpellbook, NinjitsuSpellbook, SpellWeavingSpellbook}) {
        // The books share one type, so the wait is for a book other than the previous one; the
        // first time there is none, and any book will do. The handle is weak because the old book
        // may close meanwhile.
        const WeakHandle<CSpellbookGump> previous(FindGump<CSpellbookGump>());
        OpenWindowByIndex(school);
        ASSERT_TRUE(WaitUntil([&] { return FindGump<CSpellbookGump>() != previous.Get(); })) << count;
        CSpellbookGump& book = *FindGump<CSpellbookGump>();
        // Two columns, with rows 276 apart: the fourth book, at count 3, stands at {420, 306} and
        // opens at page 4.
        book.MoveTo({count % 2 * 420, 30 + count / 2 * 276});
        book.GoToPage(count % 2 * 4);
        EXPECT_EQ(book.LeftPage(), count % 2 * 4);
        ++count;
    }
    Wait(100);
    Screenshot("spellbooks");
}

TEST_F(BusyDesktop, TheSkillsWindowIsResizedAndGetsAGroupBesideAnothersList)
{
    auto& own = Open<CSkillGump>(MacroWindow::Skills, {420, 40});
    // A copy, so that it keeps the old values when the other list arrives.
    const SkillList before = Skills::Get().player;
    Say(u".skills");
    EXPECT_FALSE(WaitFor<CSkillGump>().IsOwn());
    EXPECT_EQ(Skills::Get().player[0].value, before[0].value);

    const int height = own.Height();
    // The grip is in the middle, six pixels above the lower edge; dragging it adds the same 100
    // pixels to the height.
    const Point grip = own.LocalToScreen({own.Width() / 2, height - 6});
    Drag(grip, grip + Point{0, 100});
    EXPECT_EQ(own.Height(), height + 100);

    const int groups = GetSkillGroupCount();
    Click(own.LocalToScreen({24, own.Height() - 28}));
    EXPECT_EQ(GetSkillGroupCount(), groups + 1);
    Wait(100);
    Screenshot("two_skill_lists");

    std::vector<CButtonGump*> buttons = ButtonsOf(own);
    // Buttons that do not sit directly in a row are dropped. The last one left asks to remove a
    // group, and the removal waits for the answer.
    std::erase_if(buttons,
                  [](const CButtonGump* button) { return dynamic_cast<CRowGump*>(button->Parent()) == nullptr; });
    Tap(*buttons.back());
    Click(WaitFor<CYesNoGump>().LocalToScreen(kOkayButton));
    EXPECT_EQ(GetSkillGroupCount(), groups);
}

TEST_F(BusyDesktop, TheBillsButtonsChangeTheCart)
{
    Say(u".buy");
    CShopGump& shop = WaitFor<CShopGump>();
    CBillGump& bill = WaitFor<CBillGump>();
    const Serial ware = shop.Order().Wares()[0].serial;
    // Looked up before each tap, since a change to the cart may rebuild the rows. The bill's first
    // child must be the row list, or the cast throws.
    const auto lineButtons = [&] { return ButtonsOf(dynamic_cast<CRowListGump&>(*bill.Children().front()).Row(0)); };
    // The shop's button puts one piece in the cart, the second button of the bill's line makes it
    // 2, and the first takes it back to 1.
    Tap(*ButtonsOf(shop.List().Row(0)).at(0));
    Tap(*lineButtons().at(1));
    EXPECT_EQ(shop.Order().GetChosen(ware), 2);
    Tap(*lineButtons().at(0));
    EXPECT_EQ(shop.Order().GetChosen(ware), 1);
    Click(bill.LocalToScreen({60, 310}));
    EXPECT_TRUE(shop.Order().IsCartEmpty());
}

TEST_F(BusyDesktop, WindowsShrinkToIconsAndComeBack)
{
    // Each point is relative to its window. All four windows are open before the first click, so
    // none may cover another's button.
    const std::pair<CWindowGump*, Point> windowsAndButtons[] = {
        {&Open<CPaperdollGump>(MacroWindow::Paperdoll, {822, 6}), {23, 26}},
        {&Open<CContainerGump>(MacroWindow::Backpack, {884, 625}), {198, 68}},
        {&Open<CSkillGump>(MacroWindow::Skills, {500, 100}), {279, 18}},
        {&Open<CSpellbookGump>(MacroWindow::MageSpellbook, {20, 580}), {388, 11}},
    };
    for (const auto& [window, button] : windowsAndButtons) {
        const Rect before = window->ScreenRect();
        Click(window->LocalToScreen(button));
        // Without the pause this click could count as part of the double click that follows.
        Wait(2 * kDoubleClickTime);
        ASSERT_TRUE(window->IsMinimized()) << typeid(*window).name();
        // The window now has the bounds of its icon, so its middle lies on the icon.
        DoubleClick(Middle(*window));
        Wait(2 * kDoubleClickTime);
        EXPECT_EQ(window->ScreenRect(), before) << typeid(*window).name();
    }
}
