/*
 * Shows a book two pages at a time and passes the player's changes to the server. Edits gather in
 * `text_` and `renamed_` until `FlushPages` takes them, which happens on turning to another spread
 * and on shutting. Pages that the book does not hold are requested by `ShowSpread` and come back
 * through `ReceivePage`.
 */
#include "world/documents/book.h"

#include <algorithm>
#include <utility>

#include "audio/sound/sound_effects.h"
#include "net/requests/window_requests.h"

namespace {

constexpr int kPageSound = 85;

PacketBuffer BuildHeaderPacket(const BookHeader& header)
{
    // The old form has one byte for each character; the new one has room for the longest UTF-8.
    const bool old = header.form == BookHeaderForm::Old;
    const std::size_t bytesEach = old ? 1 : 3;
    const std::string title = ToUtf8AtMost(header.title, kMaxTitleLength * bytesEach);
    const std::string author = ToUtf8AtMost(header.author, kMaxAuthorLength * bytesEach);
    return old ? BuildOldBookHeaderPacket(header.book, title, author)
               : BuildBookHeaderPacket(header.book, title, author);
}

} // namespace

Book::Book(BookHeader header, PageShape shape) : header_(std::move(header)), text_(std::move(shape), header_.pageCount)
{
    ShowSpread();
}

void Book::TurnTo(int page)
{
    // Page 5 gives spread 4, and so does page 9 in a book of five pages.
    const int spread = std::clamp(page / 2 * 2, 0, LastSpread());
    if (spread == spread_)
        return;
    // This has to come first, as `ShowSpread` may clear the text with the edits in it.
    FlushPages();
    spread_ = spread;
    ShowSpread();
}

void Book::ShowSpread()
{
    PlaySoundEffect(kPageSound);
    if (header_.holdsAllPages)
        return;
    text_.Clear();
    // Page 0 fails `HasPage`, so the title spread asks for page 1 alone.
    for (const int page : {spread_, spread_ + 1}) {
        if (HasPage(page))
            SendPacket(BuildBookPageRequest(header_.book, static_cast<std::uint16_t>(page)));
    }
}

void Book::ReceiveHeader(const BookHeader& header)
{
    header_.title = header.title;
    header_.author = header.author;
    renamed_ = false;
}

void Book::ReceivePage(int page, std::span<const std::u16string> lines)
{
    page = std::max(page, 1);
    // An answer that arrives after the player has turned on belongs to another spread and is
    // dropped.
    if (HasPage(page) && (header_.holdsAllPages || page / 2 * 2 == spread_))
        text_.SetPage(page, {lines.begin(), lines.end()});
}

void Book::Rename(std::u16string title, std::u16string author)
{
    // Or-ing keeps an earlier unsent change marked when this call changes nothing.
    renamed_ |= title != header_.title || author != header_.author;
    header_.title = std::move(title);
    header_.author = std::move(author);
}

void Book::FlushPages()
{
    if (std::exchange(renamed_, false))
        SendPacket(BuildHeaderPacket(header_));
    for (const int page : text_.TakeChangedPages())
        SendPacket(BuildBookPageWritePacket(header_.book, static_cast<std::uint16_t>(page), text_.Page(page)));
}

void Book::Shut()
{
    FlushPages();
    PlaySoundEffect(kPageSound);
}
