/*
 * Drives the options and help windows with simulated mouse, keyboard and packet input, then checks
 * the settings, reloaded files and sent packets that result. An options test typically opens a
 * page, edits it by window position or button art, and presses Apply or Okay before it reads the
 * settings. The helpers share one weak handle to the open options window, so OpenOptions has to
 * run before At or Push. Where a test loads a file again before comparing, the check covers saving
 * as well as the change in memory.
 */
#include "client2d/ui/controls/list_box.h"
#include "client2d/ui/dialogs/waiting_gump.h"
#include "client2d/ui/gump_input.h"
#include "client2d/windows/desktop/desktop_module.h"
#include "client2d/windows/game/questions/hue_gump.h"
#include "client2d/windows/help/context_help_gump.h"
#include "client2d/windows/options/option_rows.h"
#include "client2d/windows/options/options_gump.h"
#include "client2d/windows/window_kinds.h"
#include "client_support/window_test.h"
#include "data/hues.h"
#include "sample_data/catalog.h"
#include "session/macros/macro_file.h"
#include "session/session_module.h"
#include "settings/chat_settings.h"
#include "settings/filter_lists.h"
#include "settings/settings_in_use.h"
#include "settings/sound_settings.h"
#include "settings/speech_settings.h"
#include "world/objects/target_mode.h"

namespace {

constexpr GumpArtId kApply = 239, kCancel = 243, kDefaults = 246, kOkay = 249;

// A base rather than a member, because bases are built in the order they are listed: the folder
// must exist before TestWindows is given its path, and it outlives TestWindows on the way down.
struct OwnFolder {
    SampleFolderCopy folder;
};

struct PlayerWindows : testing::Test, OwnFolder, TestWindows {
    PlayerWindows() : TestWindows(folder.Path())
    {
        InitLocalization("enu");
        InitHelp();
        EnterAt({1060, 1060, 0});
        SettingsInUse::Get().shardName = "Isle";
    }

    void OpenOptions(int page)
    {
        options = static_cast<OptionsGump*>(OpenGumpByArt(0, kOptionsGumpArt));
        options->SelectPage(page);
    }

    // Worked out from the window's place at the time of the call, so a point taken before a move
    // is stale after it.
    Point At(int x, int y) const { return options->LocalToScreen({x, y}); }
    void Push(GumpArtId button) { Click(ChildWithArt(*options, button)); }

    /// Pulls the picker's list down to that row.
    void Pick(const CGump& picker, int row)
    {
        // The press brings up the list, so the list is looked up after it, and the button stays
        // down until the pointer is over the wanted row.
        Press(Middle(picker));
        const Rect list = FindGump<ListBoxControl>()->ScreenRect();
        // Row 0 is hit 12 below the list's top, and row 2 a further two row heights down.
        const Point at{list.Center().x, list.top + 12 + row * ListBoxControl::kRowHeight};
        MoveMouse(at);
        Screenshot("options_picker");
        Release(at);
    }

    void DismissMessage(std::u16string_view text)
    {
        // A failed ASSERT leaves this helper but not the calling test, which carries on with its
        // next step.
        CWaitingGump* message = FindGump<CWaitingGump>();
        ASSERT_TRUE(message && message->Message().starts_with(text));
        message->Dismiss();
    }

    // Members are built after the bases but before the constructor body, so both modules exist
    // when EnterAt runs.
    SessionModule session;
    DesktopModule desktop;
    WeakHandle<OptionsGump> options;
};

TEST_F(PlayerWindows, EveryPageIsOneTabAwayAndEveryRowNamesAnOption)
{
    const OptionsScript script = LoadOptionsScript("options");
    // Two strings for each row on top of 2 + 36 = 38 others, so ten rows would need 58. A row
    // added without its strings fails here.
    EXPECT_EQ(LoadStringTable("options")->GetCount(), 2 + 4 * 9 + 2 * static_cast<int>(script.rows.size()));
    OpenOptions(2);
    for (const int page : {0, 1, 3, 4, 5, 6, 7, 8, 9}) {
        // Tabs 0 to 4 run down the left edge and 5 to 9 down the right, 66 apart: page 7 is on the
        // right at 70 + 66 * 2 = 202.
        Click(At(page < 5 ? 30 : options->Width() - 30, 70 + 66 * (page % 5)));
        EXPECT_EQ(options->shownPage, page == 4 || page == 9 ? page : 0);
        Screenshot(Format("options_%d", page));
        Wheel(At(300, 80), -20);
        Screenshot(Format("options_%d_end", page));
    }
}

TEST_F(PlayerWindows, AColourRowTakesItsColourFromTheHuePicker)
{
    OpenOptions(3);
    Click(At(75, 110));
    CGump* picker = FindGump<CHueGump>();
    ASSERT_NE(picker, nullptr);
    Click(picker->Children()[1]->LocalToScreen({2, 2}));
    Click(ChildWithArt(*picker, kOkayButtonArts.up));
    Push(kApply);
    // The setting holds the first colour of hue 202, not the hue's number.
    EXPECT_EQ(ChatSettings::Get().chatColorSelfName, GetHue(202).colours[0]);
}

TEST_F(PlayerWindows, RowsCountOnlyOnceTheyAreApplied)
{
    OpenOptions(0);
    // The first row starts at 104, so the click at 110 lands in it and the slider begins one row
    // height further down.
    const int sliderTop = 104 + GetOptionRowHeight(LoadOptionsScript("options").rows[0]);
    Click(At(75, 110));
    // The drag ends far to the left of where it began, which takes the volume to 0.
    Drag(At(150, sliderTop + 5), At(0, 300));
    EXPECT_TRUE(SoundSettings::Get().sound);
    Push(kApply);
    EXPECT_FALSE(SoundSettings::Get().sound);
    EXPECT_EQ(SoundSettings::Get().soundVol, 0);

    // Defaults alters the rows and Cancel drops that change: the window is gone, so the handle is
    // empty, and the sound stays off.
    Push(kDefaults);
    Push(kCancel);
    EXPECT_FALSE(options || SoundSettings::Get().sound);

    OpenOptions(0);
    Wheel(At(300, 200), -20);
    Click(At(75, 110));
    Push(kApply);
    DismissMessage(u"Some of your changes");

    const Point place = options->Position() + Point{9, 7};
    options->MoveTo(place);
    SaveDesktopFile();
    CloseTransientGumps();
    LoadDesktopFile();
    EXPECT_EQ(FindGump<OptionsGump>()->Position(), place);
}

TEST_F(PlayerWindows, MacroIsRecordedAndSaved)
{
    OpenOptions(MacroPage::kPage);
    Click(ChildWithArt(*options, 2443));
    RouteKeyDown(static_cast<int>(Key::F10), GetScanCodeOfKey(Key::F10));
    Click(At(268, 196));
    // Looks the rows up afresh on each call, so it also finds a row that appears after an earlier
    // pick. Column 0 holds the action and column 1 its argument.
    const auto field = [this](int row, int column) -> CGump& {
        return *ShownChildren<CMacroCmdGump>(*options).at(row)->Children().at(column);
    };
    Pick(field(0, 0), 4);
    Pick(field(0, 1), 2);
    Pick(field(1, 0), 0);
    Click(field(1, 1));
    Type(u"Hail");
    Screenshot("options_macro");
    Push(kOkay);

    // Reads the macros back, so that the comparison is with what Okay saved.
    LoadMacros();
    const Macro expected{Key::F10, {.ctrl = true}, {{MacroActionType::Walk, 2}, {MacroActionType::Say, 0, u"Hail"}}};
    EXPECT_TRUE(session.macros.list == std::vector{expected});
}

TEST_F(PlayerWindows, PasswordGuardsTheFilterAndItsWords)
{
    SpeechSettings::Get().filterPwOn = true;
    SpeechSettings::Get().filterPassword = "key";
    SetObsceneWords({u"darn"});
    OpenOptions(FilterPage::kPage);
    // While no password has been typed, each of these three places must answer with the message
    // and change nothing.
    for (const Point guarded : {At(138, 120), At(150, 170), Middle(ChildWithArt(*options, kDefaults))}) {
        Click(guarded);
        DismissMessage(u"Password incorrect!");
    }

    Click(ChildWithArt(*options, 2440));
    Type(u"key");
    Click(At(150, 170));
    Click(At(150, 168));
    Type(u"heck");
    Screenshot("options_words");
    // One text is typed before confirming, so the two entries differ and the old password must
    // survive Okay.
    Push(2472);
    Type(u"new");
    Push(2450);
    DismissMessage(u"Passwords did not match!");
    Screenshot("options_password");
    Push(kOkay);
    EXPECT_TRUE(SpeechSettings::Get().obscenityFilter);
    EXPECT_EQ(SpeechSettings::Get().filterPassword, "key");
    EXPECT_TRUE(data.obsceneWords.words == (std::vector<CUnicodeString>{u"darn", u"heck"}));
}

TEST_F(PlayerWindows, FullIgnoreListKeepsItsLastPlayerAndDeleteMakesRoom)
{
    std::vector<IgnoredPlayer> players;
    for (Serial serial = 1; serial <= kMaxIgnoredPlayers; ++serial)
        players.push_back({Format("Pest %u", serial), serial});
    SetIgnoredPlayers(players);
    OpenOptions(FilterPage::kPage);
    Push(kApply);
    EXPECT_EQ(IgnoreList::Get().players, players);

    // Selects the first entry of the full list, the one that Delete then removes.
    Click(At(320, 150));
    PressKey(kGumpKeyDelete);
    Push(kApply);
    players.erase(players.begin());
    LoadIgnoreLists();
    EXPECT_EQ(IgnoreList::Get().players, players);
    Screenshot("options_ignored");
}

TEST_F(PlayerWindows, ADoubleClickedIgnoreEntryAsksForAPlayerAndTakesOnlyAMobile)
{
    OpenOptions(FilterPage::kPage);
    const Point entry = At(320, 150);
    DoubleClick(entry);
    EXPECT_EQ(textUi.LastMessage(), "Select a player.");
    PickTarget(AddItem(0x40000001, SampleArt::kApple, {1060, 1060, 0}));
    EXPECT_EQ(textUi.LastMessage(), "Not a mobile.");
    EXPECT_FALSE(IsTargetMode());

    DoubleClick(entry);
    CMobile& mobile = AddMobile(7, {1060, 1060, 0});
    // Empties the record of sent packets, so that the next call returns just what picking the
    // mobile sends.
    TakeSentPackets();
    PickTarget(mobile);
    // One byte of packet id, the length 7 as two bytes, then the mobile's serial in four: 1 + 2 +
    // 4 = 7.
    EXPECT_EQ(TakeSentPackets(), std::vector<Bytes>{Hex("98 0007 00000007")});
    Push(kApply);
    ASSERT_EQ(IgnoreList::Get().players.size(), 1U);
    EXPECT_EQ(IgnoreList::Get().players[0].serial, 7U);
}

TEST_F(PlayerWindows, HelpIsBrowsedAndSearched)
{
    OpenHelpLink(u"?Topic2");
    EXPECT_EQ(FindGump<CContextHelpGump>(), nullptr);
    OpenContextHelp();
    CContextHelpGump& help = *FindGump<CContextHelpGump>();
    const std::vector<CTextButtonGump*> buttons = ShownChildren<CTextButtonGump>(help);
    EXPECT_TRUE(help.HelpText().starts_with(u"<U>MOVING"));
    Screenshot("help_topic");
    Click(*buttons.at(1));
    Screenshot("help_index");

    Click(*buttons.at(3));
    Type(u"hotkey");
    Screenshot("help_search");
    PressKey(kGumpKeyEnter);
    // The title Macros does not contain the word typed, so the match does not come from the title.
    EXPECT_TRUE(help.HelpText() == u"<A HREF=\"?7\">Macros</A><BR>");
    Click(help.LocalToScreen({45, 58}));
    EXPECT_TRUE(help.HelpText().starts_with(u"<U>MACROS"));

    ReceivePacket(BeginExtendedPacket(ExtendedCommand::Help).U8(3).U8(9));
    ReceivePacket(BeginExtendedPacket(ExtendedCommand::Help).U8(5).U8(1));
    // The window is looked up again afterwards, since the reference would dangle if the right
    // click closed it.
    RightClick(help);
    EXPECT_EQ(FindGump<CContextHelpGump>()->Position(), (Point{240, 180}));
}

} // namespace
