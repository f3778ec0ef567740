/*
 * Drives the page editor, books, the bulletin board and the overview map through their public
 * calls and compares the result with exact text or packet bytes. The editor tests feed strings of
 * keys through one helper and read the pages back as a single string. The book and board tests run
 * inside a test world whose queue of sent packets is emptied by each read, so an expectation
 * covers what was sent since the last one. The map test works on a tiny file written out in hex.
 */
#include <gtest/gtest.h>

#include <random>

#include "base/text.h"
#include "support/core/test_world.h"
#include "world/documents/overview_map.h"

namespace {

constexpr Serial kThing = 0x40000001;

/// Ten characters to a line, two lines to a page.
PageShape SmallPage()
{
    // The measure returns the character count, so a width of 10 means ten characters and no font
    // is needed.
    return {10, 2, [](std::u16string_view text) { return static_cast<int>(text.size()); }};
}

/// '<' is Backspace, '#' Delete, '\r' Enter; 'L', 'R', 'U', 'D', 'H', 'E', 'P' and 'N' move the cursor.
constexpr std::string_view kKeyCodes = "<#\rLRUDHEPN";

void Press(PageEditor& editor, std::string_view keys)
{
    for (const char key : keys) {
        // The position in kKeyCodes is cast straight to EditKey, so the string must keep the order
        // of that enum. Its characters can't be typed as text here.
        if (const std::size_t code = kKeyCodes.find(key); code != std::string_view::npos)
            editor.Press(static_cast<EditKey>(code));
        else
            editor.Type(key);
    }
}

/// Each line ends in '/', each of the three pages in '|'.
std::string Describe(const PageEditor& editor)
{
    std::string text;
    // Pages count from 1, while the line and column of a cursor count from 0.
    for (int page = 1; page <= 3; ++page) {
        for (const std::u16string& line : editor.Page(page))
            text += UniStrToAscii(line) + "/";
        text += "|";
    }
    return text;
}

TEST(PageEditor, TextFlowsOverLinesAndPages)
{
    const struct {
        const char* keys;
        const char* text;
        TextPlace cursor;
    } cases[] = {
        {"hello there", "hello /there/|||", {1, 1, 5}},
        {"abcdefghijk", "abcdefghij/k/|||", {1, 1, 1}},
        {"abcdefghij k", "abcdefghij /k/|||", {1, 1, 1}},
        {"a\rhello there", "a/hello /|there/||", {2, 0, 5}},
        {"a\rb\rcH<", "a/bc/|||", {1, 1, 1}},
        {"a\rb\rcPHR\r", "a//|b/c/||", {1, 1, 0}},
        {"a\rb\rc\rdPPDH<", "ab/c/|d/||", {1, 0, 1}},
        {"a<<", "|||", {1, 0, 0}},
        {"a\rb#", "a/b/|||", {1, 1, 1}}, // Delete at the very end eats nothing.
        {"a\rbUE#", "ab/|||", {1, 0, 1}},
        {"a\rb\rc\rd\reU", "a/b/|c/d/|e/|", {2, 1, 1}},
        // A full book refuses more instead of losing its end.
        {"a\rb\rc\rd\re\rabcdefghijk\r", "a/b/|c/d/|e/abcdefghij/|", {3, 1, 10}},
        {"a\rb\rc\rd\re\rfPPP\r", "a/b/|c/d/|e/f/|", {1, 0, 1}},
    };
    for (const auto& [keys, text, cursor] : cases) {
        SCOPED_TRACE(keys);
        PageEditor editor(SmallPage(), 3);
        Press(editor, keys);
        EXPECT_EQ(Describe(editor), text);
        EXPECT_EQ(editor.Cursor(), cursor);
    }
}

TEST(PageEditor, AnyKeysKeepLinesAndCursorInBounds)
{
    // The fixed seed repeats the same keys on each run, so a failure can be reproduced.
    std::mt19937 random(1);
    const std::string keys = std::string(kKeyCodes) + "<aaaaaaaaaaaa   ";
    for (int run = 0; run < 40; ++run) {
        // Even runs measure all text as 0 wide, so width never ends a line and kMaxLineLength is
        // the limit that has to hold.
        PageEditor editor(run % 2 ? SmallPage() : PageShape{1, 2, [](std::u16string_view) { return 0; }}, 3);
        // Zero to four lines of full length go into a page that has room for two.
        editor.SetPage(2, TextLines(run % 5, std::u16string(kMaxLineLength, u'x')));
        for (int step = 0; step < 300; ++step) {
            Press(editor, {&keys[random() % keys.size()], 1});
            ASSERT_LE(editor.Cursor().column, std::ssize(editor.LineAt(editor.Cursor())));
            ASSERT_LE(editor.LineAt(editor.Cursor()).size(), kMaxLineLength);
            ASSERT_TRUE(editor.Page(0).empty() && editor.Page(4).empty());
        }
    }
}

struct Documents : TestWorld, testing::Test {};

TEST_F(Documents, ReadOnlyBookHoldsOnlyItsSpread)
{
    Book book({.book = kThing, .pageCount = 5}, SmallPage());
    EXPECT_EQ(TakeSentPackets(), Packets{Hex("66 000D 40000001 0001 0001 FFFF")});
    // Page 99 is brought back to the last spread, pages 4 and 5, and each is asked for in its own
    // packet.
    book.TurnTo(99);
    EXPECT_EQ(TakeSentPackets(),
              (Packets{Hex("66 000D 40000001 0001 0004 FFFF"), Hex("66 000D 40000001 0001 0005 FFFF")}));
    // Page 1 is off the open spread and page 6 is past the end, so both are dropped. The second
    // page 4 replaces the first, which leaves one line.
    for (const int page : {1, 4, 4, 6})
        book.ReceivePage(page, TextLines{u"text"});
    EXPECT_EQ(book.Text().Page(4).size(), 1U);
    EXPECT_TRUE(book.Text().Page(1).empty() && book.Text().Page(6).empty());
}

TEST_F(Documents, OldHeaderIsCutBetweenCharacters)
{
    Book book({.book = kThing, .holdsAllPages = true, .writable = true, .form = BookHeaderForm::Old}, SmallPage());
    book.Rename(std::u16string(kMaxTitleLength, u'é'), u"me");
    book.Shut();
    const Packets sent = TakeSentPackets();
    // The bytes are read from sent[0] next, so an empty list has to stop the test here.
    ASSERT_EQ(sent.size(), 1U);
    // Each é takes the two bytes C3 A9. The last whole one fills bytes 65 and 66, and the author
    // starts at 69; a cut by bytes alone could leave half a character at 67.
    EXPECT_EQ(Bytes(sent[0].begin() + 65, sent[0].begin() + 72), Hex("C3A9 0000 'me' 00"));
}

TEST_F(Documents, BoardListsThreadsAndAsksForOneMessageAtATime)
{
    BulletinBoard board(kThing);
    for (const auto& [message, parent] :
         {std::pair<Serial, Serial>{1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 3}, {6, 9}, {2, 0}})
        board.AddMessageLine({message, parent});
    std::vector<Serial> order;
    for (const BoardSummary& summary : board.Summaries())
        order.push_back(summary.message);
    // Replies stay in order of arrival behind the message that began the thread, so 5, a reply to
    // 3, comes after 4. The parent of 6 is unknown, so it stands alone, and the second 2 is
    // ignored.
    EXPECT_EQ(order, (std::vector<Serial>{1, 3, 4, 5, 2, 6}));

    board.RequestMessage(1);
    // Dropped, not queued: after the answer the next packet is for message 3.
    board.RequestMessage(2);
    board.OnAnswered();
    board.RequestMessage(3);
    EXPECT_EQ(TakeSentPackets(), (Packets{Hex("71 000C 03 40000001 00000001"), Hex("71 000C 03 40000001 00000003")}));
}

TEST_F(Documents, OverviewMapShadesByDensityAndSurvivesBadInput)
{
    for (int shade = 0; shade < 32; ++shade)
        data.hues.entries[347].colours[shade] = static_cast<Pixel>(100 + shade);
    // Rows of four: ##.# and ##.., then nothing.
    const Bytes file = Hex("04000000 04000000 82 01 83 7F FF");
    const Rect whole = Rect::At({}, kOverviewWorld);
    // Each pixel covers two by two cells. The first has all four set and gets shade 6, the second
    // has one set and gets shade 24, and empty ones stay 0.
    EXPECT_TRUE(std::ranges::equal(DrawOverviewMap(file, whole, {2, 2}).Pixels(), std::vector<Pixel>{106, 124, 0, 0}));

    const std::vector<Pixel> blank(4);
    EXPECT_TRUE(std::ranges::equal(DrawOverviewMap(file, {9, 9, 9, 0}, {2, 2}).Pixels(), blank));
    EXPECT_TRUE(std::ranges::equal(DrawOverviewMap(Hex("00000000 04000000 FF"), whole, {2, 2}).Pixels(), blank));
    EXPECT_TRUE(std::ranges::equal(DrawOverviewMap(whole, {2, 2}).Pixels(), blank));
    // A size without width gives no pixels, unlike the bad inputs above, which give blank ones.
    EXPECT_TRUE(DrawOverviewMap(file, whole, {0, 2}).Pixels().empty());
}

} // namespace
