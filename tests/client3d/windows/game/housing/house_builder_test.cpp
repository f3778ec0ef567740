/*
 * Tests the house builder window, its tabs and the design tool that they arm. The fixture begins a
 * design for a house and opens the builder on it. Press and Choose hand the window the
 * notifications that its buttons and picture lists would send, without the mouse; the last test
 * goes through real clicks instead. The outcome is read from the shared design tools in the world,
 * the names of the cells and the packets sent.
 */
#include <gtest/gtest.h>

#include "client3d/ui/lists.h"
#include "client3d/windows/game/housing/house_builder.h"
#include "support/files/sample_folder.h"
#include "support/pixels/screenshot.h"
#include "support3d/interface_fixture.h"
#include "world/housing/design_tools.h"
#include "world/housing/house_design.h"

namespace {

constexpr Serial kHouse = 0x40000100;

struct HouseBuilder : InterfaceFixture, testing::Test {
    HouseBuilder()
    {
        EnterAt({1000, 1000, 0});
        // The design is begun before the window is made, so that the builder opens on a house
        // already being designed.
        world.housing.design.Begin(kHouse);
        builder = OpenOnDesktop<CHouseBuilderGump>();
        Frame();
        TakeSentPackets();
    }

    void Press(CElement* parent, int button)
    {
        CElement* element = parent->FindDescendantById(button);
        ASSERT_NE(element, nullptr);
        CElementValue pressed = CElementValue::Range(0, 1, 1);
        pressed.kind = CElementValue::kSubmitted;
        // The notice goes to the button's own parent, which may lie deeper than the element where
        // the search began.
        element->Parent()->Notify(element, pressed, nullptr);
        Frame();
    }

    void Choose(CHouseBuilderTab* tab, int cell)
    {
        CElement* list = tab->pictures.Get();
        ASSERT_NE(list, nullptr);
        // The list's value is set before the notice, so that the tab finds the same cell in the
        // list and in the message. Neither needs the tab to be visible, and the tests choose from
        // tabs that were never opened.
        list->value = cell;
        CElementValue chosen = CElementValue::Range(0, cell, 16);
        chosen.kind = CElementValue::kChanged;
        tab->Notify(list, chosen, nullptr);
    }

    static std::vector<std::string> Cells(const CHouseBuilderTab* tab)
    {
        std::vector<std::string> names;
        // The cast is unchecked: the pictures element of a tab must be a list.
        for (const CElement* cell : static_cast<CBaseList*>(tab->pictures.Get())->Items())
            names.push_back(UniStrToAscii(cell->name));
        return names;
    }

    CHouseBuilderGump* builder = nullptr;
};

constexpr int kFloorsTab = 1;
constexpr int kStairsTab = 3;

} // namespace

TEST_F(HouseBuilder, TheFloorsTabListsItsPagesAndTheirButtonsWrapBothWays)
{
    CHouseBuilderTab* floors = builder->Tab(kFloorsTab);
    Press(builder, HouseBuilderId::kFloorsTab);
    EXPECT_TRUE(floors->visible);
    EXPECT_FALSE(builder->Tab(0)->visible);
    EXPECT_EQ(floors->CountPages(), 2);
    EXPECT_EQ(Cells(floors)[0], "1200");

    // With two pages, going back from page 0 leads to page 1, and going on from page 1 leads to
    // page 0 again.
    Press(floors, HouseBuilderId::kPreviousPage);
    EXPECT_EQ(floors->page, 1);
    EXPECT_EQ(Cells(floors)[0], "1202");
    Press(floors, HouseBuilderId::kNextPage);
    EXPECT_EQ(floors->page, 0);
}

TEST_F(HouseBuilder, AChoiceArmsTheToolOfItsTabAndTheStairsRowsDiffer)
{
    Choose(builder->Tab(kFloorsTab), 1);
    EXPECT_EQ(world.housing.tools.Tool(), DesignTool::Piece);

    CHouseBuilderTab* stairs = builder->Tab(kStairsTab);
    // Cells of one list arm different tools: 10 gives a single stair piece and 4 a whole
    // staircase. The second choice replaces the first without putting it away in between.
    Choose(stairs, 10);
    EXPECT_EQ(world.housing.tools.Tool(), DesignTool::StairPiece);
    Choose(stairs, 4);
    EXPECT_EQ(world.housing.tools.Tool(), DesignTool::Staircase);

    // A tab button puts the tool away; Escape does too, and leaves the window.
    Press(builder, HouseBuilderId::kWallsTab);
    EXPECT_EQ(world.housing.tools.Tool(), DesignTool::Idle);
    Choose(builder->Tab(kFloorsTab), 0);
    // True because the floor piece chosen just before was still armed.
    EXPECT_TRUE(ResetHouseBuilderTool());
    EXPECT_EQ(world.housing.tools.Tool(), DesignTool::Idle);
    EXPECT_EQ(FindHouseBuilder(), builder);
}

TEST_F(HouseBuilder, TheCommandsTabSendsItsCommandsAndClosingEndsTheTool)
{
    CHouseBuilderTab* commands = builder->Tab(5);
    Press(commands, 161006);
    const Packets sent = TakeSentPackets();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0][0], 0xD7);

    Choose(builder->Tab(kFloorsTab), 0);
    CloseElement(builder);
    // A frame is run so that closing has taken full effect before the tool and the window are
    // looked for.
    Frame();
    EXPECT_EQ(world.housing.tools.Tool(), DesignTool::Idle);
    EXPECT_EQ(FindHouseBuilder(), nullptr);
}

TEST_F(HouseBuilder, TheBuilderIsDrawnWithThePicturesOfItsTab)
{
    Press(builder, HouseBuilderId::kStairsTab);
    PixelBuffer picture({builder->width, builder->height});
    builder->BlitTreeInto(picture.View(), {0, 0});
    SaveScreenshot("house-builder-3d", picture.View());
    const CHouseBuilderTab* stairs = builder->Tab(kStairsTab);
    // A pixel just inside the tab's corner must differ from zero, which shows that the tab was
    // drawn into the picture along with the window.
    EXPECT_NE(picture.View().Get({stairs->x + 4, stairs->y + 4}), 0);
}

TEST_F(HouseBuilder, ClickingAPictureOpensItsGroupAndThenArmsItsPiece)
{
    CHouseBuilderTab* walls = builder->Tab(0);
    ASSERT_NE(walls, nullptr);
    const std::vector<std::string> overview = Cells(walls);
    ASSERT_GE(overview.size(), 2U);
    const auto clickCell = [&](std::size_t cell) {
        // The cell is looked up anew for each click, because the first click fills the list with
        // other cells.
        const CElement* shown = static_cast<CBaseList*>(walls->pictures.Get())->Items()[cell];
        Click(shown->ScreenPosition() + Point{shown->width / 2, shown->height / 2});
        Wait(1000);
        Frame();
    };
    // The first click only opens a group, so no tool is armed yet. The second picks a piece from
    // that group.
    clickCell(1);
    EXPECT_NE(Cells(walls), overview) << "the group's pieces are listed";
    EXPECT_EQ(world.housing.tools.Tool(), DesignTool::Idle);
    clickCell(0);
    EXPECT_EQ(world.housing.tools.Tool(), DesignTool::Wall);
}
