// The way from the splash into the town and out again, and what can go wrong on it.
#include <chrono>

#include <gtest/gtest.h>

#include "audio/music/music.h"
#include "client2d/ui/controls/choice_list.h"
#include "client2d/ui/controls/input_control.h"
#include "client2d/ui/dialogs/waiting_gump.h"
#include "client2d/windows/intro/video_gump.h"
#include "client2d/windows/login/character_list_gump.h"
#include "client2d/windows/login/character_questions.h"
#include "client2d/windows/login/credits_roll.h"
#include "client2d/windows/login/main_menu_gump.h"
#include "client2d/windows/login/server_list_gump.h"
#include "client2d/windows/login/yes_no_gumps.h"
#include "client_support/played_client.h"
#include "client_support/window_test.h"
#include "data/journal.h"
#include "data/strings.h"
#include "net/session_state.h"
#include "net/shard_pinger.h"
#include "platform/media/mixer.h"
#include "seam/macro_ui.h"
#include "session/login/logout.h"
#include "session/login/shard_switching.h"
#include "session/startup/system_survey.h"
#include "settings/account_settings.h"
#include "settings/config_file.h"
#include "settings/server_settings.h"
#include "settings/settings_in_use.h"

namespace {

// Buttons have no names to search by, so the tests find them by the number of their picture.
constexpr GumpArtId kBackArrow = 5537;
constexpr GumpArtId kOkay = 2074;

// Unlike a fixture that logs in beforehand, this one leaves the start to each test, so settings,
// handlers and characters can be prepared first. Submit goes as far as sending the password,
// ReachCharacterList two windows further, and LogIn all the way into the world.
struct Login : testing::Test, PlayedClient {
    // Starts the client anew each time, so windows from an earlier attempt do not carry over. Only
    // the password is typed, since the account name is already filled in and the focus is in the
    // password field.
    void Submit(std::u16string_view password)
    {
        StartAtLogin();
        Type(password);
        PressKey(Key::Enter);
    }

    // Enter in the shard list takes the preselected shard. The returned window is the list of
    // characters.
    CLoginGump& ReachCharacterList()
    {
        Submit(u"kestral");
        WaitFor<CServerListGump>();
        PressKey(Key::Enter);
        return WaitFor<CLoginGump>();
    }

    /// Waits for a message with a button, and presses that.
    std::string DismissMessage(std::string_view screenshot = "login_message")
    {
        // The same window type also serves for plain waiting, where it has no button. Searching by
        // type alone could find that one and miss the message that follows it.
        const auto find = [] {
            return FindGumpIf<CWaitingGump>([](const CWaitingGump& it) { return it.HasButton(); });
        };
        // Returning a text instead of failing here lets the caller's comparison show which message
        // was expected.
        if (!WaitUntil(find))
            return "no message";
        // The text is copied before Enter closes the window that owns it.
        std::string message = UniStrToAscii(find()->Message());
        Screenshot(screenshot);
        PressKey(Key::Enter);
        return message;
    }

    // Sends a list of the test's own making over the open link, in place of the one the server
    // sent. It needs a client that is already at the character list and takes at most five slots.
    void SendCharacterList(std::initializer_list<CharacterSlot> slots)
    {
        ByteWriter list = BeginPacket(PacketId::CharacterList).U8(slots.size());
        for (const CharacterSlot& slot : slots)
            list.FixedText(slot.name, 30).FixedText(slot.password, 30);
        // The packet has room for five slots of 60 bytes, 30 for the name and 30 for the password.
        // With one slot given, 4 * 60 = 240 zero bytes fill the rest.
        server.NewestLink().Send(list.Zeros(60 * (5 - slots.size())).U8(0).U32(0));
        Wait(200);
    }
};

TEST_F(Login, ThePasswordAndThreeEntersLeadIntoTheTownAndClosingTheWindowLeavesIt)
{
    Start();
    Wait(100);
    Screenshot("login_splash");
    EXPECT_EQ(GumpManager::Get().screenSize, GumpManager::kLoginScreen);
    // The splash ends by the clock, which is set forward instead of waiting.
    clock.Advance(5000);
    WaitFor<CMainMenuGump>();
    Type(u"kestral");
    Screenshot("login_account");
    PressKey(Key::Enter);
    WaitFor<CServerListGump>();
    Screenshot("login_shards");
    PressKey(Key::Enter);
    WaitFor<CLoginGump>();
    Screenshot("login_characters");
    PressKey(Key::Enter);
    ASSERT_TRUE(WaitUntil(IsInWorld));

    // Nothing of the login may remain in the world: no account window, no modal window and no
    // keyboard focus.
    EXPECT_EQ(FindGump<CMainMenuGump>(), nullptr);
    EXPECT_EQ(GetModalGump(), nullptr);
    EXPECT_FALSE(GumpManager::Get().focus);
    Post(CloseEvent{});
    Wait(200);
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(exitCode, 0);
    // The server must have noticed the departure too, not only the client have ended.
    EXPECT_EQ(server.NewestScene(), nullptr);

    // A new start fills in the account name but not the password.
    StartAtLogin();
    EXPECT_EQ(AccountSettings::Get().acctId, "tester");
    EXPECT_EQ(AccountSettings::Get().acctPassword, "");
}

TEST_F(Login, AWrongPasswordCanBeCorrected)
{
    Submit(u"kestralx");
    EXPECT_EQ(DismissMessage("login_wrong_password"), "The password is wrong. Please try again.");
    // Only the surplus x is removed. This works only if the field still has its text and the focus
    // after the message.
    PressKey(Key::Backspace);
    PressKey(Key::Enter);
    EXPECT_TRUE(WaitFor<CServerListGump>().visible);
}

TEST_F(Login, AServerThatIsDownIsReportedAndThePlayerCanQuit)
{
    StartAtLogin();
    ServerSettings::Get().loginServers.entries = {{.address = {0x7F000001, 1}}};
    // From here on the error output is collected until GetCapturedStderr, covering both attempts.
    testing::internal::CaptureStderr();
    Submit(u"kestral");
    EXPECT_TRUE(DismissMessage("login_server_down").starts_with("Couldn't connect to Kestral Online."));
    // The second cause: no file and no entry. The player reads the same opening words in both
    // cases, and only the error output tells them apart.
    folder.Remove("login.cfg");
    ServerSettings::Get().loginServers.entries.clear();
    Submit(u"kestral");
    EXPECT_TRUE(DismissMessage().starts_with("Couldn't connect to Kestral Online."));
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string file = folder.Path() + "/login.cfg";
    EXPECT_NE(said.find("The login server 127.0.0.1,1 named in '" + file + "' could not be reached."), said.npos)
        << said;
    EXPECT_NE(said.find("No login server is named: '" + file + "' is missing."), said.npos) << said;
    ASSERT_TRUE(FindAccountScreen()->visible);
    // The screen must be visible again before its quit button can be clicked, hence the assertion
    // above.
    Click(ChildWithArt(*FindAccountScreen(), 5513));
    EXPECT_FALSE(IsRunning());
}

TEST_F(Login, AGameServerThatStaysSilentIsALostConnectionAndClosingTheWindowStillEnds)
{
    // Replaces the server's answer with a handler that does nothing, so the link stays open but
    // silent.
    server.On(PacketId::GameServerLogin, [](ClientLink&, PacketReader) {});
    Submit(u"kestral");
    WaitFor<CServerListGump>();
    PressKey(Key::Enter);
    Wait(1000);
    ASSERT_NE(FindGump<CWaitingGump>(), nullptr);
    // One second has passed already, and this single pass adds the rest of the time the client
    // waits for an answer.
    RunPass(PacketManager::kAnswerWaitMs - 1000);
    EXPECT_EQ(DismissMessage("login_server_silent"), "Connection lost");
    EXPECT_TRUE(FindAccountScreen()->visible);

    Submit(u"kestral");
    WaitFor<CServerListGump>();
    PressKey(Key::Enter);
    Wait(1000);
    // The handler still keeps silent, so the window is closed in the middle of the waiting, which
    // must not hold up the end.
    Post(CloseEvent{});
    Wait(200);
    EXPECT_FALSE(IsRunning());
}

TEST_F(Login, AfterALostConnectionThePlayerLogsInAgain)
{
    LogIn();
    // Breaks the link off hard, in contrast to the orderly close further down.
    server.NewestLink().Abort();
    EXPECT_EQ(DismissMessage("login_connection_lost"), "Connection lost");
    EXPECT_FALSE(IsInWorld());
    Screenshot("login_after_loss");
    // Shows that the loss leaves nothing behind that would block another login.
    LogIn();

    // An orderly close is noticed too, although the player does nothing.
    server.NewestLink().Close();
    EXPECT_EQ(DismissMessage(), "Connection lost");
}

TEST_F(Login, TheBackButtonsWalkTheWayBackwards)
{
    Click(ChildWithArt(ReachCharacterList(), kBackArrow));
    CServerListGump& shards = WaitFor<CServerListGump>();
    EXPECT_EQ(FindGump<CLoginGump>(), nullptr);
    Click(ChildWithArt(shards, kBackArrow));
    Wait(300);
    EXPECT_TRUE(FindAccountScreen()->visible);
    // Going back ends a connection on purpose, so it must not be reported as a lost one. The wait
    // before gives such a message time to appear.
    EXPECT_EQ(FindGump<CWaitingGump>(), nullptr);

    ReachCharacterList();
    // Escape skips the shard list and leads straight to the account screen, while the arrow goes
    // back one window at a time.
    PressKey(Key::Escape);
    Wait(300);
    EXPECT_TRUE(FindAccountScreen()->visible);
    EXPECT_EQ(FindGump<CWaitingGump>(), nullptr);
    EXPECT_EQ(server.Received(PacketId::DisconnectNotice).size(), 1U);
}

TEST_F(Login, AClickedShardIsPreselectedNextTime)
{
    Submit(u"kestral");
    const auto& list = *ShownChildren<CScrollChoiceGump>(WaitFor<CServerListGump>()).at(0);
    // The order of the rows is not taken for granted. Rows are 20 pixels high, so the first is hit
    // at y 18 and the second at y 38.
    const bool second = list.Choices().at(1).name == u"Highwater";
    Click(list.LocalToScreen({100, second ? 38 : 18}));
    WaitFor<CLoginGump>();
    EXPECT_EQ(SettingsInUse::Get().shardName, "Highwater");

    Start();
    // The remembered id is 1 whichever row the shard stood in.
    EXPECT_EQ(AccountSettings::Get().lastServerId, 1);
}

TEST_F(Login, TheShardListMeasuresEachShardAndSortsByTheMeasure)
{
    Submit(u"kestral");
    CServerListGump& shards = WaitFor<CServerListGump>();
    const auto& list = *ShownChildren<CScrollChoiceGump>(shards).at(0);
    // A dash stands in the column until a shard has been measured.
    EXPECT_EQ(list.Choices().at(0).secondColumn, u"-");
    clock.Advance(6000); // The first pings go out after five seconds.
    ASSERT_TRUE(WaitUntil([&list] {
        GetShardPinger()->Update(); // The pinger's thread may sleep through the test.
        return list.Choices().at(1).secondColumn != u"-";
    }));
    // The wait above looked at the second row only, so each row is checked here.
    for (const Choice& shard : list.Choices()) {
        EXPECT_TRUE(shard.secondColumn.ends_with(u"ms")) << UniStrToUtf8(shard.secondColumn);
        EXPECT_EQ(shard.thirdColumn, u"  0%");
    }
    Screenshot("login_shards_measured");

    Click(ChildWithArt(list, 2369));
    std::vector<int> times;
    // The times are compared as numbers, because as text "10ms" would come before "9ms". Equal
    // times count as sorted.
    for (const Choice& shard : list.Choices())
        times.push_back(UniStrToInt(shard.secondColumn));
    EXPECT_TRUE(std::ranges::is_sorted(times)) << "by the response time";
}

TEST_F(Login, TheShardMenuSwitchesToAShardWhoseLoginIsDone)
{
    LogIn();
    // Opens a second connection while the first stays in the game. The line in the journal tells
    // when its login is done, and the menu is opened only after that.
    AddShardConnection("Highwater", false);
    ASSERT_TRUE(WaitUntil([] { return Journal::Get().entries.back().text == u"Connected to Highwater with Alder"; }));
    MoveMouse({300, 200});
    ChooseShardConnection();
    CScrollChoiceGump& menu = WaitFor<CScrollChoiceGump>();
    Screenshot("login_shard_menu");
    ASSERT_EQ(menu.Choices().size(), 2U);
    // The first row is the shard being played. The click must leave the menu open, which the next
    // click relies on, as it uses the same window.
    Click(menu.LocalToScreen({100, 18}));
    EXPECT_NE(FindGump<CScrollChoiceGump>(), nullptr) << "the shard of the game cannot be chosen";
    Click(menu.LocalToScreen({100, 38}));
    Wait(300);
    EXPECT_EQ(FindGump<CScrollChoiceGump>(), nullptr);
    // The window's title shows that the switch took place and not just that the menu closed.
    EXPECT_EQ(GetWindow().title, u"Kestral Online - tester (Highwater)");
}

TEST_F(Login, APartialInstallationIsToldInAMessageThatLeavesTheOtherWindowsFree)
{
    StartAtLogin();
    // The flag is set between the start and the login, and the message appears once the player is
    // in the world.
    SystemSurvey::Get().record.flags |= kSurveyPartialInstall;
    LogIn();
    CYesNoMessageGump& message = WaitFor<CYesNoMessageGump>();
    Screenshot("login_partial_installation");
    EXPECT_EQ(GetModalGump(), nullptr);
    Click(ChildWithArt(message, kOkay));
    Wait(100);
    EXPECT_EQ(FindGump<CYesNoMessageGump>(), nullptr);
}

TEST_F(Login, DeletingAsksFirstAndClosesTheGap)
{
    // The server's slots need not match the rows shown: Birch in slot 2 is the second visible row,
    // which is the one clicked below.
    server.characters[2].name = "Birch";
    server.characters[3].name = "Cedar";
    CLoginGump& list = ReachCharacterList();
    Click(*ShownChildren<InputControl>(list).at(1));
    // Two rounds with one question each. Escape must change nothing, which the first line of the
    // second round checks, and Enter deletes.
    for (const Key answer : {Key::Escape, Key::Enter}) {
        EXPECT_EQ(server.characters[2].name, "Birch");
        Click(ChildWithArt(list, 5530));
        Screenshot("login_delete");
        PressKey(answer);
        // The list is hidden while the question is open, so its return marks the end of a round.
        ASSERT_TRUE(WaitUntil([&list] { return list.visible; }));
    }
    EXPECT_EQ(server.characters[2].name, "");
    // The selection stays on the second row, where Cedar has moved up. Entering therefore plays
    // Cedar and stores row 1 as the default, not slot 3.
    PressKey(Key::Enter);
    ASSERT_TRUE(WaitUntil(IsInWorld));
    EXPECT_EQ(AccountSettings::Get().playerName, "Cedar");
    EXPECT_EQ(ReadConfigValue(ConfigKey::DefaultChar), "1");
}

TEST_F(Login, ACharactersOwnPasswordIsChecked)
{
    ReachCharacterList();
    SendCharacterList({{"Alder", "acorn"}});
    // The first Enter chooses the character, which brings up the question for its password; the
    // rest is typed into that.
    Type(u"\rcone");
    Screenshot("login_character_password");
    PressKey(Key::Enter);
    EXPECT_EQ(DismissMessage(), "That character password is invalid.");
    // The client compares the password itself, so a wrong one never reaches the server.
    EXPECT_TRUE(server.Received(PacketId::SelectCharacter).empty());
    Type(u"\racorn\r");
    EXPECT_TRUE(WaitUntil(IsInWorld));
}

TEST_F(Login, ACharacterThatTheServerDoesNotKnowLeavesTheList)
{
    ReachCharacterList();
    // Ghost is in the list the client gets but not among the server's characters, so choosing it
    // is refused.
    SendCharacterList({{"Alder", ""}, {"Ghost", ""}});
    DoubleClick(Middle(*ShownChildren<InputControl>(*FindGump<CLoginGump>()).at(1)));
    EXPECT_EQ(DismissMessage(), "That character does not exist.");
    // The window is looked up again, because the refusal may have replaced it.
    CLoginGump& list = *FindGump<CLoginGump>();
    EXPECT_EQ(list.GetCharacterCount(), 1);
    ASSERT_EQ(ShownChildren<InputControl>(list).size(), 1U);
    EXPECT_EQ(ShownChildren<InputControl>(list).at(0)->tooltip, 100022) << "the number of a filled row";
    PressKey(Key::Enter);
    EXPECT_EQ(DismissMessage(), "No character to login with.") << "the selection stays on the emptied row";
    Click(*ShownChildren<InputControl>(list).at(0));
    PressKey(Key::Enter);
    EXPECT_TRUE(WaitUntil(IsInWorld));
}

TEST_F(Login, QuittingAsksOnceAndWaitsForAServerThatKeepsTheSettings)
{
    // The flag is added to those already set. It tells the client that the server keeps the
    // settings, so they are sent there before the end.
    server.characterListFlags |= 2;
    // Without an answer to the logout the client has to go on waiting, which gives the test time
    // to look at that state.
    server.On(PacketId::Logout, [](ClientLink&, PacketReader) {});
    ReachCharacterList();
    Screenshot("login_server_settings");
    PressKey(Key::Enter);
    ASSERT_TRUE(WaitUntil(IsInWorld));
    MacroUi::Get().AskToQuit();
    // The second call must not open another question: after one click on the button none may be
    // left.
    MacroUi::Get().AskToQuit();
    Wait(100);
    Screenshot("login_quit_question");
    Click(ChildWithArt(*FindGump<CYesNoGump>(), kOkay));
    Wait(300);
    ASSERT_TRUE(IsRunning());
    EXPECT_EQ(FindGump<CYesNoGump>(), nullptr);
    EXPECT_EQ(GetModalGump(), FindGump<CSaveSettingsGump>());
    Screenshot("login_saving_settings");
    EXPECT_FALSE(server.Received(PacketId::ConfigFile).empty());

    // The answer held back so far is sent by hand, and only now may the client end.
    server.NewestLink().Send(BeginPacket(PacketId::Logout).U8(1));
    Wait(300);
    EXPECT_FALSE(IsRunning());
}

TEST_F(Login, LoggingOutLeadsBackToTheAccountScreenWithoutALoss)
{
    server.characterListFlags |= 2;
    LogIn();
    ReturnToLoginScreen();
    WaitFor<CMainMenuGump>();
    // Leaves time for a wrong report of a lost connection to show up.
    Wait(300);
    EXPECT_EQ(FindGump<CWaitingGump>(), nullptr);
    EXPECT_EQ(GumpManager::Get().screenSize, GumpManager::kLoginScreen);
    // A second login proves that the logout has cleared the state of the first.
    LogIn();
}

TEST_F(Login, TheCreditsEndOnAKeyWithoutTypingItOrByThemselves)
{
    StartAtLogin();
    const CGump& button = ChildWithArt(*FindAccountScreen(), 5507);
    Click(button);
    Wait(3000);
    ASSERT_NE(FindGump<CCreditsRoll>(), nullptr);
    Screenshot("login_credits");
    // The same key would send off the login on the account screen. That this screen is still there
    // shows the credits kept the key to themselves.
    PressKey(Key::Enter);
    Wait(100);
    EXPECT_EQ(FindGump<CCreditsRoll>(), nullptr);
    EXPECT_TRUE(FindAccountScreen()->visible);

    // The button can be used again because the account screen was only covered or hidden, not
    // built anew.
    Click(button);
    clock.Advance(60'000);
    Wait(100);
    EXPECT_EQ(FindGump<CCreditsRoll>(), nullptr);
}

TEST_F(Login, TheCreditsPlayTheirSongsInTurnAndClosingTheWindowThenEndsWithOne)
{
    mixer = std::make_shared<Mixer>();
    // The two lines give the songs 2, 2, 3 in this order. The hundred empty lines lengthen the
    // roll, so that it does not end before the songs do.
    folder.Write("credits.dat", "! song 2\n! song 2 song 3\n" + std::string(100, '\n'));
    StartAtLogin();
    Click(ChildWithArt(*FindAccountScreen(), 5507));
    ASSERT_NE(FindGump<CCreditsRoll>(), nullptr);

    // Mixes sound until another song starts and returns its number, or kNoSong when the time is
    // up. It watches the time of the last start rather than the number, since 2 following 2 would
    // not show in the number.
    const auto nextSong = [this] {
        // The synthesizer gets ready on a thread of its own, and a song lasts as long as it takes to mix it.
        const Ticks started = MusicState::Get().lastStart;
        std::vector<std::int16_t> stereo(Mixer::kRate);
        // Real time is used for the limit, as the test's own clock moves on only with the passes.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (MusicState::Get().lastStart == started && std::chrono::steady_clock::now() < deadline) {
            mixer->Mix(stereo);
            // Passes of one tick keep the credits almost in place while the music runs on.
            RunPass(1);
        }
        return MusicState::Get().lastStart != started ? MusicState::Get().currentSong : kNoSong;
    };
    EXPECT_EQ(MusicState::Get().currentSong, 2);
    EXPECT_EQ(nextSong(), 2) << "the same song again";
    EXPECT_EQ(nextSong(), 3);
    EXPECT_EQ(nextSong(), 2) << "the first after the last";
    EXPECT_TRUE(IsMusicPlaying());

    Post(CloseEvent{});
    Wait(100);
    EXPECT_FALSE(IsRunning());
    // Closing the window here gives 1, whereas leaving from the town gives 0.
    EXPECT_EQ(exitCode, 1);
}

TEST_F(Login, TheIntroButtonLeadsBackToTheAccountScreen)
{
    StartAtLogin();
    Click(ChildWithArt(*FindAccountScreen(), 5510));
    Wait(200);
    if (FindGump<CVideoGump>() != nullptr) // It ends at once where the film cannot be played.
        Type(u" ");
    ASSERT_TRUE(WaitUntil([] { return FindGump<CVideoGump>() == nullptr; }, 200));
    // The login works only if the film has handed the keyboard back to the account screen.
    LogIn();
}

} // namespace
