/*
 * Tests the bulletin board window and its message windows on a board that holds four messages. The
 * fixture puts the board and its contents in the world and opens the window; the tests then play
 * the server's part by calling AddMessageLine, SetBody and OnAnswered directly. Results are read
 * from the lines of the list, the text shown and the bytes sent. Sent packets pile up until
 * TakeSentPackets empties them, so a test drains them before the step it wants to measure.
 */
#include <gtest/gtest.h>

#include "base/byte_reader.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/game/documents/board_gumps.h"
#include "pixels/unicode_text.h"
#include "sample_data/catalog.h"
#include "support3d/interface_fixture.h"

namespace {

constexpr Serial kBoard = 0x4000'0300;
constexpr Serial kThreadA = 0x4000'0301;
constexpr Serial kThreadB = 0x4000'0302;
constexpr Serial kReplyToA = 0x4000'0303;
constexpr Serial kReplyToReply = 0x4000'0304;
constexpr TilePos kHere{1060, 1060, 0};

struct Boards : InterfaceFixture, testing::Test {
    Boards()
    {
        Tile(SampleArt::kBulletinBoard).Set(TileFlag::Container);
        EnterAt(kHere);
        AddItem(kBoard, SampleArt::kBulletinBoard, kHere + TilePos{1, 0, 0});
        // The messages are in the board before its window opens. They are plain items without
        // lines in the list: a line appears when AddMessageLine is given a summary.
        for (const Serial message : {kThreadA, kThreadB, kReplyToA, kReplyToReply})
            AddContent(message, SampleArt::kDeed, kBoard);
        board = OpenOnDesktop<CInterfaceBulletinBoardGump>(kBoard);
        Frame();
    }

    static BoardSummary Summary(Serial message, Serial parent, std::u16string subject)
    {
        return {.message = message, .parent = parent, .heading = {u"Wren", std::move(subject), u"dawn"}};
    }

    std::vector<Serial> Listed() const
    {
        std::vector<Serial> serials;
        // The cast is unchecked, so this holds only while the list contains nothing but message
        // lines.
        for (const CElement* item : board->List()->Items())
            serials.push_back(static_cast<const CInterfaceBBLineGump*>(item)->summary.message);
        return serials;
    }

    CInterfaceBulletinBoardGump* board = nullptr;
};

} // namespace

TEST_F(Boards, RepliesJoinTheEndOfTheirThreadAndTheirTextsAreShownAsTyped)
{
    board->AddMessageLine(Summary(kThreadA, 0, u"Fees"));
    board->AddMessageLine(Summary(kThreadB, 0, u"<a href=\"x\">Boats</a>"));
    // The reply comes in after thread B and still goes in at index 1, behind its own thread. The
    // next one names that reply as its parent, not the thread, and lands at index 2, which moves
    // thread B from 1 to 3.
    board->AddMessageLine(Summary(kReplyToA, kThreadA, u"RE: Fees"));
    board->AddMessageLine(Summary(kReplyToReply, kReplyToA, u"RE: RE: Fees"));
    EXPECT_EQ(Listed(), (std::vector<Serial>{kThreadA, kReplyToA, kReplyToReply, kThreadB}));
    EXPECT_EQ(board->MessageCount(), 4);

    // Index 3 is thread B. Its subject looks like markup, so finding the tags in the plain text
    // below shows that they were not read as a link.
    auto* line = board->List()->ItemAt(3)->As<CInterfaceBBLineGump>();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->Is<CategoryHeader>());
    EXPECT_FALSE(board->List()->ItemAt(1)->Is<CategoryHeader>()) << "a reply heads no lines";
    const auto* text = static_cast<const CTextArea*>(line->FindChildById(ElementId::kLabelText));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->PlainText(), u"Wren - <a href=\"x\">Boats</a> [dawn]");
}

TEST_F(Boards, EachMessageOnTheBoardIsAskedAboutOnce)
{
    Frame();
    Packets sent = TakeSentPackets();
    ASSERT_EQ(sent.size(), 4U);
    for (const Bytes& packet : sent) {
        EXPECT_EQ(packet[0], 0x71);
        // Bytes 1 and 2 are the packet's length, so the kind of request is at byte 3.
        EXPECT_EQ(packet[3], 4);
    }
    Frame();
    EXPECT_TRUE(TakeSentPackets().empty());
}

TEST_F(Boards, OnlyOneMessageIsAskedForUntilTheServerAnswers)
{
    // Drops the questions sent when the window opened, so that only clicks are counted.
    TakeSentPackets();
    board->AddMessageLine(Summary(kThreadA, 0, u"Fees"));
    board->AddMessageLine(Summary(kThreadB, 0, u"Boats"));
    const auto click = [this](int index) {
        const CElement* line = board->List()->ItemAt(index);
        Click(line->ScreenPosition() + Point{line->width / 2, line->height / 2});
    };
    click(0);
    // Nothing has answered the first click yet, so this one sends no packet.
    click(1);
    Packets sent = TakeSentPackets();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0], Hex("71 000C 03 40000300 40000301"));
    board->Board().OnAnswered();
    click(1);
    sent = TakeSentPackets();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0], Hex("71 000C 03 40000300 40000302"));
}

TEST_F(Boards, AReplyIsWrittenInAComposerThatPostsToTheThreadAndWrapsItsLines)
{
    board->AddMessageLine(Summary(kReplyToA, kThreadA, u"RE: Fees"));
    // The summary added above names thread A as parent, and the composer opened from this window
    // must carry that thread as its target, not the reply itself.
    auto* shown = OpenOnDesktop<CInterfaceBBMessageGump>(kReplyToA, board->Board().GetReplyTarget(kReplyToA),
                                                         BoardHeading{u"Wren", u"RE: Fees", u"dawn"}, false);
    shown->SetBody({u"None at all."});
    Frame();
    const CElement* reply = shown->FindChildById(BoardId::kReplyButton);
    ASSERT_NE(reply, nullptr);
    Click(reply->ScreenPosition() + Point{5, 5});

    auto* composer = dynamic_cast<CInterfaceBBMessageGump*>(state.topFront);
    ASSERT_NE(composer, nullptr);
    ASSERT_TRUE(composer->composing);
    EXPECT_EQ(composer->replyTo, kThreadA);
    EXPECT_EQ(composer->Subject(), u"RE: RE: Fees");
    Click(composer->ScreenPosition() + Point{40, 110});
    EXPECT_EQ(state.keyboardFocus, composer);
    Type(u"Ask the harbour master at the pier for the book of fees");
    // Taken before posting closes the composer, because the last check compares this count with
    // the line count in the packet.
    const auto lines = composer->Body().Page(1);
    ASSERT_GE(lines.size(), 2U);
    for (const std::u16string& line : lines)
        EXPECT_LE(GetUnicodeTextWidth(line), 213);

    TakeSentPackets();
    const CElement* post = composer->FindChildById(BoardId::kPostButton);
    // The click destroys the composer, so afterwards only the weak handle may be asked about it.
    const WeakHandle<CElement> composerHandle = composer;
    Click(post->ScreenPosition() + Point{5, 5});
    EXPECT_FALSE(composerHandle);
    const Packets sent = TakeSentPackets();
    ASSERT_EQ(sent.size(), 1U);
    ByteReader packet(sent[0], std::endian::big);
    EXPECT_EQ(packet.U8(), 0x71);
    // Skips the length. The reader moves on with each read, so the reads must keep the order of
    // the fields.
    packet.U16();
    EXPECT_EQ(packet.U8(), 5);
    EXPECT_EQ(packet.U32(), kBoard);
    EXPECT_EQ(packet.U32(), kThreadA);
    EXPECT_EQ(packet.FixedText(packet.U8()), "RE: RE: Fees");
    EXPECT_EQ(packet.U8(), lines.size());
}
