/*
 * Drives the chat window from both sides: messages given to ApplyChatMessage play the server,
 * while typing and clicks play the player. The tests then read the window's lists, its output text
 * and the packets sent. Code 1005 opens the window, 1000 adds a conference and 1006 a person.
 * Except for the alias prompt, each test sends 1005 and runs a frame before it looks the window
 * up.
 */
#include <gtest/gtest.h>

#include "base/byte_reader.h"
#include "chat/chat_module.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/chat/chat_window.h"
#include "client3d/windows/chat/chat_windows.h"
#include "client3d/windows/login/message_boxes.h"
#include "data/language.h"
#include "support3d/interface_fixture.h"

namespace {

// The chat module and its windows are members, so both exist before the first message arrives and
// last until the test ends.
struct ChatWindows : InterfaceFixture, testing::Test {
    ChatModule chat;
    KretdChatWindows windows;

    ChatWindows() { InitLocalization("enu"); }

    // Plays one message from the server. A text that is left out goes in as an empty string, as
    // with 1005, which needs none here.
    static void Say(int code, std::u16string_view first = {}, std::u16string_view second = {})
    {
        ApplyChatMessage(
            {.code = code, .language = "ENU", .first = CUnicodeString(first), .second = CUnicodeString(second)});
    }

    // Reads the label of each row in list order. Every row must have a label child that is a text
    // area, since neither the lookup nor the cast is checked. The plain text is taken so that a
    // name with angle brackets can be compared as it was typed.
    static std::vector<CUnicodeString> Names(const CBaseList* list)
    {
        std::vector<CUnicodeString> names;
        for (const CElement* item : list->Items())
            names.push_back(static_cast<const CTextArea*>(item->FindChildById(ElementId::kLabelText))->PlainText());
        return names;
    }

    /// The command code and the text of each 0xB3 sent.
    static std::vector<std::pair<int, std::u16string>> Commands(const Packets& sent)
    {
        std::vector<std::pair<int, std::u16string>> commands;
        for (const Bytes& bytes : sent) {
            ByteReader packet(bytes, std::endian::big);
            // Other packets may have gone out in between; they are passed over and not counted as
            // commands.
            if (packet.U8() != 0xB3)
                continue;
            const std::size_t length = packet.U16();
            packet.Skip(4);
            const int code = packet.U16();
            // Nine bytes have been read by now: 1 for the command, 2 for the length, 4 skipped and
            // 2 for the code. Two more at the end are not text, hence 11. "Fair winds" has 10
            // characters, so its packet is 31 bytes long and (31 - 11) / 2 = 10.
            commands.emplace_back(code, packet.FixedWideText((length - 11) / 2, std::endian::big));
        }
        return commands;
    }

    // Walks the top level from the front backwards, so the frontmost box wins. Null means that no
    // box is open, which is how the alias test sees that a press has closed it.
    static CInterfaceMessageBox* FrontBox()
    {
        for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
            if (e->Is<CInterfaceMessageBox>())
                return static_cast<CInterfaceMessageBox*>(e);
        return nullptr;
    }

    // Clicks the middle of the button on the screen instead of calling its callback, so the button
    // also has to be reachable by the mouse. The box must not be null. A failed ASSERT leaves only
    // this helper; the test that called it goes on.
    void Press(const CElement* box, int buttonId)
    {
        const CElement* button = box->FindDescendantById(buttonId);
        ASSERT_NE(button, nullptr) << buttonId;
        Click(button->ScreenPosition() + Point{button->width / 2, button->height / 2});
    }
};

} // namespace

TEST_F(ChatWindows, TheAliasPromptSendsTheNameTypedAndCancelSendsNothing)
{
    windows.AskForChatAlias();
    Frame();
    CInterfaceMessageBox* box = FrontBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->FindDescendantById(BoxId::kMessageText)->GetText(), ChatText::kPickAlias);
    // Nothing sets the focus here, so the prompt itself must have given its entry the keyboard.
    Type(u"Quill");
    Press(box, ElementId::kOk);
    const Packets sent = TakeSentPackets();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0][0], 0xB5);
    EXPECT_EQ(sent[0][3], 'Q');
    EXPECT_EQ(FrontBox(), nullptr);

    windows.AskForChatAlias();
    Frame();
    Press(FrontBox(), ElementId::kCancel);
    EXPECT_TRUE(TakeSentPackets().empty());
    EXPECT_EQ(FrontBox(), nullptr);
}

TEST_F(ChatWindows, TheServerOpensOneWindowAndFillsItsListsWithNamesShownAsTyped)
{
    Say(1005);
    // The second opening message must reuse the window; the count by id below would find two
    // otherwise.
    Say(1005);
    Frame();
    int windowsShown = 0;
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        windowsShown += e->id == ChatId::kWindow ? 1 : 0;
    ASSERT_EQ(windowsShown, 1);
    CInterfaceChatWindow* window = FindChatWindow();
    ASSERT_NE(window->Conferences(), nullptr);
    ASSERT_NE(window->Persons(), nullptr);
    // The list starts with an entry of its own for creating a conference, so conferences from the
    // server begin at index 1.
    EXPECT_EQ(Names(window->Conferences()), std::vector<CUnicodeString>{ChatText::kCreateConference});

    Say(1000, u"Harbour", u"0");
    Say(1000, u"<b>Docks</b>", u"1");
    // The leading digit and the part in angle brackets are not shown: "1<staff>Wren" is listed as
    // "Wren(+o)" and "0Quill" as "Quill". A conference name, in contrast, keeps its brackets.
    Say(1006, u"1<staff>Wren");
    Say(1006, u"0Quill");
    Say(1009, u"Nowhere");
    Frame();
    EXPECT_EQ(Names(window->Conferences()),
              (std::vector<CUnicodeString>{ChatText::kCreateConference, u"Harbour", u"<b>Docks</b>"}));
    EXPECT_EQ(Names(window->Persons()), (std::vector<CUnicodeString>{u"Wren(+o)", u"Quill"}));
    // Choosing a conference that is not listed selects the first entry and asks nothing.
    EXPECT_EQ(window->Conferences()->GetValue(), 0);
    EXPECT_EQ(window->openDialog.Get(), nullptr);
    EXPECT_TRUE(TakeSentPackets().empty());

    CloseElement(window);
    const auto sent = Commands(TakeSentPackets());
    ASSERT_EQ(sent.size(), 1U);
    // Closing the window reports this with a single command and nothing else.
    EXPECT_EQ(sent[0].first, 'X');
}

TEST_F(ChatWindows, ThePersonCommandsOpenWithinTheScreenForEveryPersonInSight)
{
    Say(1005);
    for (const char16_t* name : {u"0Ada", u"0Bram", u"0Cole", u"0Dunn", u"0Emer", u"0Finn", u"0Gale", u"0Hale"})
        Say(1006, name);
    Frame();
    CInterfaceChatWindow* window = FindChatWindow();
    const CBaseList* persons = window->Persons();
    // The part of the screen that the list covers. Rows outside it are still items of the list,
    // but a click at their place would not reach them, so the loop skips them.
    const Rect list = Rect::At(persons->ScreenPosition(), {persons->width, persons->height});
    const Size screen = Host().ScreenSize();
    int tried = 0;
    for (int i = 0; i < persons->GetItemCount(); ++i) {
        const CElement* button = persons->ItemAt(i)->FindDescendantById(ChatId::kPersonButton);
        const Point centre = button->ScreenPosition() + Point{button->width / 2, button->height / 2};
        if (!list.Contains(centre))
            continue;
        ++tried;
        Click(centre);
        Frame();
        const CChatPersonCommands* commands = window->commands.Get();
        ASSERT_TRUE(commands != nullptr && commands->visible) << i;
        // The lower a person stands in the list, the nearer the commands come to the bottom edge;
        // they must end above it even for the last row in sight.
        EXPECT_LE(commands->ScreenPosition().y + commands->height, screen.height) << i;
        Click(centre);
        Frame();
    }
    // Keeps the loop from passing with hardly a row tried: at least five of the eight persons must
    // have been in sight.
    EXPECT_GE(tried, 5);
}

TEST_F(ChatWindows, TypedTextGoesOutAsItsCommandAndStaysInTheLine)
{
    Say(1005);
    Frame();
    CInterfaceChatWindow* window = FindChatWindow();
    auto* line = static_cast<CTextArea*>(window->input.Get());
    ASSERT_NE(line, nullptr);
    // The window hands the keyboard to its input line when it opens, so typing works without a
    // click.
    EXPECT_EQ(state.keyboardFocus, line);
    Type(u"Fair winds");
    Key(13);
    // Enter has sent the line but not cleared it, so this character is added to the old text and
    // the second command carries "Fair winds!".
    Type(u"!");
    Key(13);
    line->SetText(u"/join \"Harbour\"");
    SetKeyboardFocus(line);
    Key(13);
    const auto sent = Commands(TakeSentPackets());
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[0], std::make_pair(int{'a'}, std::u16string(u"Fair winds")));
    EXPECT_EQ(sent[1], std::make_pair(int{'a'}, std::u16string(u"Fair winds!")));
    // The word /join selects code 'b' and is not sent; the rest of the line goes out as written,
    // with its quotes.
    EXPECT_EQ(sent[2], std::make_pair(int{'b'}, std::u16string(u"\"Harbour\"")));
    EXPECT_EQ(line->PlainText(), u"/join \"Harbour\"");
}

TEST_F(ChatWindows, AConferenceWithAPasswordAsksForItHiddenAndJoinsWithBothQuoted)
{
    Say(1005);
    // The second text "1" marks a conference with a password; "0" marks one without.
    Say(1000, u"Docks", u"1");
    Frame();
    CInterfaceChatWindow* window = FindChatWindow();
    const CElement* docks = window->Conferences()->ItemAt(1);
    Click(docks->ScreenPosition() + Point{docks->width / 2, docks->height / 2});
    // A dialog of another kind gives null here, so the check below also covers which dialog was
    // opened.
    auto* prompt = dynamic_cast<CInterfaceTextEntryBox*>(window->openDialog.Get());
    ASSERT_NE(prompt, nullptr);
    EXPECT_NE(static_cast<const CTextArea*>(prompt->entry.Get())->textFlags & TextFlag::kPassword, 0U);
    SetKeyboardFocus(prompt->entry.Get());
    Type(u"tide");
    const CElement* ok = prompt->FindDescendantById(ElementId::kOk);
    // Pressing OK destroys the prompt, so the raw pointer must not be used after the click. The
    // weak handle turns empty instead and shows that the prompt is gone.
    const WeakHandle<CElement> promptHandle = prompt;
    Click(ok->ScreenPosition() + Point{ok->width / 2, ok->height / 2});
    auto sent = Commands(TakeSentPackets());
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0], std::make_pair(int{'b'}, std::u16string(u"\"Docks\" \"tide\"")));
    EXPECT_FALSE(promptHandle);
}

TEST_F(ChatWindows, ASpeakersNameTakesItsOwnColourAndNeitherPartIsMarkup)
{
    Say(1005);
    Frame();
    CInterfaceChatWindow* window = FindChatWindow();
    window->AddText({.text = u"Wren: <a href=x>go</a>", .type = kOwnLine, .nameStart = 0, .nameLength = 4});
    // The name would start at 3 and run for 90 letters in a text of five. The call has to come
    // through such a range from the server.
    window->AddText({.text = u"short", .type = kOwnLine, .nameStart = 3, .nameLength = 90});
    const auto& buffer = static_cast<const CRolloverTextArea*>(window->output.Get())->buffer;
    // Each opening bracket of the message is stored as "&lt", so the area finds no link in what
    // somebody said.
    EXPECT_NE(buffer.find(u"&lta href=x>go&lt/a>"), CUnicodeString::npos) << UniStrToUtf8(buffer);
    EXPECT_EQ(buffer.find(u"<a href"), CUnicodeString::npos);
    const std::size_t tag = buffer.find(u"<BASEFONT COLOR=#");
    ASSERT_NE(tag, CUnicodeString::npos);
    // The tag's opening has 17 characters and the colour takes six digits, so the closing bracket
    // stands at 17 + 6 = 23.
    EXPECT_EQ(buffer[tag + 23], u'>');
}

TEST_F(ChatWindows, TheSampleTableHoldsEveryCommandWordThatTheWindowUses)
{
    Say(1005);
    Frame();
    const CInterfaceChatWindow* window = FindChatWindow();
    // The index in the message tells which command lacks its word, as the loop goes on after a
    // failure.
    for (std::size_t n = 0; n < window->commandTexts.size(); ++n)
        EXPECT_FALSE(window->commandTexts[n].empty()) << "command " << n;
}

TEST_F(ChatWindows, ResizingBuildsTheWindowAgainAndKeepsWhatItShowedAndWhatIsBeingTyped)
{
    Say(1005);
    Say(1000, u"Harbour", u"0");
    Say(1006, u"0Quill");
    Frame();
    CInterfaceChatWindow* window = FindChatWindow();
    ASSERT_NE(window, nullptr);
    auto* said = static_cast<CRolloverTextArea*>(window->output.Get());
    ASSERT_NE(said, nullptr);
    said->AppendText(u"Quill: ahoy", true, false);
    Type(u"half a thou");
    // Resizing replaces the output element, so "said" must not be used after it. The handle shows
    // whether the old element is really gone.
    const WeakHandle<CElement> oldOutput(said);

    // The grip starts the outline; letting it go resizes.
    const CElement* grip = window->FindChildById(ElementId::kResizeGrip);
    ASSERT_NE(grip, nullptr) << "the sample's chat window can be resized";
    ASSERT_TRUE(window->ResizeTo(600, 400));
    Frame();
    EXPECT_EQ(window->width, 600);
    EXPECT_EQ(window->height, 400);
    EXPECT_EQ(oldOutput.Get(), nullptr) << "new elements in place of the old";
    ASSERT_NE(window->output.Get(), nullptr);
    // The old text is carried over once, with the line break that ended it.
    EXPECT_EQ(static_cast<CRolloverTextArea*>(window->output.Get())->buffer, u"Quill: ahoy<br>");
    ASSERT_NE(window->input.Get(), nullptr);
    EXPECT_EQ(window->input->GetText(), u"half a thou");
    EXPECT_EQ(Names(window->Conferences()), (std::vector<CUnicodeString>{ChatText::kCreateConference, u"Harbour"}));
    EXPECT_EQ(Names(window->Persons()), std::vector<CUnicodeString>{u"Quill"});
    ASSERT_NE(window->commands.Get(), nullptr);
    // The person commands are built again as well and have to start hidden.
    EXPECT_FALSE(window->commands->visible);

    // Passes in two ways: the call refuses the size, or it accepts and keeps the width at 440 or
    // more. The resize is tried first, so the width is read after it.
    EXPECT_FALSE(window->ResizeTo(100, 100) && window->width < 440) << "never below its smallest size";
}
