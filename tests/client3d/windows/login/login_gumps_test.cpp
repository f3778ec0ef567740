/*
 * Opens the login windows on the fixture's desktop and drives them with typed keys or direct calls
 * to their handlers, then checks focus, labels, visibility and stored settings. Input reaches the
 * windows through shared objects: a test fills LoginData, Settings or AccountSettings first and
 * opens the window afterwards, because what the window shows is built from them. Results are read
 * from the window's own fields or from the same shared objects. Windows are closed before
 * FreeClosedElements runs, so element pointers must not be used after that call. The last test
 * needs no window and checks only the text formatting of shard pings.
 */
#include <gtest/gtest.h>

#include "client3d/ui/buttons.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/login/account_login.h"
#include "client3d/windows/login/creation/char_appearance.h"
#include "client3d/windows/login/creation/profession_choice.h"
#include "client3d/windows/login/shard_selection.h"
#include "data/cliloc.h"
#include "data/language.h"
#include "net/shard_pinger.h"
#include "session/creation/creation.h"
#include "session/desktop/server_config_files.h"
#include "session/login/login_data.h"
#include "settings/account_settings.h"
#include "settings/settings.h"
#include "support/files/sample_folder.h"
#include "support3d/interface_fixture.h"

namespace {

/// Choosing a character writes the settings file, which must not be the shared sample's.
struct OwnFolder {
    SampleFolderCopy folder;
};

// The order of the bases matters: OwnFolder is constructed first, so the copied folder already
// exists when InterfaceFixture receives its path, and it is removed only after the fixture has
// been destroyed.
struct LoginGumps : OwnFolder, InterfaceFixture, testing::Test {
    LoginData lists;
    KretdLoginWindows windows;

    LoginGumps() : InterfaceFixture(folder.Path())
    {
        // Some tests compare against English sentences, such as the one for a wrong password, so
        // the language is fixed here.
        InitLocalization("enu");
        // The first start would play the intro and note in the sample's settings that it has been.
        Settings::Get().clientFirstLaunch = false;
    }

    // Replaces the whole character list: old names are emptied first, so a shorter list leaves no
    // leftovers behind it. Names fill the slots from index 0 upwards, and a slot with an empty
    // name counts as free. The index is not checked, so pass no more names than there are slots.
    void SetCharacters(std::initializer_list<const char*> names)
    {
        auto& slots = LoginData::Get().characters;
        for (auto& slot : slots)
            slot.name.clear();
        std::size_t index = 0;
        for (const char* name : names)
            slots[index++].name = name;
    }
};

} // namespace

TEST_F(LoginGumps, TheFocusStartsInTheAccountEntryUnlessAnAccountIsRemembered)
{
    // An empty account name is the "nothing remembered" case, and it has to be set before the
    // window opens because the starting focus is chosen then.
    Settings::Get().acctId.clear();
    auto* fresh = OpenOnDesktop<CInterfaceAccountLogin>();
    EXPECT_EQ(state.keyboardFocus, fresh->account.Get());
    EXPECT_EQ(fresh->account->GetTextLength(), 0);
    CloseElement(fresh);

    Settings::Get().acctId = "tester";
    auto* remembered = OpenOnDesktop<CInterfaceAccountLogin>();
    EXPECT_EQ(state.keyboardFocus, remembered->password.Get());
    EXPECT_EQ(UniStrToUtf8(remembered->account->GetText()), "tester");
    // The entry is reached as a generic element, so the cast is needed to see the masking flag and
    // the length limit.
    auto* password = dynamic_cast<CTextArea*>(remembered->password.Get());
    ASSERT_NE(password, nullptr);
    EXPECT_NE(password->textFlags & TextFlag::kPassword, 0U);
    EXPECT_EQ(password->maxLength, kLoginEntryLength);
    CloseElement(remembered);
    FreeClosedElements();
}

TEST_F(LoginGumps, EnterInTheAccountEntryMovesToThePasswordAndTabGoesBack)
{
    // With no remembered account the focus starts in the account entry, which is where the typed
    // text and the first key must go.
    Settings::Get().acctId.clear();
    auto* login = OpenOnDesktop<CInterfaceAccountLogin>();
    Type(u"tester");
    // 13 is the carriage return and 9, below, is the tab. A frame runs after each key before the
    // focus is read.
    Key(13);
    Frame();
    EXPECT_EQ(state.keyboardFocus, login->password.Get());
    Key(9);
    Frame();
    EXPECT_EQ(state.keyboardFocus, login->account.Get());
    CloseElement(login);
    FreeClosedElements();
}

TEST_F(LoginGumps, TheSelectionShowsTheCharactersThenNewCharacterButtonsAndHidesThoseBeyondTheSlots)
{
    SetCharacters({"Ada", "Bren"});
    auto* selection = OpenOnDesktop<CInterfaceCharSelection>();
    const int slotCount = GetCharacterSlotCount();
    // After opening, nextButton equals the number of character buttons the layout supplied: six
    // here, seven in the test with its own layout.
    ASSERT_EQ(selection->nextButton, 6);
    EXPECT_EQ(selection->usedSlots, 2);
    for (int n = 0; n < kCharacterSlots; ++n) {
        SCOPED_TRACE(n);
        auto* button = dynamic_cast<CButtonBase*>(selection->slotButtons[static_cast<std::size_t>(n)].Get());
        ASSERT_NE(button, nullptr);
        // Used slots come first and carry their index as the button name, so "Bren" is "1". The
        // others are named "-1", which marks them as creating a character. A used slot must be
        // visible whatever the slot count is, while a new-character button at n shows only if n is
        // below slotCount.
        if (n < 2) {
            EXPECT_EQ(UniStrToUtf8(button->label), n == 0 ? "Ada" : "Bren");
            EXPECT_EQ(UniStrToUtf8(button->name), std::to_string(n));
            EXPECT_TRUE(button->visible);
        } else {
            EXPECT_EQ(button->label, GetClilocString(LoginText::kNewCharacter));
            EXPECT_EQ(UniStrToUtf8(button->name), "-1");
            EXPECT_EQ(button->visible, n < slotCount);
        }
    }
    // Slots count from 0, so with 0 and 1 taken the first free one is 2.
    EXPECT_EQ(selection->FirstFreeSlot(), 2);
    CloseElement(selection);
    FreeClosedElements();
}

TEST_F(LoginGumps, ASeventhSlotButtonIsHiddenAndALongNameIsCutForTheCreationRecord)
{
    // A layout with one button more than the sample's six. The buttons are 32 apart starting at
    // 48, so the seventh sits at 48 + 32 * 6 = 240 and still lies inside the 340 high rectangle:
    // it is hidden because of its number, not its place.
    std::string layout = "#charselection\nrect 0 0 340 340\n";
    for (int n = 0; n < 7; ++n)
        layout += "interfacebutton 10021 40 " + std::to_string(48 + 32 * n) + " 200 26 cool1 cool2 cool3 -\n";
    layout += "#enddef\n";
    Bytes file;
    // The parser is given UTF-16 with the low byte first, so 'r' is stored as 0x72, 0x00.
    for (const char16_t c : Utf8ToUniStr(layout)) {
        file.push_back(static_cast<std::uint8_t>(c & 0xFF));
        file.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    // Must come before the window is opened, which builds its buttons from these definitions.
    ParseInterfaceDefs(file, state.definitions);

    const CreationValues creation;
    const CServerConfigFiles configFiles;
    const std::string longName(60, 'x');
    SetCharacters({"A", "B", "C", "D", longName.c_str()});
    auto* selection = OpenOnDesktop<CInterfaceCharSelection>();
    EXPECT_EQ(selection->nextButton, 7);
    EXPECT_EQ(selection->usedSlots, 5);
    // The layout adds the buttons from the bottom up: the first child is the seventh.
    const CElement* seventh = selection->FirstChild();
    ASSERT_NE(seventh, nullptr);
    EXPECT_EQ(seventh->id, LoginId::kCharacterButton);
    EXPECT_FALSE(seventh->visible);

    // Index 4 is the fifth character, the one with the long name, and Enter chooses it. Of its 60
    // letters the creation record keeps the first 39.
    AccountSettings::Get().defaultChar = 4;
    selection->OnKey(kEnterKey);
    EXPECT_EQ(CreationValues::Get().character.name, std::string(39, 'x'));
    FreeClosedElements();
}

TEST_F(LoginGumps, ANewCharacterWithEverySlotUsedIsRefused)
{
    // Six names fill the six slots, and FirstFreeSlot reports that with -1 rather than an index.
    SetCharacters({"A", "B", "C", "D", "E", "F"});
    auto* selection = OpenOnDesktop<CInterfaceCharSelection>();
    EXPECT_EQ(selection->FirstFreeSlot(), -1);
    CloseElement(selection);
    FreeClosedElements();
}

TEST_F(LoginGumps, ARefusedLoginLeavesOneBoxWithTheServersTextThatLeadsBackToTheAccountScreen)
{
    windows.ShowMainMenu();
    windows.ShowWaiting("Connecting");
    windows.ShowMessage({.number = 3000036, .returnTo = LoginScreen::AccountLogin});
    // Walks the top-level elements from the back and counts the message boxes. ShowWaiting and
    // ShowMessage were called one after the other, so a second box left over from either would
    // make the count 2.
    int boxes = 0;
    CElement* shown = nullptr;
    for (CElement* e = state.topBack; e != nullptr; e = e->PreviousSibling())
        if (e->Is<CInterfaceMessageBox>()) {
            ++boxes;
            shown = e;
        }
    ASSERT_EQ(boxes, 1);
    EXPECT_EQ(state.modalGump, shown);
    const CElement* text = shown->FindDescendantById(BoxId::kMessageText);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(UniStrToUtf8(text->GetText()), "The password is wrong. Please try again.");
    windows.ShowMainMenu();
    EXPECT_NE(FindTopLevelGumpById(nullptr, {LoginId::kAccountLogin}), nullptr);
    FreeClosedElements();
}

TEST_F(LoginGumps, EveryMessageNumberOfTheLoginWindowsIsInTheSampleTables)
{
    // An empty string stands for a number that the tables lack, and the streamed number tells
    // which one failed.
    for (const MessageId number :
         {LoginText::kKeepSettings,      LoginText::kSavingSettings,   LoginText::kEnteringWorld,
          LoginText::kConnecting,        LoginText::kVerifyingAccount, LoginText::kNoLoginServer,
          LoginText::kAllSlotsUsed,      LoginText::kLoggingIn,        LoginText::kPlaying,
          LoginText::kConnectingToShard, LoginText::kConfirmDeletion,  LoginText::kNewCharacter,
          LoginText::kDeleteLabel,       AppearanceText::kGenderTip,   AppearanceText::kHumanTip,
          AppearanceText::kElfTip,       AppearanceText::kNamePreset,  ProfessionText::kChooseProfession,
          ProfessionText::kAdvanced,     ProfessionText::kUnknownCity})
        EXPECT_FALSE(GetClilocString(number, true).empty()) << number;
    // The city names have consecutive numbers, so city n is looked up at kFirstCity + n.
    for (int city = 0; city < ProfessionText::kCities; ++city)
        EXPECT_FALSE(GetClilocString(ProfessionText::kFirstCity + static_cast<MessageId>(city), true).empty()) << city;
}

TEST_F(LoginGumps, AClickHighlightsAShardAndADoubleClickConnectsToIt)
{
    // The ids 7 and 9 differ from the list positions 0 and 1, so storing a position instead of an
    // id would be noticed.
    LoginData::Get().shards = {{.id = 7, .name = "Harbour"}, {.id = 9, .name = "Hills"}};
    auto* window = OpenOnDesktop<CInterfaceShardSelectionGump>();
    auto* rows = dynamic_cast<CBaseList*>(window->list.Get());
    ASSERT_NE(rows, nullptr);
    std::vector<CElement*> shown;
    // The list may hold children other than rows, so only the buttons are collected.
    for (CElement* row = rows->FirstChild(); row != nullptr; row = row->NextSibling())
        if (row->Is<CButtonBase>())
            shown.push_back(row);
    ASSERT_EQ(shown.size(), 2U);
    // A row's name is its displayed position as text. Searching for "1" finds the second row
    // without relying on the order of the children.
    CElement* second = nullptr;
    for (CElement* row : shown)
        if (UniStrToUtf8(row->name) == "1")
            second = row;
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(second->AcceptsEvent(ElementEvent::kLeftDoubleClick));
    // Order() maps a displayed row to its index in LoginData's shards, so the expected id is right
    // whichever way the rows are sorted. It is read before the double click because that closes
    // the window.
    const int shard = window->Order()[1];

    second->OnLeftDoubleClick(2, 2);
    EXPECT_EQ(AccountSettings::Get().lastServerId, LoginData::Get().shards[static_cast<std::size_t>(shard)].id);
    EXPECT_TRUE(window->IsClosed());
    FreeClosedElements();
}

TEST(ShardPingText, ShowsADashUntilThereIsSomethingToTell)
{
    struct Case {
        std::uint32_t sent, received, average;
        const char* ping;
        const char* loss;
    };
    // Both texts stay a dash until an answer has arrived, so 4 sent and 0 received is not shown as
    // a full loss. With 3 of 4 received the loss is 1 / 4 = 25%. Numbers are padded to three
    // places: 12 becomes " 12ms".
    for (const Case& c : {Case{0, 0, 0, "-", "-"}, Case{4, 0, 0, "-", "-"}, Case{4, 4, 12, " 12ms", "  0%"},
                          Case{4, 3, 250, "250ms", " 25%"}}) {
        const ShardPingHost host{.sent = c.sent, .received = c.received, .average = c.average};
        EXPECT_EQ(UniStrToUtf8(FormatShardPing(host)), c.ping);
        EXPECT_EQ(UniStrToUtf8(FormatShardLoss(host)), c.loss);
    }
}
