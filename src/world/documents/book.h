// An open book: its pages, the spread that is being looked at, and what goes back to the server.
#pragma once

#include "base/ids.h"
#include "world/documents/page_editor.h"

constexpr std::size_t kMaxTitleLength = 59;
constexpr std::size_t kMaxAuthorLength = 29;
constexpr std::size_t kMaxBookPageLines = 20;

/// A changed title goes back in the form in which the book was opened.
enum class BookHeaderForm { Old, New };

struct BookHeader {
    Serial book = 0;
    bool holdsAllPages = false; ///< Otherwise the pages are asked for, spread by spread.
    bool writable = false;
    int pageCount = 0;
    std::u16string title;
    std::u16string author;
    BookHeaderForm form = BookHeaderForm::New;
};

/// A spread is named by its left page, which is even. Page 0 is the title page.
class Book {
public:
    /// Opens it at the title page, with the page sound.
    Book(BookHeader header, PageShape shape);

    const BookHeader& Header() const { return header_; }
    bool IsWritable() const { return header_.holdsAllPages && header_.writable; }
    /// After an edit, call `FollowCursor`.
    PageEditor& Text() { return text_; }

    int Spread() const { return spread_; }
    int LastSpread() const { return header_.pageCount / 2 * 2; }
    bool HasPage(int page) const { return page >= 1 && page <= header_.pageCount; }
    /// To the spread with that page, or as far as the book goes. Sends what was changed.
    void TurnTo(int page);
    void FollowCursor() { TurnTo(text_.Cursor().page); }

    // What the server says.
    void ReceiveHeader(const BookHeader& header);
    /// Replaces the page. One that the book does not have, or does not hold just now, is dropped.
    void ReceivePage(int page, std::span<const std::u16string> lines);

    /// The player's own change.
    void Rename(std::u16string title, std::u16string author);
    /// Sends the changed pages and a changed title or author.
    void FlushPages();
    /// `FlushPages`, with the page sound.
    void Shut();

private:
    void ShowSpread();

    BookHeader header_;
    PageEditor text_;
    int spread_ = 0;
    bool renamed_ = false;
};
