// The board and the conference chat of the 3D program against the test server, through their real windows.
#include <gtest/gtest.h>

#include "base/text.h"
#include "chat/conference.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/chat/chat_window.h"
#include "client3d/windows/game/documents/board_gumps.h"
#include "client3d/windows/login/message_boxes.h"
#include "net/packet_buffer.h"
#include "support3d/played_kretd.h"

namespace {

// Each test starts in the world, connected to the test server. TakeReceived gives the packets of
// one kind that the server got and empties them, so calling it without using the result sets a new
// starting point.
struct PlayedDocuments : testing::Test, PlayedKretd {
    PlayedDocuments() { EXPECT_TRUE(EnterTheWorldWithoutPaperdoll()); }

    /// The OK button of the box, or of the one in front.
    void PressOk(CElement* box = Interface().topFront)
    {
        // The default argument is worked out at each call, so without a box this presses OK in
        // whichever window is in front at that moment.
        CElement* ok = box != nullptr ? box->FindDescendantById(ElementId::kOk) : nullptr;
        ASSERT_NE(ok, nullptr);
        Click(*ok);
    }
};

// Copies the pointers, so that indexes stay put if the list grows. The lines still belong to the
// list and must not be used after it drops them.
std::vector<CElement*> LinesOf(const CBaseList& list)
{
    const auto items = list.Items();
    return {items.begin(), items.end()};
}

} // namespace

TEST_F(PlayedDocuments, TheBoardListsItsThreadsShowsAMessageAndPostsAReplyToItsThread)
{
    Say(u".use bulletin board");
    CInterfaceBulletinBoardGump* board = nullptr;
    // The window opens before its lines are there, because their contents come from the server.
    // Waiting for all three keeps the indexes below steady.
    ASSERT_TRUE(WaitUntil([&board] {
        board = Newest<CInterfaceBulletinBoardGump>(BoardId::kBoard);
        return board != nullptr && board->List() != nullptr && board->List()->GetItemCount() == 3;
    }));
    const std::vector<CElement*> lines = LinesOf(*board->List());
    const auto& reply = static_cast<const CInterfaceBBLineGump&>(*lines[1]);
    ASSERT_NE(reply.summary.parent, 0U) << "a reply is listed under the thread it answers";
    EXPECT_EQ(reply.summary.parent, static_cast<const CInterfaceBBLineGump&>(*lines[0]).summary.message);
    EXPECT_FALSE(lines[1]->visible) << "a thread shows its replies when it is opened";
    // Opens the thread first, since a hidden line cannot be clicked.
    Click(*lines[0]->FindDescendantById(CCategoryHeader::kToggleId));
    ASSERT_TRUE(lines[1]->visible);
    // Drops the requests made while the list was filled, so that the count after the click covers
    // the message alone.
    TakeReceived(PacketId::BulletinBoard);

    Click(*lines[1]);
    CInterfaceBBMessageGump* shown = nullptr;
    ASSERT_TRUE(WaitUntil([&shown] {
        shown = Newest<CInterfaceBBMessageGump>(BoardId::kMessage);
        // A message being read and one being written share the same id, so composing tells them
        // apart.
        return shown != nullptr && !shown->composing;
    }));
    EXPECT_EQ(shown->heading.subject, u"RE: Lost: one grey cat");
    EXPECT_EQ(shown->Body().Page(1).size(), 1U);

    EXPECT_EQ(TakeReceived(PacketId::BulletinBoard).size(), 1U) << "the one request";
    Click(*shown->FindDescendantById(BoardId::kReplyButton));
    // The window of the message is still open under the same id, and the composer is found because
    // it is the newer one.
    CInterfaceBBMessageGump* composer = Newest<CInterfaceBBMessageGump>(BoardId::kMessage);
    ASSERT_NE(composer, nullptr);
    ASSERT_TRUE(composer->composing);
    EXPECT_EQ(composer->Subject(), u"RE: RE: Lost: one grey cat");
    const Point body = composer->ScreenPosition() + Point{40, 110};
    // The body is reached by a point in the window and not by an element of its own, so press and
    // release are posted by hand. The wait lets the program handle them before any typing.
    Post(MouseButtonEvent{MouseButton::Left, true, body});
    Post(MouseButtonEvent{MouseButton::Left, false, body});
    Wait(kPassTime);
    Type(u"Found her.");
    PressEnter();
    Type(u"She is fine.");
    Click(*composer->FindDescendantById(BoardId::kPostButton));

    // The answer is to a reply, but it is posted under the thread, which is that reply's parent.
    const Serial thread = reply.summary.parent;
    const std::vector<Bytes> posted = TakeReceived(PacketId::BulletinBoard);
    ASSERT_FALSE(posted.empty());
    // Each text is preceded by its length with the closing zero counted: the subject has 26
    // characters and gives 27, "Found her." has 10 and gives 11, and "She is fine." has 12 and
    // gives 13. The 2 before the lines is their number. Only the first packet is compared, so
    // others of this kind may follow the post.
    EXPECT_EQ(posted.front(), PacketBuffer(BeginPacket(PacketId::BulletinBoard)
                                               .U8(5)
                                               .U32(board->BoardSerial())
                                               .U32(thread)
                                               .U8(27)
                                               .Text("RE: RE: Lost: one grey cat")
                                               .U8(2)
                                               .U8(11)
                                               .Text("Found her.")
                                               .U8(13)
                                               .Text("She is fine."))
                                  .Data());
    // The fourth line can appear only after the server has taken the post and the board has heard
    // of it, so this checks the whole round trip.
    EXPECT_TRUE(WaitUntil([board] { return board->List()->GetItemCount() == 4; })) << "the post is listed";
}

TEST_F(PlayedDocuments, TheChatAsksForAnAliasJoinsAConferenceBehindItsPasswordTalksAndLeaves)
{
    Say(u".chat");
    ASSERT_TRUE(WaitUntil([] {
        const CElement* front = Interface().topFront;
        return front != nullptr && front->Is<CInterfaceMessageBox>();
    })) << "the server asks for an alias first";
    Type(u"Wren");
    PressOk();
    CInterfaceChatWindow* chat = nullptr;
    ASSERT_TRUE(WaitUntil([&chat] {
        chat = FindChatWindow();
        return chat != nullptr && chat->Conferences() != nullptr && chat->Conferences()->GetItemCount() == 3;
    }));
    const std::vector<CElement*> conferences = LinesOf(*chat->Conferences());
    CElement* smugglers = nullptr;
    // The conference is found by name, so the test does not depend on the order of the list.
    for (CElement* line : conferences)
        if (static_cast<CChatListLine*>(line)->lineName == u"Smugglers")
            smugglers = line;
    ASSERT_NE(smugglers, nullptr);
    // Drops what was sent for the alias, so that the next check sees the join command alone.
    TakeReceived(PacketId::ChatText);

    Click(*smugglers);
    ASSERT_TRUE(WaitUntil([] { return Newest<CElement>(ChatId::kPassword) != nullptr; }));
    Type(u"brandy");
    // The typed password must have gone to a field marked as a password field, and that field must
    // hold the keyboard without a click.
    EXPECT_EQ(static_cast<const CTextArea*>(Interface().keyboardFocus)->textFlags & TextFlag::kPassword,
              TextFlag::kPassword);
    PressOk(Newest<CElement>(ChatId::kPassword));
    // The current conference is waited for, not checked at once, because joining needs the
    // server's answer.
    ASSERT_TRUE(WaitUntil([] { return ConferenceChat::Get().current == u"Smugglers"; }));
    // Builds the packet expected for one chat command: the language in four bytes, a 16-bit
    // command code, then the text in 16-bit units, high byte first, with a zero at the end.
    const auto command = [](char16_t code, std::u16string_view text) {
        ByteWriter packet = BeginPacket(PacketId::ChatText).FixedText("enu", 4).U16(code);
        return PacketBuffer(packet.WideUnits(text, std::endian::big).U16(0)).Data();
    };
    // Name and password travel in one text, each in its own quotes with a space between, so a name
    // may contain spaces.
    EXPECT_EQ(TakeReceived(PacketId::ChatText), std::vector<Bytes>{command(u'b', u"\"Smugglers\" \"brandy\"")});

    ASSERT_NE(chat->Persons(), nullptr);
    EXPECT_EQ(chat->Persons()->GetItemCount(), 3);
    Click(*chat->FindDescendantById(ChatId::kInput));
    Type(u"hi");
    PressEnter();
    EXPECT_EQ(TakeReceived(PacketId::ChatText), std::vector<Bytes>{command(u'a', u"hi")});
    EXPECT_EQ(static_cast<CTextArea*>(chat->FindDescendantById(ChatId::kInput))->PlainText(), u"hi")
        << "the line keeps what was typed";

    // The output holds everything said so far, so the greeting is searched for and not compared
    // with the whole text.
    const auto& said = static_cast<const CRolloverTextArea*>(chat->FindDescendantById(ChatId::kOutput))->buffer;
    EXPECT_NE(said.find(u"Welcome, Wren!"), said.npos);

    CElement* maren = nullptr;
    for (CElement* line : LinesOf(*chat->Persons()))
        if (static_cast<CChatListLine*>(line)->lineName == u"Maren")
            maren = line;
    ASSERT_NE(maren, nullptr);
    Click(*maren->FindDescendantById(ChatId::kPersonButton));
    const CElement* commands = chat->FindDescendantById(ChatId::kCommands);
    ASSERT_TRUE(commands != nullptr && commands->visible);
    // The command is only prepared: it replaces the typed text with its own prefix and the
    // person's name, and leaves sending to the player.
    Click(*commands->FindDescendantById(ChatId::kFirstCommand));
    EXPECT_FALSE(commands->visible);
    EXPECT_EQ(static_cast<CTextArea*>(chat->FindDescendantById(ChatId::kInput))->PlainText(),
              GetChatString(68) + u"Maren ");

    CloseElement(chat);
    // Gives the server time to receive the last command, which is sent by closing the window and
    // carries no text.
    Wait(kAnswerTime);
    EXPECT_EQ(TakeReceived(PacketId::ChatText), std::vector<Bytes>{command(u'X', u"")});
}
