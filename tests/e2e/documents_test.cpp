/*
 * Plays through the windows that show or ask for text and choices: books, boards, charts, menus,
 * dyes, queries, signs and tips. A test opens a window by using a named object or by saying a
 * command, works it with mouse and keys, and then compares the packets that reached the server
 * byte for byte. Opening also records the serial that the expected packets refer to, so it has to
 * come before a check that contains '@'. Each check removes the packets of its kind, so the next
 * one sees only what came later.
 */
#include <gtest/gtest.h>

#include "client2d/ui/pieces/row_list.h"
#include "client2d/windows/game/documents/board_gumps.h"
#include "client2d/windows/game/documents/book_gump.h"
#include "client2d/windows/game/documents/course_gump.h"
#include "client2d/windows/game/documents/notice_gumps.h"
#include "client2d/windows/game/documents/writing_area.h"
#include "client2d/windows/game/questions/hue_gump.h"
#include "client2d/windows/game/questions/picker_gumps.h"
#include "client2d/windows/game/questions/string_query_gump.h"
#include "client_support/played_client.h"
#include "client_support/window_test.h"
#include "pixels/ascii_text.h"

namespace {

constexpr Ticks kPause = 700; ///< Longer than a double click.

// Logging in from the constructor lets every test begin in the world.
struct InTheSquare : testing::Test, PlayedClient {
    InTheSquare() { LogIn(); }

    template <class T>
    T& Use(std::string_view name)
    {
        // Eight hex digits, the form in which the serial goes into the expected packet text.
        used = Format("%08X", Named(name).serial);
        DoubleClick(PointOn(Named(name).serial));
        T& window = WaitFor<T>();
        // Without this pause, a test's first click could be joined to the double click that opened
        // the window.
        Wait(kPause);
        return window;
    }

    // For windows that a spoken command brings up. Their packets carry the player's own serial, so
    // that is what '@' becomes.
    template <class T>
    T& Ask(std::u16string_view command)
    {
        used = Format("%08X", GetScene().Player().serial);
        Say(command);
        return WaitFor<T>();
    }

    void Press(const CGump& window, ButtonArts button) { Click(ChildWithArt(window, button.up)); }
    // Counts from zero, and only among the rows now shown.
    static CRowGump& Row(const CGump& window, int index) { return *ShownChildren<CRowGump>(window).at(index); }

    /// The packets of that kind since the last call are these; '@' stands for the serial of what was used.
    void ExpectSent(PacketId id, std::vector<std::string> bodies)
    {
        // Gives late packets time to arrive. It matters most for an empty list, which claims that
        // nothing of this kind was sent.
        Wait(kPause);
        Packets expected;
        for (std::string& body : bodies) {
            // Only the first '@' of a body is replaced; further serials must be formatted in by
            // the test.
            if (const std::size_t at = body.find('@'); at != std::string::npos)
                body.replace(at, 1, used);
            expected.push_back(PacketBuffer(BeginPacket(id).Append(Hex(body))).Data());
        }
        EXPECT_EQ(server.Received(id), expected);
        // Other kinds stay in place, so a test can check headers and pages one after the other in
        // either order.
        std::erase_if(server.received, [id](const Bytes& packet) { return PacketId{packet[0]} == id; });
    }

    std::string used;
};

TEST_F(InTheSquare, WritingInABookSendsTheChangedPagesAndTheTitle)
{
    CGump& book = Use<CBookGump>("a blank book");
    Click(book.LocalToScreen({180, 110}));
    Type(u" at sea");
    Click(book.LocalToScreen({300, 100}));
    Type(u"Dear diary, today I reached Saltmere.");
    Screenshot("book_writing");
    // Turning the page is what sends the edits: the title and the first page are both expected
    // right after it.
    PressKey(Key::PageDown);
    // Lengths count the closing zero: "My travels at sea" has 17 letters, so 0012 (18) is sent.
    // The player's name gets the same + 1.
    ExpectSent(PacketId::BookHeader,
               {"@ 0000 0000 0012 'My travels at sea' 00" +
                Format("%04zX '%s' 00", GetScene().Player().name.size() + 1, GetScene().Player().name.c_str())});
    // The number before the text counts its lines. The sentence was broken in two to fit the page,
    // and the first line keeps its trailing blank.
    ExpectSent(PacketId::BookPages, {"@ 0001 0001 0002 'Dear diary, today I ' 00 'reached Saltmere.' 00"});

    // Typed without a click, so the turned page must already have taken the keyboard.
    Type(u"Café");
    Click(book, MouseButton::Right);
    ExpectSent(PacketId::BookPages, {"@ 0001 0002 0001 'Café' 00"});
    // The title has not changed since it was last sent, so closing the book must not send it
    // again.
    ExpectSent(PacketId::BookHeader, {});
}

TEST_F(InTheSquare, ReadingABookAsksForEachSpread)
{
    CGump& book = Use<CBookGump>("a history");
    Screenshot("book_title");
    // Opening asks for page 1 alone; the next spread asks for 2 and 3 in a packet each. FFFF
    // stands where a written page has its line count.
    ExpectSent(PacketId::BookPages, {"@ 0001 0001 FFFF"});
    Click(book.LocalToScreen({book.Width() - 25, 20}));
    ExpectSent(PacketId::BookPages, {"@ 0001 0002 FFFF", "@ 0001 0003 FFFF"});
    Screenshot("book_spread");
    DoubleClick(book.LocalToScreen({25, 20}));
    // Page 1 is asked for again on the way back, although it was shown before.
    ExpectSent(PacketId::BookPages, {"@ 0001 0001 FFFF"});
}

TEST_F(InTheSquare, AReplyToAReplyJoinsItsThread)
{
    auto& board = Use<CBulletinBoardGump>("a bulletin board");
    const std::vector<BoardSummary> listed = board.Board().Summaries();
    // These two must hold before going on, as the checks below index into the list and rely on the
    // second message answering the first.
    ASSERT_EQ(listed.size(), 3U);
    ASSERT_EQ(listed[1].parent, listed[0].message);
    // Opening the board has already sent packets, which would spoil the first check.
    server.received.clear();

    Click(Row(board, 1));
    ExpectSent(PacketId::BulletinBoard, {Format("03 @ %08X", listed[1].message)});
    Screenshot("board_message");
    Press(WaitFor<CBBMsgGump>(), kReplyArts);
    // The "!" is added to the subject already filled in, the first \r moves on to the body, and
    // the second breaks its line. The tags must arrive as plain text.
    Type(u"!\r<b>Found</b> her.\rShe is fine.");
    Screenshot("board_post");
    Press(WaitFor<CBBPostGump>(), kPostArts);

    ASSERT_TRUE(WaitUntil([&] { return board.Board().Summaries().size() == 4; }));
    // A copy, so it is still good after the message is removed below. Place 2 is directly behind
    // the thread's other reply, ahead of the third message.
    const BoardSummary reply = board.Board().Summaries()[2];
    // The parent is listed[0], not the answered listed[1], so threads stay one level deep. Lengths
    // again include the zero: the subject has 27 letters and sends 1C (28).
    ExpectSent(PacketId::BulletinBoard, {Format("05 @ %08X 1C 'RE: RE: Lost: one grey cat!' 00 02 "
                                                "12 '<b>Found</b> her.' 00 0D 'She is fine.' 00",
                                                listed[0].message),
                                         Format("04 @ %08X", reply.message)});
    // Taking the message away on the server must also take its row off the open board, leaving the
    // first three.
    GetScene().Remove(*GetScene().Find(reply.message));
    Wait(kPause);
    EXPECT_EQ(ShownChildren<CRowGump>(board).size(), 3U);
}

TEST_F(InTheSquare, ARightClickOnAMessageOverItsBoardClosesTheMessageAlone)
{
    auto& board = Use<CBulletinBoardGump>("a bulletin board");
    // Four points along the diagonal of the overlap. With an overlap 80 wide they lie 10, 30, 50
    // and 70 from its left edge.
    for (const int eighth : {1, 3, 5, 7}) {
        Click(Row(board, 0));
        const CBBMsgGump& message = WaitFor<CBBMsgGump>();
        Wait(kPause);
        const Rect overlap = message.ScreenRect().Intersect(board.ScreenRect());
        // Without an overlap the points would not lie on both windows, and the test would prove
        // nothing.
        ASSERT_FALSE(overlap.IsEmpty());

        const Point at{overlap.left + overlap.Width() * eighth / 8, overlap.top + overlap.Height() * eighth / 8};
        Click(at, MouseButton::Right);
        Wait(kPause);
        EXPECT_EQ(FindGump<CBBMsgGump>(), nullptr) << at.x << ", " << at.y;
        EXPECT_EQ(FindGump<CBulletinBoardGump>(), &board);
        // Tidies up after a failed round, so that the next one starts with the board alone.
        if (FindGump<CBBMsgGump>() != nullptr)
            FindGump<CBBMsgGump>()->Close();
        Wait(kPause);
    }
}

TEST_F(InTheSquare, PlottingACourseSendsEveryPin)
{
    CGump& map = Use<CCourseGump>("a chart");
    // Turns chart coordinates, as the packets carry them, into screen points; the chart begins 24
    // right and 31 down inside its window.
    const auto at = [&map](int x, int y) { return map.LocalToScreen({24 + x, 31 + y}); };
    Click(at(16, 16));
    // Before plotting is switched on, a click on the chart must send nothing.
    ExpectSent(PacketId::CoursePin, {});
    Press(map, kPlotCourseArts);
    ExpectSent(PacketId::CoursePin, {"@ 06 01 0000 0000"});

    Click(at(48, 192));
    Click(at(112, 114));
    Drag(at(80, 92), at(64, 64));
    Screenshot("course");
    // Ends left of the chart, at x -15, which takes the pin off instead of moving it.
    Drag(at(140, 140), at(-15, 140));
    Press(map, kClearCourseArts);
    Click(map, MouseButton::Right);
    // One packet for each of the six actions since plotting began, in their order. Coordinates are
    // in hex: the click at 48, 192 is sent as 0030 00C0. The closing right click also ends
    // plotting, hence the final 06 00.
    ExpectSent(PacketId::CoursePin, {"@ 01 02 0030 00C0", "@ 02 01 0070 0072", "@ 03 02 0040 0040", "@ 04 00 0000 0000",
                                     "@ 05 00 0000 0000", "@ 06 00 0000 0000"});
}

TEST_F(InTheSquare, MenusAnswerOrCancel)
{
    CGump& gifts = Ask<CObjPickerGump>(u".gift");
    Screenshot("picker_objects");
    // The object menu answers on the click itself. Choices are sent counting from 1, so row 2 goes
    // out as 0003, which leaves 0 for cancelling.
    Click(Row(gifts, 2));
    Click(Ask<CObjPickerGump>(u".gift"), MouseButton::Right);
    ExpectSent(PacketId::MenuChoice, {"@ 0001 0003 150F 0022", "@ 0001 0000 0000 0000"});

    CGump& roads = Ask<CStringPickerGump>(u".road");
    EXPECT_EQ(GetModalGump(), &roads);
    Click(Row(roads, 1));
    Screenshot("picker_strings");
    Press(roads, kOkayButtonArts);
    // Okay with no row chosen answers 0, the same as a cancel.
    Press(Ask<CStringPickerGump>(u".road"), kOkayButtonArts);
    ExpectSent(PacketId::MenuChoice, {"@ 0002 0002 0000 0000", "@ 0002 0000 0000 0000"});
}

TEST_F(InTheSquare, HuePickerAndTextQueryAnswerOrCancel)
{
    CGump& hues = Use<CHueGump>("a dye tub");
    Click(hues.Children()[1]->LocalToScreen({2, 2}));
    Screenshot("picker_hues");
    Press(hues, kOkayButtonArts);
    ExpectSent(PacketId::HuePicker, {"@ 0000 00CA"});
    Press(Use<CHueGump>("a dye tub"), kCancelButtonArts);
    // Cancelling still answers, with a fixed hue, so the server is not left waiting.
    ExpectSent(PacketId::HuePicker, {"@ 0000 0003"});

    Ask<CStringQueryGump>(u".boat");
    Type(u"Flying Herring");
    Screenshot("text_query");
    Type(u"\r");
    Press(Ask<CStringQueryGump>(u".boat"), kCancelButtonArts);
    // The text is held to 12 letters, so the name loses its last two, and 000D counts them with
    // the zero. A cancel sends 00 and an empty text, whose length of 1 is the zero alone.
    ExpectSent(PacketId::TextEntryReply, {"@ 0007 01 000D 'Flying Herri' 00", "@ 0007 00 0001 00"});
}

TEST_F(InTheSquare, TipsAreBrokenToFitTheirWindowAndBounded)
{
    constexpr int kTipFont = 6;
    constexpr int kTipWidth = 214;
    // The double \r must yield an empty line. At no more than 79 letters a line, 9000 letters need
    // at least 114 lines, so the limit of 100 is surely reached.
    const std::vector<std::string> lines = BreakTipLines("one\r\rtwo\r" + std::string(9000, 'i'));
    ASSERT_EQ(lines.size(), 100U);
    EXPECT_EQ(lines[0] + "/" + lines[1] + "/" + lines[2], "one//two");
    EXPECT_LE(lines[3].size(), 79U);
    EXPECT_LE(GetAsciiTextWidth(kTipFont, lines[3]), kTipWidth);
}

TEST_F(InTheSquare, SignOpensOnceAndTipsTurn)
{
    CGump& sign = Use<CSignGump>("a signpost");
    Screenshot("sign");
    // Uses the sign again while it is open. One right click then has to leave no sign at all,
    // which fails if a second window had opened.
    Named("a signpost").onDoubleClick(Named("a signpost"));
    Wait(kPause);
    Click(sign, MouseButton::Right);
    EXPECT_EQ(FindGump<CSignGump>(), nullptr);

    CGump& tip = Ask<CTipsGump>(u".tip");
    server.received.clear();
    Screenshot("tip");
    Press(tip, kNextTipArts);
    Press(WaitFor<CTipsGump>(), kPreviousTipArts);
    // Each request names the tip being left and the direction: from tip 0 onwards, then from tip 1
    // back.
    ExpectSent(PacketId::TipRequest, {"0000 01", "0001 00"});

    Say(u".season 3");
    Wait(kPause);
    EXPECT_EQ(GetSeason(), kWinter);
    Screenshot("winter");
}

} // namespace
