/*
 * Plays a whole client by keyboard and mouse against the test server and checks speech, barks,
 * journal, party, conferences, staff windows and translation. The fixture logs in first; a test
 * then types lines, waits for the effect and compares windows, journal entries and the raw packets
 * that the server received. Lines with a leading dot, such as ".party", set off an event on the
 * server side. Keys go to whatever has the keyboard, so a window has to be waited for before
 * anything is typed into it.
 */
#include <gtest/gtest.h>

#include "chat/conference.h"
#include "chat/staff_chat.h"
#include "chat/translation.h"
#include "client2d/ui/controls/list_control.h"
#include "client2d/ui/dialogs/framed_window.h"
#include "client2d/ui/gump_registry.h"
#include "client2d/windows/chat/bark_gump.h"
#include "client2d/windows/chat/conference_window.h"
#include "client2d/windows/chat/journal_gump.h"
#include "client2d/windows/chat/journal_pane.h"
#include "client2d/windows/chat/party_gumps.h"
#include "client2d/windows/chat/speech_input_line.h"
#include "client2d/windows/chat/staff_windows.h"
#include "client2d/windows/game/items/object_gumps.h"
#include "client2d/windows/window_kinds.h"
#include "client_support/played_client.h"
#include "client_support/window_test.h"
#include "net/requests/fields.h"
#include "net/requests/world_requests.h"
#include "sample_data/catalog.h"
#include "seam/macro_ui.h"
#include "settings/display_settings.h"
#include "settings/game_window.h"
#include "settings/speech_settings.h"
#include "test_server/scene/features.h"
#include "world/objects/target_mode.h"
#include "world/party/party.h"

namespace {

// The constructor logs in, so a test body starts in the world. A test that must change the
// configuration before the login cannot use this fixture. Several bodies say lines back to back,
// hence the spam limit.
struct Chat : testing::Test, PlayedClient {
    Chat()
    {
        LogIn();
        SpeechSettings::Get().spamLimit = 1000;
    }

    static CUnicodeString NewestJournalLine() { return Journal::Get().entries.back().text; }
    static CUnicodeString InputLineShows() { return FindGump<CSystemTextGump>()->Text(); }

    // The label has to match exactly, and the first button that does is clicked. FAIL() only
    // leaves this helper, so the calling test goes on after the failure is recorded.
    void ClickButton(const CGump& window, std::u16string_view label)
    {
        for (const CTextButtonGump* button : ShownChildren<CTextButtonGump>(window))
            if (button->Label() == label)
                return Click(*button);
        FAIL() << "no button " << UniStrToUtf8(label);
    }

    /// In the log that was added to the window last of those that have the line.
    void ClickLine(const CGump& window, std::u16string_view text)
    {
        // A log is probed downwards at x = 10 in steps of 5 pixels, and the click lands on the
        // point where the line was found. Texts are compared whole, so the trailing space in
        // "/tell " counts.
        const auto logs = ShownChildren<CTextLogControl>(window);
        for (auto log = logs.rbegin(); log != logs.rend(); ++log)
            for (Point at{10, 5}; at.y < (*log)->Height(); at.y += 5)
                if (const TextLogLine* line = (*log)->LineAt(at); line != nullptr && line->text == text)
                    return Click((*log)->LocalToScreen(at));
        FAIL() << "no line " << UniStrToUtf8(text);
    }
};

} // namespace

TEST_F(Chat, WhatIsSaidShowsOverheadAndInTheJournal)
{
    Say(u"Good morning, Saltmere!");
    // The length 0x0020 is 32: 8 bytes before the text, 23 characters and the closing zero.
    EXPECT_EQ(server.Received(PacketId::AsciiSpeechRequest).back(),
              Hex("03 0020 00 0034 0003 'Good morning, Saltmere!' 00"));
    EXPECT_EQ(NewestJournalLine(), UniStrFromAscii(GetScene().Player().name + ": Good morning, Saltmere!"));
    Say(u":waves \u0416");
    const std::vector<CBarkGump*> stack = Barks::Get().StackOf(&GetPlayer());
    ASSERT_EQ(stack.size(), 2u);
    // The newest bark comes first and stands lowest, with the older one directly on top. Barks
    // expire on their own, so weak handles are kept to ask at the end which one is gone.
    const WeakHandle<CBarkGump> newer = stack[0], older = stack[1];
    EXPECT_EQ(older->ScreenRect().bottom, newer->ScreenRect().top);
    const Point player = PointOn(GetPlayer().GetSerial());
    EXPECT_NEAR(newer->ScreenRect().Center().x, player.x, 20);
    EXPECT_NEAR(newer->ScreenRect().bottom, player.y - 40, 30);

    GetScene().Say(Named("Maren"),
                   "A fine day for it, though the gulls say that it will rain before the evening tide.");
    OpenGumpByArt(0, kJournalGumpArt);
    DisplaySettings::Get().frameCounter = true;
    // Without an Enter the line stays a draft, and its semicolon is shown as "Whisper: ".
    Type(u";psst");
    Wait(1100);
    Screenshot("speech");
    EXPECT_EQ(InputLineShows(), u"Whisper: psst_");
    PressKey(Key::Escape);
    // Alt+Up recalls the last sent line together with its kind, so the emote returns as "Emote: "
    // and not with its colon.
    PressKey(Key::Up, {.alt = true});
    EXPECT_EQ(InputLineShows(), u"Emote: waves \u0416_");

    Wait(1000);
    // The waits outlast the short emote but not the greeting, although the greeting was said
    // first.
    EXPECT_FALSE(newer);
    EXPECT_TRUE(older) << "a longer text stays longer";
}

TEST_F(Chat, ABarkStandsForItsSpeakerAndFollowsItsWindow)
{
    const SceneObject& statue = AddPerson(GetScene(), "Ida", {}, SamplePlace::kStart + TilePos{-2, -2, 0});
    GetScene().Say(statue, "MMMMMMMMMMMMMMMMMMMM");
    Wait(200);
    CBarkGump& bark = *Barks::Get().StackOf(FindObjectBySerial(statue.serial)).at(0);
    // A bark is hit only on its letters, so the search starts in the centre and walks right until
    // a pixel counts. A click in a gap would miss it.
    Point letter = bark.LocalRect().Center();
    while (!bark.HitTest(letter) && letter.x < bark.Width())
        ++letter.x;
    const CDrawable* picked = nullptr;
    EnterTargetMode([&picked](CDrawable& object) {
        picked = &object;
        LeaveTargetMode();
    });
    Click(bark.LocalToScreen(letter));
    EXPECT_EQ(picked, FindObjectBySerial(statue.serial));
    // Without this pause the targeting click could pair up with the next one and spoil the count
    // of double clicks.
    Wait(2 * kDoubleClickTime);
    DoubleClick(bark.LocalToScreen(letter));
    Wait(100);
    EXPECT_EQ(std::ranges::count(server.received, BuildDoubleClickPacket(statue.serial).Data()), 1);
    CloseAllClosableGumps();

    const Serial backpack = GetBackpack(GetScene()).serial;
    const Serial key =
        GetScene()
            .AddItem({.name = "a key", .graphic = SampleArt::kKey, .position = {70, 90}, .parent = backpack})
            .serial;
    SendPacket(BuildDoubleClickPacket(backpack));
    ASSERT_TRUE(WaitUntil([key] { return FindGumpShowingItem(key) != nullptr; }));
    SendPacket(BuildSingleClickPacket(key));
    ASSERT_TRUE(WaitUntil([key] { return FindGump<CBarkGump>(key) != nullptr; }));
    CGump& window = *FindGumpShowingItem(key);
    window.MoveBy({200, 200});
    Wait(100);
    Screenshot("container-label");
    EXPECT_TRUE(window.ScreenRect().Contains(Middle(*FindGump<CBarkGump>(key))));
    window.Close();
    Wait(100);
    EXPECT_EQ(FindGump<CBarkGump>(key), nullptr);
}

TEST_F(Chat, TheNextLineAnswersAPromptAndTheOneAfterIsSpeechAgain)
{
    Say(u".prompt");
    // The prompt takes exactly one line: "Gull" is the answer, while "Done" comes back with a
    // speaker in front, as speech does.
    Say(u"Gull");
    EXPECT_EQ(NewestJournalLine(), u"From now on it is called Gull.");
    Say(u"Done");
    EXPECT_TRUE(NewestJournalLine().ends_with(u": Done"));
}

TEST_F(Chat, DeathIsAnnouncedInTheMiddleOfTheView)
{
    Say(u".die");
    const auto announces = [](const CBarkGump& bark) { return bark.Text().text == u"You are dead."; };
    ASSERT_TRUE(WaitUntil([&] { return FindGumpIf<CBarkGump>(announces) != nullptr; }));
    EXPECT_EQ(Middle(*FindGumpIf<CBarkGump>(announces)), GetGameWindowRect().Center());
    Wait(100);
    Screenshot("dead");
    // Said once the view has faded out, so that it is heard.
    EXPECT_TRUE(WaitUntil([] { return NewestJournalLine() == u"The healer north of the square can raise you."; }));
}

TEST_F(Chat, ArrowKeysWalk)
{
    PressKey(Key::Right);
    Wait(500);
    PressKey(Key::Right);
    Wait(1000);
    // Right on the screen is diagonal on the map: x grows by 1 and y shrinks by 1.
    EXPECT_EQ(GetPlayer().Position(), (SamplePlace::kStart + TilePos{1, -1, 0}));
}

TEST_F(Chat, TheJournalKeepsItsPlaceWhileThePlayerReadsBack)
{
    for (int i = 0; i < 100; ++i)
        AddSystemMessage(std::to_string(i), 0);
    auto& journal = static_cast<CTextGump&>(*OpenGumpByArt(0, kJournalGumpArt));
    CJournalPane& pane = *ShownChildren<CJournalPane>(journal).at(0);
    const auto top = [&pane] { return pane.FirstShownEntry()->number; };
    const auto first = top();
    AddSystemMessage("new", 0);
    // At the newest end the pane follows, so one more entry moves the top by one. Once scrolled
    // back, the top must stay on the same entry number.
    EXPECT_EQ(top(), first + 1);

    pane.OnMouseWheel({}, 5);
    const auto reading = top();
    AddSystemMessage("newer", 0);
    EXPECT_EQ(top(), reading);

    journal.MoveTo({100, 100});
    const Size size = journal.GetSize();
    // Dragging from 3 pixels inside the lower right corner resizes the window. The size was copied
    // before, so the restored one must be exactly 40 wider and 30 higher.
    const Point corner = journal.LocalToScreen({size.width - 3, size.height - 3});
    Drag(corner, corner + Point{40, 30});
    // Minimized before the save, so that the file has to keep both this state and the full size.
    // The old references must not be used after Close(), so the window is looked up again.
    journal.Minimize();
    SaveDesktopFile();
    journal.Close();
    LoadDesktopFile();
    EXPECT_TRUE(WaitFor<CTextGump>().IsMinimized());
    EXPECT_EQ(WaitFor<CTextGump>().FullSize(), (Size{size.width + 40, size.height + 30}));
}

TEST_F(Chat, JoinsAPartyAndTalksInIt)
{
    Say(u".party");
    Say(u"/accept");
    EXPECT_TRUE(IsInParty());
    Wait(1000);
    MacroUi::Get().OpenWindow(MacroWindow::PartyManifest);
    PartyGump& party = WaitFor<PartyGump>();
    ClickButton(party, u"Party chat");
    CPartyChatWindow& window = WaitFor<CPartyChatWindow>();
    window.MoveTo({400, 40});
    Type(u"hi\r");
    Wait(200);
    EXPECT_EQ(server.Received(PacketId::Extended).back(), Hex("BF 000C 0006 04 0068 0069 0000"));
    EXPECT_TRUE(ShownChildren<CJournalPane>(window).at(0)->FirstShownEntry()->text.starts_with(u"[Maren]: Welcome"));

    ClickButton(party, u"Tell");
    EXPECT_EQ(InputLineShows(), u"Tell [Maren]: _");
    Screenshot("party");
    ClickButton(party, u"Leave");
    EXPECT_TRUE(WaitUntil([] { return !IsInParty(); }));
}

TEST_F(Chat, JoinsAConferenceAndTalksInIt)
{
    MacroUi::Get().OpenWindow(MacroWindow::Chat);
    WaitFor<CFramedWindow>();
    Type(u"Wren\r");
    CChatWindow& window = WaitFor<CChatWindow>();
    ClickButton(window, u"Conferences");
    ClickLine(window, u"Smugglers");
    Type(u"brandy");
    Screenshot("conference-password");
    PressKey(Key::Enter);
    ASSERT_TRUE(WaitUntil([] { return ConferenceChat::Get().current == u"Smugglers"; }));

    Type(u"hi\r");
    Wait(200);
    EXPECT_EQ(server.Received(PacketId::ChatText).back(), Hex("B3 000F 'enu' 00 0061 0068 0069 0000"));
    EXPECT_EQ(ShownChildren<CTextLogControl>(window).at(0)->GetText(), u"Wren: hi");

    // Clicking a member and then a command joins both in the input. That is the log added last,
    // hence back(), while at(0) is the output.
    ClickLine(window, u"Maren(+o)");
    Screenshot("conference");
    ClickLine(window, u"/tell ");
    EXPECT_EQ(ShownChildren<CTextLogControl>(window).back()->GetText(), u"/tell Maren ");

    ClickButton(window, u"Conferences");
    ClickLine(window, u"Create a New Conference");
    Type(u"Quay\r");
    EXPECT_TRUE(WaitUntil([] { return ConferenceChat::Get().current == u"Quay"; }));

    Click(window, MouseButton::Right);
    Wait(200);
    EXPECT_EQ(server.Received(PacketId::ChatText).back(), Hex("B3 000B 'enu' 00 0058 0000"));
    EXPECT_EQ(InputLineShows(), u"_") << "the keyboard is back with the input line";
}

TEST_F(Chat, TheStaffWindowsShowWhatTheyAreGiven)
{
    EXPECT_EQ(OpenGMChatWindow(), nullptr) << "there is no staff connection";
    // The usual way in gives no window without a connection, so it is opened directly and the
    // lines are handed to the handler by hand.
    auto& staff = OpenGump<CGMChatWindow>(u"Helpdesk");
    MacroUi::Get().OpenWindow(MacroWindow::Mail);
    for (const auto* line :
         {u"4 How can I help?", u"6 17\tYour house", u"7 17\tWarden", u"5 <B>Welcome</B> to the messenger"})
        HandleGMChatLine(line);
    CMessageListWindow& list = WaitFor<CMessageListWindow>();
    EXPECT_EQ(ShownChildren<CTextLogControl>(staff).at(0)->GetText(), u"How can I help?");
    EXPECT_EQ(ShownChildren<CTextLogControl>(list).at(0)->GetText(), u"Warden: Your house");

    staff.Resize({300, 200});
    staff.MoveTo({0, 30});
    WaitFor<CMessengerWindow>().Resize({300, 200});
    WaitFor<CMessengerWindow>().MoveTo({320, 30});
    list.MoveTo({0, 240});
    list.Resize({400, 300});
    Screenshot("staff");
}

// A plain TEST, because the translation server has to stand in kr.cfg before the login, and the
// Chat fixture logs in at once.
TEST(TranslationClient, ALineInAnotherLanguageIsNotSentForTranslation)
{
    PlayedClient game;
    // Port 0 lets the system choose a free port, which is read back for the configuration.
    Socket translator = Socket::Listen({kLoopbackAddress, 0});
    ASSERT_TRUE(translator.IsOpen());
    game.folder.Write("kr.cfg", game.folder.Read("kr.cfg") +
                                    "TranslationServer=on\r\nTranslationServerIPAddress=127.0.0.1," +
                                    std::to_string(translator.LocalEndpoint().port) + "\r\n");
    game.LogIn();
    const LanguageTranslationServer& client = LanguageTranslationServer::Get();
    EXPECT_TRUE(client.isInstalled());
    EXPECT_FALSE(client.isConnected());

    MacroUi::Get().OpenWindow(MacroWindow::Chat);
    game.WaitFor<CFramedWindow>();
    game.Type(u"Wren\r");
    const CChatWindow& window = game.WaitFor<CChatWindow>();
    // The language must be one that the client would translate by itself, or the test would pass
    // for the wrong reason.
    ASSERT_TRUE(client.translatesAutomatically("deu"));
    constexpr int kSpeech = 37;
    game.GetScene().Send(BeginPacket(PacketId::ChatMessage)
                             .U16(kSpeech)
                             .FixedText("deu", kLanguageFieldWidth)
                             .WideUnits(u"0Ansgar", std::endian::big)
                             .U16(0)
                             .WideUnits(u"Gibt es Neues vom Kai?", std::endian::big)
                             .U16(0));
    const CTextLogControl& output = *ShownChildren<CTextLogControl>(window).at(0);
    ASSERT_TRUE(game.WaitUntil([&output] { return !output.Lines().empty(); }));
    // Leaves time for a second line or a connection to turn up before both are ruled out.
    game.Wait(500);
    ASSERT_EQ(output.Lines().size(), 1u) << "no translation came back";
    EXPECT_EQ(output.Lines().back().text, u"Ansgar: Gibt es Neues vom Kai?");
    EXPECT_FALSE(translator.Accept().IsOpen()) << "nothing tried to connect";
}
