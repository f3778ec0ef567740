/*
 * Checks that a categorized list shows and hides rows by the header above them. The fixture stores
 * a header definition, then puts the list into a window; AddHeader and AddRow append to the end,
 * so a row belongs to the last header added before it. The test lays the list out, then clicks one
 * header's toggle open and shut again.
 */
#include <gtest/gtest.h>

#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/game/skills/category_header.h"
#include "support3d/interface_fixture.h"

struct CategorizedList : InterfaceFixture, testing::Test {
    CategorizedList()
    {
        state.definitions.Store(u"testheader", {u"rect 0 0 150 20", u"toggle 10061 0 0 210 210 210 211 211 211 0 0",
                                                u"fontcolor 32767", u"textarea 30008 24 1 120 18 0"});
        window->width = window->height = 300;
        window->CreateBuffer();
        window->SetContainer(nullptr);
        list->SetContainer(window);
    }

    CCategoryHeader* AddHeader(std::u16string_view title)
    {
        auto* header = OpenOnDesktop<CCategoryHeader>(title, 0, u"testheader");
        list->AddItem(header, false);
        return header;
    }
    CElement* AddRow()
    {
        auto* row = OpenOnDesktop<CSimpleText>(0, 0, 0, 150, 18, 0x7FFF, 0);
        list->AddItem(row, false);
        return row;
    }

    // Members are built in this order and before the constructor body, so both elements exist when
    // it joins them.
    CInterfaceGump* window = OpenOnDesktop<CInterfaceGump>();
    CVGCategorizedList* list =
        OpenOnDesktop<CVGCategorizedList>(500, 10, 10, 200, 200, 0, u"vscrollbar", u"hscrollbar", nullptr);
};

TEST_F(CategorizedList, HeadersStartCollapsedAndTheirTogglesShowExactlyTheItemsUnderThem)
{
    CCategoryHeader* first = AddHeader(u"Combat");
    CElement* a = AddRow();
    CElement* b = AddRow();
    CCategoryHeader* second = AddHeader(u"Lore");
    CElement* c = AddRow();
    list->Layout();
    Frame();
    EXPECT_EQ(first->FindChildById(CCategoryHeader::kTitleId)->GetText(), u"Combat");
    for (const CElement* row : {a, b, c})
        EXPECT_FALSE(row->visible);
    EXPECT_EQ(second->y, 20) << "collapsed rows take no room";

    Click(first->FindChildById(CCategoryHeader::kToggleId)->ScreenPosition() + Point{5, 5});
    EXPECT_TRUE(first->IsExpanded());
    EXPECT_TRUE(a->visible);
    EXPECT_TRUE(b->visible);
    EXPECT_FALSE(c->visible);
    // The first header is 20 high and its two open rows 18 each, so the second header moves from
    // 20 to 56.
    EXPECT_EQ(second->y, 20 + 2 * 18);
    EXPECT_EQ(first->FindChildById(CCategoryHeader::kToggleId)->GetValue(), 0);

    Click(first->FindChildById(CCategoryHeader::kToggleId)->ScreenPosition() + Point{5, 5});
    EXPECT_FALSE(first->IsExpanded());
    EXPECT_FALSE(a->visible);
    EXPECT_EQ(second->y, 20);
}
