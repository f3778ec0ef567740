/*
 * Shows a book two pages at a time and lets a writable one be edited in place. The Book holds the
 * text, the header and the current spread; the two writing areas share its text, and each shows
 * the page for its side. Turning, a received page or header, and a moved cursor all end in
 * ShowSpread, which brings the areas and title fields into line with the book. Spread 0 is the
 * title page, painted here, with input fields over it if the book is writable. Enter and Escape
 * drop the focus and flush the pages.
 */
#include "client2d/windows/game/documents/book_gump.h"

#include "client2d/ui/controls/input_control.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/windows/game/documents/writing_area.h"
#include "client2d/windows/window_kinds.h"
#include "data/strings.h"

namespace {

constexpr GumpArtId kBookArt = 510;
constexpr GumpArtId kPreviousCornerArt = kBookArt + 1;
constexpr GumpArtId kNextCornerArt = kBookArt + 2;

constexpr Point kPlace{40, 40};
constexpr Size kPageSize{156, 178};
constexpr Point kPageOrigins[] = {{38, 32}, {224, 32}};
constexpr int kPageNumberTop = 210;
constexpr Rect kTitleArea{38, 44, 194, 126};
constexpr Point kBylineAt{38, 132};
constexpr Rect kAuthorArea{38, 152, 194, 196};

constexpr GumpFont kPageFont = GumpFont::Unicode(4, Rgb555(6, 4, 3));
constexpr GumpFont kTitleFont = GumpFont::Unicode(5, Rgb555(8, 8, 6));
constexpr Pixel kBlankLineColour = Rgb555(22, 18, 12);

int GetLineHeight()
{
    // Keeps the lines of a page within the book's maximum, whatever height the font reports. If
    // the maximum were 10, 178 / 10 + 1 gives a least height of 18, and 178 / 18 fits 9 lines. The
    // bound also keeps the height above zero, as the constructor divides by it.
    constexpr int kLowest = kPageSize.height / static_cast<int>(kMaxBookPageLines) + 1;
    return std::clamp(GumpFont::Ascii(4).LineHeight(), kLowest, kPageSize.height);
}

Rect GetNextCorner(int bookWidth)
{
    const Size corner = GetGumpArtSize(kNextCornerArt);
    return Rect::At({bookWidth - corner.width, 0}, corner);
}

} // namespace

CBookGump::CBookGump(const BookHeader& header)
    : CWindowGump(kPlace, kBookArt),
      book_(header, MakePageShape(kPageFont, kPageSize.width, kPageSize.height / GetLineHeight()))
{
    kind = WindowKind::Book;
    closesWithWorld = true;
    owner = header.book;
    for (int side = 0; side < 2; ++side) {
        // Both areas work on the same text inside book_, which is why the book is built before
        // them.
        sides_[side] = &Add<CWritingArea>(kPageOrigins[side], book_.Text(), kPageFont, GetLineHeight());
        sides_[side]->writable = book_.IsWritable();
        sides_[side]->onCursorMoved = [this] { FollowCursor(); };
    }
    if (book_.IsWritable()) {
        title_ = &AddTitleField(kTitleArea, kMaxTitleLength);
        author_ = &AddTitleField(kAuthorArea, kMaxAuthorLength);
    }
    // Must come after the areas and fields are made, because it fills and shows them.
    SetHeader(header);
}

InputControl& CBookGump::AddTitleField(const Rect& area, std::size_t maxLength)
{
    const InputOptions options{.maximum = static_cast<std::uint32_t>(maxLength), .font = kTitleFont, .multiLine = true};
    InputControl& field = Add<InputControl>(area.Origin(), area.GetSize(), options);
    // The handler reads both fields whichever of them changed, so it must not run until both
    // pointers are set.
    field.onChanged = [this] {
        book_.Rename(title_->WideText(), author_->WideText());
        Redraw();
    };
    return field;
}

void CBookGump::SetHeader(const BookHeader& header)
{
    book_.ReceiveHeader(header);
    // The fields come in pairs, so testing the title covers the author as well. They are made in
    // the constructor only; a later header just refills them.
    if (title_ != nullptr) {
        title_->SetText(header.title);
        author_->SetText(header.author);
    }
    ShowSpread();
}

void CBookGump::SetPage(int number, std::span<const std::u16string> lines)
{
    book_.ReceivePage(number, lines);
    ShowSpread();
}

void CBookGump::OnEnter()
{
    KillGumpFocus();
    book_.FlushPages();
}

void CBookGump::OnTab()
{
    // Tab switches between title and author on the title page only. If neither has the focus, the
    // title gets it.
    if (book_.Spread() == 0 && title_ != nullptr)
        (title_->HasFocus() ? author_ : title_)->Focus();
}

void CBookGump::TurnAt(Point at, int pages)
{
    // The upper left corner turns back and the upper right one forward; a click elsewhere does
    // nothing. A double click asks for pageCount + 1 pages, so in a book of 20 pages it asks for
    // 21 from wherever it is, and TurnTo has to cope with a number past the end.
    if (Rect::At({}, GetGumpArtSize(kPreviousCornerArt)).Contains(at))
        pages = -pages;
    else if (!GetNextCorner(Width()).Contains(at))
        return;
    // The focus goes first, since the area or field that had it is about to show another page or
    // be hidden.
    KillGumpFocus();
    book_.TurnTo(book_.Spread() + pages);
    ShowSpread();
}

void CBookGump::ShowSpread()
{
    for (int side = 0; side < 2; ++side) {
        sides_[side]->visible = book_.HasPage(book_.Spread() + side);
        sides_[side]->ShowPage(book_.Spread() + side);
    }
    if (title_ != nullptr)
        title_->visible = author_->visible = book_.Spread() == 0;
    Redraw();
}

void CBookGump::FollowCursor()
{
    // The book turns to the cursor's page first, so that the side is shown before it gets the
    // focus. Even pages are on the left: page 5 belongs to spread 4 and takes side 1.
    book_.FollowCursor();
    ShowSpread();
    SetGumpFocus(*sides_[book_.Text().Cursor().page % 2]);
}

void CBookGump::PaintTitlePage(Surface canvas) const
{
    const auto write = [canvas](Point at, std::u16string_view text) {
        kTitleFont.DrawWrapped(canvas, at, text, kPageSize.width, true);
    };
    const BookHeader& header = book_.Header();
    write(kBylineAt, u"- by -");
    if (header.title.empty())
        write(kTitleArea.Origin(), u"TITLE");
    // In a book that cannot be written in there are no fields, so the texts are painted here;
    // otherwise the fields draw them.
    if (!book_.IsWritable()) {
        write(kTitleArea.Origin(), header.title);
        write(kAuthorArea.Origin(), header.author);
        return;
    }
    // The fields have no background: a line shows where to write.
    for (const Rect& field : {kTitleArea, kAuthorArea})
        canvas.Fill(Rect::At({field.left, field.top + kTitleFont.LineHeight() + 1}, {field.Width(), 1}),
                    kBlankLineColour);
}

void CBookGump::Paint(Surface canvas)
{
    CWindowGump::Paint(canvas);
    if (book_.Spread() == 0)
        PaintTitlePage(canvas);
    else
        DrawGumpArt(canvas, {}, kPreviousCornerArt);
    if (book_.Spread() < book_.LastSpread())
        DrawGumpArt(canvas, GetNextCorner(Width()).Origin(), kNextCornerArt);

    for (int side = 0; side < 2; ++side) {
        // The last spread may have only one page, and a side without a page gets no number.
        if (const int number = book_.Spread() + side; book_.HasPage(number))
            kTitleFont.DrawWrapped(canvas, {kPageOrigins[side].x, kPageNumberTop}, IntToUniStr(number), kPageSize.width,
                                   true);
    }
}
