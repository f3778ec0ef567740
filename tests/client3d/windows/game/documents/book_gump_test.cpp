/*
 * Tests the book window, both as a reader that fetches its pages and as an editor that sends them
 * back. Open shows a book through the same call for either case, and the tests turn pages, type
 * and close it. Page traffic in both directions is recognised by the page number in the sent
 * packets, which PagesSent collects. Cursor positions are read from the drawn pixels, so a frame
 * must be drawn after each move and before each reading.
 */
#include <gtest/gtest.h>

#include "client3d/ui/text_elements.h"
#include "client3d/windows/game/documents/book_gump.h"
#include "client3d/windows/login/message_boxes.h"
#include "pixels/unicode_text.h"
#include "support3d/interface_fixture.h"

namespace {

constexpr Serial kBook = 0x4000'0200;

struct BookWindows : InterfaceFixture, testing::Test {
    CInterfaceBookGump* Open(bool writable, int pages, BookHeaderForm form = BookHeaderForm::New)
    {
        // A writable book is opened as already holding all its pages, so it has nothing to ask
        // for. A read-only one starts without them and must request what it shows.
        OpenBookWindow({.book = kBook,
                        .holdsAllPages = writable,
                        .writable = writable,
                        .pageCount = pages,
                        .title = u"Tides",
                        .author = u"Wren",
                        .form = form});
        Frame();
        CInterfaceBookGump* book = FindBookWindow(kBook);
        // This is an EXPECT because the ASSERT macros return without a value and cannot be used in
        // a function that returns one.
        EXPECT_NE(book, nullptr);
        return book;
    }

    void ClickAt(const CElement* gump, Point local) { Click(gump->ScreenPosition() + local); }

    void ClickNextCorner(const CInterfaceBookGump* book) { ClickAt(book, {book->width - 4, 20}); }

    /// The left edge of the cursor drawn on the right page, in page coordinates; -1 when none is drawn.
    static int CursorLeft(const CInterfaceBookGump* book)
    {
        constexpr Pixel kCursor = 0x9821;
        constexpr int kPageLeft = 224;
        // Columns are searched from left to right, so the first match is the cursor's left edge.
        // The search starts 8 pixels before the page because a cursor centred under a narrow
        // character can reach past the page's edge.
        for (int x = kPageLeft - 8; x < book->width; ++x)
            for (int y = 32; y < 210; ++y)
                if (book->Buffer().At({x, y}) == kCursor)
                    return x - kPageLeft;
        return -1;
    }

    static std::vector<int> PagesSent(const Packets& sent)
    {
        std::vector<int> pages;
        for (const Bytes& packet : sent)
            if (packet[0] == 0x66)
                pages.push_back(packet[9] << 8 | packet[10]);
        return pages;
    }
};

} // namespace

TEST_F(BookWindows, AReadOnlyBookAsksForEachSpreadItShowsAndKeepsOnlyThatSpread)
{
    CInterfaceBookGump* book = Open(false, 5);
    // Page 1 has the first spread to itself, on the right side. Later spreads are known by their
    // left page: 2 shows pages 2 and 3, 4 shows 4 and 5.
    EXPECT_EQ(PagesSent(TakeSentPackets()), std::vector<int>{1});
    const std::u16string lines[] = {u"The tide comes in twice a day."};
    book->ReceivePage(1, lines);
    // Page 3 is not on the open spread, so its text is dropped on arrival and page 3 is asked for
    // again after the turn.
    book->ReceivePage(3, lines);
    EXPECT_EQ(book->Model().Text().Page(1).size(), 1U);
    EXPECT_TRUE(book->Model().Text().Page(3).empty());

    ClickNextCorner(book);
    EXPECT_EQ(book->spread, 2);
    EXPECT_EQ(PagesSent(TakeSentPackets()), (std::vector<int>{2, 3}));
    Wait(1000);
    // The handler is called directly and takes coordinates inside the window, whereas ClickAt adds
    // the window's place on the screen.
    book->OnLeftDoubleClick(book->width - 4, 20);
    EXPECT_EQ(book->spread, 4);
    EXPECT_EQ(PagesSent(TakeSentPackets()), (std::vector<int>{4, 5}));
    // Typing does nothing in a book that cannot be written in.
    EXPECT_FALSE(book->OnKey(u'a'));
    CloseElement(book);
    EXPECT_TRUE(TakeSentPackets().empty());
}

TEST_F(BookWindows, TypedTextWrapsOnToTheNextLineAndClosingSendsEachChangedPageOnce)
{
    CInterfaceBookGump* book = Open(true, 3);
    EXPECT_TRUE(TakeSentPackets().empty());
    ClickAt(book, {230, 40});
    EXPECT_EQ(state.keyboardFocus, book);
    Type(u"The harbour of Saltmere lies in the lee of the hill");
    const auto page = book->Model().Text().Page(1);
    ASSERT_GE(page.size(), 2U);
    for (const std::u16string& line : page)
        EXPECT_LE(GetUnicodeTextWidth(line), 156) << UniStrToUtf8(line);

    // Turning away from a changed page sends it at once. It then counts as unchanged, which is why
    // closing the book later sends page 2 alone.
    ClickNextCorner(book);
    EXPECT_EQ(book->spread, 2);
    EXPECT_EQ(PagesSent(TakeSentPackets()), std::vector<int>{1});
    // An x of 40 is on the left page, which is page 2 of this spread; the earlier click at 230 was
    // on the right page.
    ClickAt(book, {40, 40});
    Type(u"Fees");
    CloseElement(book);
    EXPECT_EQ(PagesSent(TakeSentPackets()), std::vector<int>{2});
}

TEST_F(BookWindows, TheCursorStandsCentredUnderItsCharacterAndAtTheEdgeOnANewLine)
{
    CInterfaceBookGump* book = Open(true, 3);
    ClickAt(book, {230, 40});
    Frame();
    const int empty = CursorLeft(book);
    Type(u"Wi");
    Key(TextKey::kHome);
    Frame();
    const int underW = CursorLeft(book);
    Key(TextKey::kRight);
    Frame();
    const int underI = CursorLeft(book);
    Key(TextKey::kEnd);
    Frame();
    const int atEnd = CursorLeft(book);
    const int w = GetUnicodeTextWidth(u"W");
    const int i = GetUnicodeTextWidth(u"i");
    ASSERT_GE(empty, 0);
    // Each cursor is centred under its character, so its own width cancels out of the difference.
    // With a W of 9 pixels and an i of 3, the step is 9 + 1 - 4 = 6. The halves are kept apart
    // because each is rounded down by itself.
    EXPECT_EQ(underI - underW, w + i / 2 - w / 2);
    // Past the last character the cursor is centred on the end of the text, so from the middle of
    // a 3 pixel i it moves 3 - 1 = 2.
    EXPECT_EQ(atEnd - underI, i - i / 2);
    EXPECT_LE(empty, underW + GetUnicodeTextWidth(u"_") / 2) << "a new line's cursor stands at the page's edge";
    CloseElement(book);
}

TEST_F(BookWindows, ANewTitleIsAskedForAndSentAtOnceInTheFormTheBookCameIn)
{
    for (const BookHeaderForm form : {BookHeaderForm::New, BookHeaderForm::Old}) {
        CInterfaceBookGump* book = Open(true, 2, form);
        const CElement* button = book->FindChildById(BookId::kTitleButton);
        ASSERT_NE(button, nullptr);
        // The button is a direct child of the book, so its x and y are already coordinates of the
        // book.
        ClickAt(book, {button->x + 5, button->y + 5});
        auto* box = dynamic_cast<CInterfaceTextEntryBox*>(state.modalGump);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->id, BookId::kTitleEntry);
        EXPECT_EQ(box->GetText(), u"Tides");
        // A modal box takes the keys once it is clicked into.
        const CElement* entry = box->entry.Get();
        Click(entry->ScreenPosition() + Point{entry->width - 2, entry->height / 2});
        Key(TextKey::kEnd);
        Type(u" and Moons");
        const CElement* ok = box->FindDescendantById(ElementId::kOk);
        // OK closes the box, so the raw pointer must not be used after the click.
        const WeakHandle<CElement> boxHandle = box;
        Click(ok->ScreenPosition() + Point{ok->width / 2, ok->height / 2});

        EXPECT_EQ(book->Model().Header().title, u"Tides and Moons");
        EXPECT_FALSE(boxHandle);
        const Packets sent = TakeSentPackets();
        // The new title is sent while the book is still open, without waiting for it to close.
        ASSERT_EQ(sent.size(), 1U);
        EXPECT_EQ(sent[0][0], form == BookHeaderForm::New ? 0xD4 : 0x93);
        CloseElement(book);
        // Clears away the closed book and its packets, so that the second pass starts with no
        // window for the same serial and an empty packet list.
        FreeClosedElements();
        TakeSentPackets();
    }
}
