/*
 * Tests the options page for speech filters: the password that guards its settings, the ignored
 * players and the list of filtered words. The fixture works on its own copy of the sample folder
 * and puts the page on the desktop. A test fills the settings, hands a button's value to the
 * button's parent as a press would, and then compares the settings, the elements and the packets
 * sent. The settings and lists are reached through global Get() calls, so a test sets the ones it
 * compares before it presses anything.
 */
#include <gtest/gtest.h>

#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/login/message_boxes.h"
#include "client3d/windows/options/filter_page.h"
#include "data/language.h"
#include "data/obscenities.h"
#include "settings/config_file.h"
#include "settings/config_key.h"
#include "settings/filter_lists.h"
#include "settings/speech_settings.h"
#include "support/files/sample_folder.h"
#include "support/pixels/screenshot.h"
#include "support/sent_packets.h"
#include "support3d/interface_fixture.h"
#include "world/objects/mobile.h"
#include "world/objects/world_objects.h"

namespace {

// A base class of its own, because bases are built in the order they are listed: the folder has to
// exist before InterfaceFixture is given its path, and it is removed only after the interface is
// gone.
struct OwnFolder {
    SampleFolderCopy folder;
};

struct FilterPage : OwnFolder, InterfaceFixture, testing::Test {
    FilterPage() : InterfaceFixture(folder.Path())
    {
        InitLocalization("enu");
        auto pageMade = std::make_unique<CInterfaceFilterPage>();
        page = pageMade.get();
        CElement::Adopt(nullptr, std::move(pageMade));
        Frame();
    }

    // Looks for the button at any depth below parent, but notifies the button's own parent, which
    // may be a row further down. A value of 0 stands for a check box being switched off. A failed
    // ASSERT leaves only this helper, not the test that called it.
    void Press(CElement* parent, int button, int value = 1)
    {
        CElement* element = parent->FindDescendantById(button);
        ASSERT_NE(element, nullptr);
        CElementValue pressed = CElementValue::Range(0, value, 1);
        pressed.kind = CElementValue::kSubmitted;
        element->Parent()->Notify(element, pressed, nullptr);
        Frame();
    }

    void Protect(std::string password)
    {
        SpeechSettings::Get().filterPwOn = true;
        SpeechSettings::Get().filterPassword = std::move(password);
    }

    // True for any message box in front that has some text; the wording itself is not compared.
    bool WrongPasswordShown() const
    {
        const auto* box = dynamic_cast<const CInterfaceMessageBox*>(state.topFront);
        return box != nullptr && box->textElement && !box->textElement->GetText().empty();
    }

    CInterfaceFilterPage* page = nullptr;
};

} // namespace

TEST_F(FilterPage, AWrongPasswordRefusesTheChangeAndWithoutAStoredOneEverythingIsAllowed)
{
    SpeechSettings::Get().obscenityFilter = true;
    // Protection is on but the stored password is empty, so whatever is typed passes and the
    // filter can be switched off.
    Protect("");
    page->FindDescendantById(FilterId::kPassword)->SetDisplayText(u"anything");
    Press(page, FilterId::kFilterOn, 0);
    EXPECT_FALSE(SpeechSettings::Get().obscenityFilter);

    Protect("Secret");
    // Differs from the stored password only in its capital letter, which is enough to be refused.
    page->FindDescendantById(FilterId::kPassword)->SetDisplayText(u"secret");
    Press(page, FilterId::kFilterOn, 1);
    EXPECT_FALSE(SpeechSettings::Get().obscenityFilter);
    EXPECT_TRUE(WrongPasswordShown());
    // The refused press asked for 1; the check box has to show 0 again, the setting that still
    // holds.
    EXPECT_EQ(page->FindDescendantById(FilterId::kFilterOn)->GetValue(), 0);

    page->FindDescendantById(FilterId::kPassword)->SetDisplayText(u"Secret");
    Press(page, FilterId::kFilterOn, 1);
    EXPECT_TRUE(SpeechSettings::Get().obscenityFilter);
}

TEST_F(FilterPage, ANewPasswordIsTypedHiddenInNameCharactersAndStoredAsTheSettingsKeepPasswords)
{
    Press(page, FilterId::kChangePassword);
    auto* box = dynamic_cast<CInterfaceTextEntryBox*>(state.topFront);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->id, FilterId::kNewPasswordBox);
    const auto* field = dynamic_cast<const CTextElement*>(box->entry.Get());
    ASSERT_NE(field, nullptr);
    // The mask drops other flags the field may have, and the comparison needs both of these to be
    // set.
    EXPECT_EQ(field->textFlags & (TextFlag::kPassword | TextFlag::kNameOnly),
              TextFlag::kPassword | TextFlag::kNameOnly);
    EXPECT_EQ(state.keyboardFocus, field) << "the password is typed at once";

    box->entry->SetDisplayText(u"Opal");
    Press(box, ElementId::kOk);
    EXPECT_EQ(SpeechSettings::Get().filterPassword, "Opal");
    const std::optional<std::string> stored = ReadConfigValue(ConfigKey::FilterPassword);
    ASSERT_TRUE(stored.has_value());
    // The file must not hold the plain text, yet decoding what it holds has to give the typed
    // password back.
    EXPECT_NE(*stored, "Opal");
    EXPECT_EQ(DecodeStoredPassword(*stored), "Opal");
}

TEST_F(FilterPage, RemovingAPlayerInTheMiddleMovesTheLastIntoItsPlace)
{
    SetIgnoredPlayers({{"Ann", 1}, {"Bo", 2}, {"Cy", 3}});
    page->Refresh();
    auto* list = static_cast<CBaseList*>(page->FindDescendantById(FilterId::kPlayers));
    ASSERT_EQ(list->Items().size(), 3U);
    // Removes index 1 of Ann, Bo, Cy. Two players stay, and Cy goes from index 2 to index 1.
    Press(list->ItemAt(1), FilterId::kRemovePlayer);
    ASSERT_EQ(IgnoreList::Get().players.size(), 2U);
    EXPECT_EQ(IgnoreList::Get().players[1].name, "Cy");
    // The list is looked up again, so the check does not rely on the earlier element surviving the
    // removal.
    EXPECT_EQ(static_cast<CBaseList*>(page->FindDescendantById(FilterId::kPlayers))->Items().size(), 2U);
}

TEST_F(FilterPage, ATargetedMobileIsIgnoredAndAskedForByNameWhichItsLineShowsWhenItComes)
{
    SetIgnoredPlayers({});
    // Drops what was sent so far, so that the request is the only packet counted below.
    TakeSentPackets();
    CMobile& stranger = CreateMobile(0x00001234, 400);
    AddIgnoredPlayerByTarget(stranger);
    ASSERT_EQ(IgnoreList::Get().players.size(), 1U);
    const auto sent = TakeSentPackets();
    ASSERT_EQ(sent.size(), 1U);
    // One byte of command, two of length and four of serial, the high byte first: 1 + 2 + 4 = 7,
    // which is the length given.
    EXPECT_EQ(sent[0], (Bytes{0x98, 0x00, 0x07, 0x00, 0x00, 0x12, 0x34}));

    // The answer names the player, and the elements bound to him are refreshed.
    IgnoreList::Get().players[0].name = "Bram";
    CElement* line = FindBoundElement(nullptr, {0x00001234});
    ASSERT_NE(line, nullptr);
    line->Refresh();
    EXPECT_EQ(line->FindChildById(FilterId::kPlayerName)->GetText(), u"Bram");

    // The list is full at twenty.
    std::vector<IgnoredPlayer> full(kMaxIgnoredPlayers, IgnoredPlayer{"x", 7});
    SetIgnoredPlayers(full);
    AddIgnoredPlayerByTarget(stranger);
    EXPECT_EQ(IgnoreList::Get().players.size(), kMaxIgnoredPlayers);
    EXPECT_TRUE(TakeSentPackets().empty());
}

TEST_F(FilterPage, TheWordListGrowsOnlyAfterAWordAndKeepsWordsCutTo29)
{
    Press(page, FilterId::kEditWords);
    auto* dialog = dynamic_cast<CProfanityFilterDialog*>(state.topFront);
    ASSERT_NE(dialog, nullptr);
    auto* words = static_cast<CBaseList*>(dialog->FindChildById(FilterId::kWords));
    const std::size_t lines = words->Items().size();
    auto* last = static_cast<CProfanityLine*>(words->Items().back());
    // The last line is still empty here, so submitting it adds no further line.
    Press(last, FilterId::kWordEntry);
    EXPECT_EQ(words->Items().size(), lines);

    // These are 36 characters, more than a word may keep, so the cut shows in the stored size. The
    // new empty line that follows is not stored, as the last stored word is this one.
    last->FindChildById(FilterId::kWordEntry)->SetDisplayText(u"abcdefghijklmnopqrstuvwxyz0123456789");
    Press(last, FilterId::kWordEntry);
    EXPECT_EQ(words->Items().size(), lines + 1);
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
    // Subtracting the page's position turns screen coordinates into those of the picture. The
    // point lies halfway across the button and two pixels below its top, where a drawn button
    // leaves a pixel that is not 0.
    const Point at = remove->ScreenPosition() - page->ScreenPosition() + Point{remove->width / 2, 2};
    EXPECT_NE(picture.View().Get(at), 0);
}
