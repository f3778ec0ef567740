/*
 * Drives a combo box with three entries through choosing, opening, closing and clipping. The
 * fixture adopts the box into a window and adds entries that were first made on the desktop. The
 * tests call the box directly and read back whether an entry sits in the face or in the drop-down
 * list. The callback can only count its calls in a variable shared by the tests, so the fixture
 * resets that count for each of them.
 */
#include <gtest/gtest.h>

#include "client3d/windows/interface_gump.h"
#include "client3d/windows/options/combo_box.h"
#include "support3d/interface_fixture.h"

namespace {

int choices = 0;
void CountChoice(CElement* /*box*/)
{
    ++choices;
}

struct ComboBoxes : InterfaceFixture, testing::Test {
    ComboBoxes()
    {
        choices = 0;
        window = CreateInterfaceGump(u"loginmenu", 0, 0);
        auto boxMade = std::make_unique<CComboBox>(7, 10, 10, 96, u"comboface", u"combodropdown", CountChoice);
        // The raw pointer is taken before the move, which leaves boxMade empty.
        box = boxMade.get();
        CElement::Adopt(window, std::move(boxMade));
        for (int n = 0; n < 3; ++n) {
            auto* entry = OpenOnDesktop<CElement>();
            entry->width = 100;
            entry->height = 18;
            entry->SetNameA(std::to_string(n));
            entries.push_back(entry);
            box->AddItem(entry);
        }
        Frame();
        // Zeroed a second time so that a callback made while the box was filled or drawn does not
        // count in a test.
        choices = 0;
    }

    CElement* window = nullptr;
    CComboBox* box = nullptr;
    std::vector<CElement*> entries;
};

} // namespace

TEST_F(ComboBoxes, TheChosenEntryMovesIntoTheFaceAndBackToItsPlaceWhenTheListOpens)
{
    ASSERT_NE(box->DropDownList(), nullptr);
    ASSERT_NE(box->toggle.Get(), nullptr);
    box->SetValue(1);
    EXPECT_EQ(choices, 1);
    EXPECT_EQ(box->ShownEntry(), entries[1]);
    EXPECT_EQ(entries[1]->Parent(), box);
    // One entry is in the face and two are left in the list; the box adds them up to 3, so
    // ItemAt(2) still finds the last entry.
    EXPECT_EQ(box->DropDownList()->GetItemCount(), 2) << "out of the list while the box is closed";
    EXPECT_EQ(box->GetItemCount(), 3) << "yet still counted";
    EXPECT_EQ(box->GetValue(), 1);
    EXPECT_EQ(box->ItemAt(2), entries[2]);

    box->Open();
    EXPECT_TRUE(box->IsOpen());
    EXPECT_EQ(box->ShownEntry(), nullptr);
    EXPECT_EQ(box->DropDownList()->ItemAt(1), entries[1]) << "back at its old place";
    EXPECT_EQ(box->DropDownList()->GetValue(), 1);
    Frame();
    EXPECT_TRUE(box->dropDown->visible) << "shown while the box is drawn open";

    // A choice in the list closes the box, calls back once and shows the entry.
    for (const std::u16string_view closing : {u"closed", u"closeextension"}) {
        // Taken before Open, so that opening, choosing and closing together may add just one call.
        // In the second round entry 2 starts in the face, and Open has to put it back before
        // SetValue(2) can choose it.
        const int before = choices;
        box->Open();
        box->DropDownList()->SetValue(2);
        box->Notify(box->DropDownList(), CElementValue::FromText(closing), nullptr);
        EXPECT_EQ(choices, before + 1) << std::string(closing.begin(), closing.end());
        EXPECT_FALSE(box->IsOpen());
        EXPECT_EQ(box->ShownEntry(), entries[2]);
    }
}

TEST_F(ComboBoxes, AComboBoxDrawnPartlyOutsideItsClipClosesItsDropDown)
{
    box->Open();
    // The clip ends five pixels to the right of the box's left edge, so the rest of the box falls
    // outside it.
    box->Draw(Rect{0, 0, box->ScreenPosition().x + 5, 480});
    EXPECT_FALSE(box->IsOpen());
}

TEST_F(ComboBoxes, TheDropDownStaysDirectlyInFrontOfItsOwnWindow)
{
    CElement* other = CreateInterfaceGump(u"loginmenu", 0, 0);
    box->Open();
    Frame();
    // Siblings run from front to back: the next sibling of the drop-down is what lies directly
    // beneath it.
    EXPECT_EQ(box->dropDown->NextSibling(), window) << "above its window";
    EXPECT_EQ(Interface().topFront, other) << "and below a window brought in front of it";

    window->BringToFront();
    Frame();
    EXPECT_EQ(Interface().topFront, box->dropDown.Get());
    EXPECT_EQ(box->dropDown->NextSibling(), window);
}

TEST_F(ComboBoxes, AComboBoxFromADefinitionIsFilledByItsIdAsAListIs)
{
    constexpr int kFilledId = 4242;
    CElement* filled = nullptr;
    state.registry.listFillers[kFilledId] = [&filled](CElement* list, Serial) { filled = list; };
    state.definitions.Store(u"withcombo", {u"rect 0 0 200 100", u"combobox 4242 10 10 96 comboface combodropdown"});
    CElement* gump = CreateInterfaceGump(u"withcombo", 0, 0);
    ASSERT_NE(gump, nullptr);
    EXPECT_NE(filled, nullptr);
    EXPECT_EQ(filled, gump->FindChildById(kFilledId));
    // The filler holds a reference to the local variable filled, so it must leave the registry
    // before the test returns.
    state.registry.listFillers.erase(kFilledId);
    CloseElement(gump);
}
