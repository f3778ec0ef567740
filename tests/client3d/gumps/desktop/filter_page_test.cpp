/*
 * Checks the options page for speech filters: its password, the list of ignored players and the
 * dialog of filtered words. Each test changes the settings, operates controls by sending their
 * parent a submitted value, and then reads the settings or the rebuilt controls. The page is built
 * on a private copy of the sample folder.
 */
#include <gtest/gtest.h>

#include "client3d/gumps/desktop/filter_page.h"
#include "client3d/gumps/message_boxes.h"
#include "client3d/ui/lists.h"
#include "data/language.h"
#include "data/obscenities.h"
#include "settings/filter_lists.h"
#include "settings/speech_settings.h"
#include "support/sample_folder.h"
#include "support/screenshot.h"
#include "support3d/interface_fixture.h"

namespace {

// Listed as the first base of the fixture, so the copied folder exists before the interface
// fixture is constructed with its path; as a member it would come too late.
struct OwnFolder {
    SampleFolderCopy folder;
};

struct FilterPage : OwnFolder, InterfaceFixture, testing::Test {
    FilterPage() : InterfaceFixture(folder.Path())
    {
        InitLocalization("enu");
        page = new CInterfaceFilterPage();
        page->SetContainer(nullptr);
        Frame();
    }

    // Acts as a control that was operated: the value goes to the element's parent, not through the
    // mouse, and a frame is drawn so that the interface catches up. For a check box, 1 means on
    // and 0 off. A missing element ends only this helper, not the calling test.
    void Press(CElement* parent, int button, int value = 1)
    {
        CElement* element = parent->FindDescendantById(button);
        ASSERT_NE(element, nullptr);
        CElementValue pressed = CElementValue::Range(0, value, 1);
        pressed.kind = CElementValue::kSubmitted;
        element->Parent()->Notify(element, pressed, nullptr);
        Frame();
    }

    // Protection is switched on even for an empty password, which then has to let every change
    // through.
    void Protect(std::string password)
    {
        SpeechSettings::Get().filterPwOn = true;
        SpeechSettings::Get().filterPassword = std::move(password);
    }

    bool WrongPasswordShown() const
    {
        // The cast gives null when there is no front gump or it is of another kind, and both count
        // as no message.
        const auto* box = dynamic_cast<const CInterfaceMessageBox*>(state.topFront);
        return box != nullptr && box->textElement && !box->textElement->GetText().empty();
    }

    CInterfaceFilterPage* page = nullptr;
};

} // namespace

TEST_F(FilterPage, AWrongPasswordRefusesTheChangeAndWithoutAStoredOneEverythingIsAllowed)
{
    SpeechSettings::Get().obscenityFilter = true;
    Protect("");
    page->FindDescendantById(FilterId::kPassword)->SetDisplayText(u"anything");
    Press(page, FilterId::kFilterOn, 0);
    EXPECT_FALSE(SpeechSettings::Get().obscenityFilter);

    Protect("Secret");
    // Differs from the stored password only in the case of one letter, which is enough to be
    // refused.
    page->FindDescendantById(FilterId::kPassword)->SetDisplayText(u"secret");
    Press(page, FilterId::kFilterOn, 1);
    EXPECT_FALSE(SpeechSettings::Get().obscenityFilter);
    EXPECT_TRUE(WrongPasswordShown());
    // The box was just set to 1, so a refusal must also put it back to match the setting.
    EXPECT_EQ(page->FindDescendantById(FilterId::kFilterOn)->GetValue(), 0);

    page->FindDescendantById(FilterId::kPassword)->SetDisplayText(u"Secret");
    Press(page, FilterId::kFilterOn, 1);
    EXPECT_TRUE(SpeechSettings::Get().obscenityFilter);
}

TEST_F(FilterPage, RemovingAPlayerInTheMiddleMovesTheLastIntoItsPlace)
{
    SetIgnoredPlayers({{"Ann", 1}, {"Bo", 2}, {"Cy", 3}});
    // The page was built with the earlier list, so it has to be refreshed before the three lines
    // exist.
    page->Refresh();
    auto* list = static_cast<CBaseList*>(page->FindDescendantById(FilterId::kPlayers));
    ASSERT_EQ(list->Items().size(), 3U);
    // Removes index 1 of Ann, Bo and Cy; the last entry fills the gap, leaving Ann and Cy.
    Press(list->ItemAt(1), FilterId::kRemovePlayer);
    ASSERT_EQ(IgnoreList::Get().players.size(), 2U);
    EXPECT_EQ(IgnoreList::Get().players[1].name, "Cy");
    // The list is looked up again, since removing a player may rebuild the page's controls and
    // leave the old pointer stale.
    EXPECT_EQ(static_cast<CBaseList*>(page->FindDescendantById(FilterId::kPlayers))->Items().size(), 2U);
}

TEST_F(FilterPage, TheWordListGrowsOnlyAfterAWordAndKeepsWordsCutTo29)
{
    Press(page, FilterId::kEditWords);
    auto* dialog = dynamic_cast<CProfanityFilterDialog*>(state.topFront);
    ASSERT_NE(dialog, nullptr);
    auto* words = static_cast<CBaseList*>(dialog->FindChildById(FilterId::kWords));
    const std::size_t lines = words->Items().size();
    auto* last = static_cast<CProfanityLine*>(words->Items().back());
    // The last line is still empty, and submitting it must not add another.
    Press(last, FilterId::kWordEntry);
    EXPECT_EQ(words->Items().size(), lines);

    // The text has 36 characters, 26 letters and 10 digits, and is cut to the limit of 29.
    last->FindChildById(FilterId::kWordEntry)->SetDisplayText(u"abcdefghijklmnopqrstuvwxyz0123456789");
    Press(last, FilterId::kWordEntry);
    EXPECT_EQ(words->Items().size(), lines + 1);
    // The words are read from the settings only after the dialog is confirmed.
    Press(dialog, ElementId::kOk);
    ASSERT_FALSE(ObsceneWords::Get().words.empty());
    EXPECT_EQ(ObsceneWords::Get().words.back().size(), kMaxFilterEntryLength);
}

TEST_F(FilterPage, ThePageIsDrawnWithTheIgnoredPlayers)
{
    SetIgnoredPlayers({{"Ann", 1}});
    page->Refresh();
    Frame();
    PixelBuffer picture({page->width, page->height});
    page->BlitTreeInto(picture.View(), {0, 0});
    SaveScreenshot("filter-page-3d", picture.View());
    const CElement* line = static_cast<CBaseList*>(page->FindDescendantById(FilterId::kPlayers))->Items().front();
    const CElement* remove = line->FindChildById(FilterId::kRemovePlayer);
    // The page is drawn at (0, 0) of the picture, so the difference of the screen positions gives
    // the button's place in it. The point lies halfway across and two rows down, where a drawn
    // button leaves a pixel that is not zero.
    const Point at = remove->ScreenPosition() - page->ScreenPosition() + Point{remove->width / 2, 2};
    EXPECT_NE(picture.View().Get(at), 0);
}
