/*
 * Runs the windows that show a book two pages at a time, and takes the typing, clicks and box
 * answers that change one. The base class turns spreads made of page elements, while the book
 * window paints its text itself from `book_`, which holds the pages, the cursor and the open
 * spread. `spread` in the book window is a copy of the model's, so a turn goes through `TurnTo` or
 * `FollowCursor`, which read it back before redrawing. A key goes from `OnKey` to the editor, then
 * to `FollowCursor`, and ends in `RedrawPages`. Title and author go through `AskFor` and come back
 * to `Notify`.
 */
#include "client3d/windows/game/documents/book_gump.h"

#include <algorithm>

#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/login/message_boxes.h"
#include "client3d/windows/options/layout_buttons.h"
#include "pixels/ascii_text.h"
#include "pixels/gump_art.h"
#include "pixels/unicode_font.h"
#include "pixels/unicode_text.h"
#include "world/magic/spellbook.h"
#include "world/objects/world_objects.h"

namespace {

// Both rectangles are in window coordinates and must stay 156 by 178, the width and height below:
// 194 - 38 and 380 - 224 across, 210 - 32 down. The number centres are their middles, (38 + 194) /
// 2 = 116 and (224 + 380) / 2 = 302.
constexpr Rect kPageRects[] = {{38, 32, 194, 210}, {224, 32, 380, 210}};
constexpr int kPageWidth = 156;
constexpr int kPageHeight = 178;
constexpr int kLineHeightFont = 4;
constexpr Point kBylineAt{38, 132};
constexpr Point kAuthorAt{38, 152};
constexpr int kPageNumberTop = 204;
constexpr int kPageNumberCentres[] = {116, 302};
constexpr int kCursorDrop = 4;

constexpr Pixel kPageText = 0xC8C6;
constexpr Pixel kTitleText = 0xA106;
constexpr Pixel kCursorColour = 0x9821;

constexpr Point kTitleButtonAt{38, 190};
constexpr Point kAuthorButtonAt{138, 190};
constexpr Size kButtonSize{60, 22};
constexpr int kTitleEntryLength = 59;
constexpr int kAuthorEntryLength = 29;
constexpr char16_t kEntryLayout[] = u"MessageBoxTextEntry";

/// A font without the letters would give no height, and a page must still hold its twenty lines at most.
int MeasureLineHeight()
{
    // With a limit of twenty lines the least height is 178 / 20 + 1 = 9, which gives 178 / 9 = 19
    // lines. Without the + 1, a height of 8 would give 22. The upper bound leaves at least one
    // line, and neither bound lets `MakeBookShape` divide by zero.
    constexpr int kLeast = kPageHeight / static_cast<int>(kMaxBookPageLines) + 1;
    return std::clamp(MeasureAsciiText(kLineHeightFont, "Aq").height, kLeast, kPageHeight);
}

// The editor breaks lines by the same width function that the drawing and the cursor use, so a
// line that fits for the one fits for the other. Only whole lines count: a height of 14 gives 178
// / 14 = 12.
PageShape MakeBookShape(int lineHeight)
{
    return {.width = kPageWidth, .lines = kPageHeight / lineHeight, .measure = [](std::u16string_view text) {
                return GetUnicodeTextWidth(text);
            }};
}

const std::array<CUnicodeString, 3> kCoolLooks{u"cool1", u"cool2", u"cool3"};

void DrawCentred(Surface target, int centreX, int top, std::u16string_view text, Pixel colour)
{
    DrawUnicodeText(target, {centreX - GetUnicodeTextWidth(text) / 2, top}, text, colour);
}

} // namespace

// --- The family ---

void CInterfaceBookBase::GoToPage(int page)
{
    // The page is held within 0 and `pageCount - 1`, then rounded down to the even page on the
    // left: page 5 opens spread 4. The lower bound is applied last, so a book without pages gives
    // 0 and not -1.
    page = std::max(std::min(page, pageCount - 1), 0) / 2 * 2;
    // `spread` starts at -1 in the base class, so that the first call for page 0 gets past this
    // test and makes its pages.
    if (page == spread)
        return;
    spread = page;
    CloseElement(leftPage.Get());
    CloseElement(rightPage.Get());
    leftPage = CreatePage(page);
    rightPage = CreatePage(page + 1);
    for (CElement* side : {leftPage.Get(), rightPage.Get()})
        if (side != nullptr)
            side->SetContainer(this);
    // Both turning buttons are shown first and then hidden at the ends, so the result doesn't
    // depend on the spread before. With six pages, numbered from 0, the next button goes at spread
    // 4, as 4 + 1 reaches 5; at spread 2 it stays.
    for (CElement* child : Children()) {
        if (child->id == BookId::kNextSpread || child->id == BookId::kPreviousSpread)
            child->Show();
        if ((child->id == BookId::kPreviousSpread && page <= 0) ||
            (child->id == BookId::kNextSpread && page + 1 >= pageCount - 1))
            child->Hide();
    }
}

std::optional<ClosableWindow> CInterfaceBookBase::ClosableKind() const
{
    // The kind is judged by the object behind the window's serial, not by the window's class, so
    // it is looked up anew at each call.
    if (AsSpellbook(FindObjectBySerial(GetElementSerial(this))) != nullptr)
        return ClosableWindow::Spellbook;
    return std::nullopt;
}

bool CInterfaceBookBase::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    // Only direct children of the window turn pages here. The calls are virtual, so a derived
    // window's own way of turning is used.
    if (sender != nullptr && sender->Parent() == this) {
        switch (sender->id) {
        case BookId::kNextSpread:
            NextSpread();
            return true;
        case BookId::kPreviousSpread:
            PreviousSpread();
            return true;
        case BookId::kGoToPage:
            GoToPage(UniStrToIntAfterSpaces(sender->name));
            return true;
        default:
            break;
        }
    }
    return CInterfaceGump::Notify(sender, message, from);
}

// --- The book ---

CInterfaceBookGump::CInterfaceBookGump(Point at, GumpArtId art, const BookHeader& header)
    : book_(header, MakeBookShape(MeasureLineHeight())), editable_(header.holdsAllPages),
      lineHeight_(MeasureLineHeight()), art_(art)
{
    description = "interface : book gump";
    x = at.x;
    y = at.y;
    // The window takes its size from the art, and must have it before the buffer is created.
    // `RedrawPages` also places the right-hand corner by this width.
    const Size size = GetGumpArtSize(art);
    width = size.width;
    height = size.height;
    CreateBuffer();
    pageCount = header.pageCount;
    spread = 0;
    // The buttons depend on `editable_` alone. Whether pressing them does anything is decided in
    // `Notify`, which asks `CanWrite` and so looks at the header's `writable` as well.
    if (editable_) {
        const auto add = [this](int buttonId, Point place, std::u16string_view label) {
            auto* button =
                Adopt(std::make_unique<CInterfaceButton>(buttonId, place.x, place.y, kButtonSize.width,
                                                         kButtonSize.height, kCoolLooks, PostSubmitToParent, label));
            return button;
        };
        titleButton_ = add(BookId::kTitleButton, kTitleButtonAt, u"Title");
        authorButton_ = add(BookId::kAuthorButton, kAuthorButtonAt, u"Author");
    }
    SetContainer(nullptr);
    RedrawPages();
}

bool CInterfaceBookGump::AcceptsEvent(ElementEvent event) const
{
    return event == ElementEvent::kLeftDoubleClick || CInterfaceBookBase::AcceptsEvent(event);
}

void CInterfaceBookGump::OnClosing()
{
    book_.Shut();
    CInterfaceBookBase::OnClosing();
}

void CInterfaceBookGump::ReceivePage(int page, std::span<const std::u16string> lines)
{
    // The model takes the lines first, since the drawing reads them from there. The redraw happens
    // whichever page came, even one that isn't on the open spread.
    book_.ReceivePage(page, lines);
    RedrawPages();
}

void CInterfaceBookGump::TurnTo(int page)
{
    // The model chooses the spread and may differ from the page asked for, so `spread` is read
    // back and not computed here. Buttons and drawing depend on it and come after.
    book_.TurnTo(page);
    spread = book_.Spread();
    ShowButtons();
    RedrawPages();
}

void CInterfaceBookGump::NextSpread()
{
    // Page 0 is the title page and text pages run from 1 to `pageCount`, unlike in the base class.
    // With four pages, spread 2 still turns, as 3 < 4, and page 4 lies on the left of spread 4;
    // there 5 < 4 fails and the book stops.
    if (spread + 1 < pageCount)
        TurnTo(spread + 2);
}

void CInterfaceBookGump::PreviousSpread()
{
    if (spread > 0)
        TurnTo(spread - 2);
}

void CInterfaceBookGump::ShowButtons()
{
    for (CElement* button : {titleButton_.Get(), authorButton_.Get()})
        if (button != nullptr) {
            // Title and author are drawn on the first spread only, so their buttons are shown only
            // there.
            if (spread == 0)
                button->Show();
            else
                button->Hide();
        }
}

void CInterfaceBookGump::FollowCursor()
{
    // Typing or moving the cursor can carry it to another spread. The buttons need a change only
    // then, but the pages are redrawn each time, because the text or the cursor may have changed
    // on the same spread.
    const int before = book_.Spread();
    book_.FollowCursor();
    if (book_.Spread() != before) {
        spread = book_.Spread();
        ShowButtons();
    }
    RedrawPages();
}

void CInterfaceBookGump::RedrawPages()
{
    ClearBuffer();
    DrawGumpArt(art_, 0, 0, false, 0, 0, 0);
    // The corners use the same tests as `PreviousSpread` and `NextSpread`, so one is drawn just
    // where a turn is possible. They go over the book's art and have to follow it.
    if (spread > 0)
        DrawGumpArt(art_ + 1, 0, 0, false, 0, 0, 0);
    if (spread + 1 < pageCount)
        DrawGumpArt(art_ + 2, width - GetGumpArtSize(art_ + 2).width, 0, false, 0, 0, 0);

    const Surface canvas = Pixels();
    if (spread == 0) {
        // Clipping limits what is drawn but doesn't move the origin, so places stay in window
        // coordinates. The word for a missing title is only painted; the header keeps its empty
        // title.
        const Surface titlePage = canvas.Clipped(kPageRects[0]);
        const BookHeader& header = book_.Header();
        DrawUnicodeTextWrapped(titlePage, kPageRects[0].Origin(), header.title.empty() ? u"TITLE" : header.title,
                               kTitleText, kPageWidth);
        DrawUnicodeText(titlePage, kBylineAt, u"- by -", kTitleText);
        DrawUnicodeText(titlePage, kAuthorAt, header.author, kTitleText);
    }
    const PageEditor& editor = book_.Text();
    const bool focused = Interface().keyboardFocus == this;
    for (int side = 0; side < 2; ++side) {
        const int page = spread + side;
        if (!book_.HasPage(page))
            continue;
        const Rect& area = kPageRects[side];
        const Surface sheet = canvas.Clipped(area);
        const std::span<const std::u16string> lines = editor.Page(page);
        for (std::size_t line = 0; line < lines.size(); ++line)
            DrawUnicodeText(sheet, {area.left, area.top + static_cast<int>(line) * lineHeight_}, lines[line],
                            kPageText);
        // The cursor shows only while this window has the keyboard, which is why gaining and
        // losing the focus both redraw.
        if (focused && CanWrite() && editor.Cursor().page == page) {
            // The cursor stands centred under the character it is on (after the end of a line nothing is there),
            // and at the page's edge on the line after the last.
            const TextPlace cursor = editor.Cursor();
            const std::u16string_view line = editor.LineAt(cursor);
            const auto column = std::min(static_cast<std::size_t>(cursor.column), line.size());
            const int under = column < line.size() ? GetUnicodeTextWidth(line.substr(column, 1)) : 0;
            const bool afterLast = cursor.line >= static_cast<int>(lines.size());
            // For example, with 20 pixels of text before the cursor, a character 8 wide under it
            // and an underscore 6 wide, the cursor starts at 20 + 4 - 3 = 21. At the line's end
            // there is no character, and it starts at 20 - 3 = 17.
            const int left =
                afterLast ? 0 : GetUnicodeTextWidth(line.substr(0, column)) + under / 2 - GetUnicodeTextWidth(u"_") / 2;
            DrawUnicodeText(sheet, {area.left + left, area.top + cursor.line * lineHeight_ + kCursorDrop}, u"_",
                            kCursorColour);
        }
    }
    for (int side = 0; side < 2; ++side) {
        const int page = spread + side;
        // The title page, page 0, gets no number, nor does an empty right side past the last page.
        if (page > 0 && page <= pageCount)
            DrawCentred(canvas, kPageNumberCentres[side], kPageNumberTop, UniStrFromAscii(std::to_string(page)),
                        kTitleText);
    }
    Invalidate();
}

void CInterfaceBookGump::OnLeftDown(int px, int py)
{
    CInterfaceBookBase::OnLeftDown(px, py);
    if (!CanWrite())
        return;
    for (int side = 0; side < 2; ++side) {
        const int page = spread + side;
        const Rect& area = kPageRects[side];
        if (!book_.HasPage(page) || !area.Contains({px, py}))
            continue;
        SetKeyboardFocus(this);
        book_.Text().PlaceCursor(page, (py - area.top) / lineHeight_, px - area.left);
        RedrawPages();
        return;
    }
}

void CInterfaceBookGump::OnLeftClick(int px, int py)
{
    // The corner areas are as large as their art and are tested even when the corner isn't drawn;
    // the turning methods refuse a turn past either end.
    const Size previous = GetGumpArtSize(art_ + 1);
    const Size next = GetGumpArtSize(art_ + 2);
    if (Rect::At({}, previous).Contains({px, py}))
        PreviousSpread();
    else if (Rect::At({width - next.width, 0}, next).Contains({px, py}))
        NextSpread();
}

void CInterfaceBookGump::OnLeftDoubleClick(int px, int py)
{
    const Size previous = GetGumpArtSize(art_ + 1);
    const Size next = GetGumpArtSize(art_ + 2);
    // On the first spread this test fails, and the press is still tried against the other corner.
    if (Rect::At({}, previous).Contains({px, py}) && spread > 0)
        TurnTo(0);
    else if (Rect::At({width - next.width, 0}, next).Contains({px, py}))
        TurnTo(book_.LastSpread());
}

bool CInterfaceBookGump::OnKey(int code)
{
    if (!CanWrite())
        return false;
    PageEditor& editor = book_.Text();
    // Editing keys are looked up before characters. A character is typed only if it is below
    // `kSpecialKey` and the font has a glyph for it; otherwise false tells the caller that the key
    // wasn't used.
    if (const std::optional<EditKey> key = GetPageEditKey(code))
        editor.Press(*key);
    else if (code >= u' ' && code < kSpecialKey && HasUnicodeGlyph(static_cast<char16_t>(code)))
        editor.Type(static_cast<char16_t>(code));
    else
        return false;
    FollowCursor();
    return true;
}

void CInterfaceBookGump::AskFor(int entryId)
{
    const bool title = entryId == BookId::kTitleEntry;
    const BookHeader& header = book_.Header();
    auto* box =
        OpenTextEntryBox(title ? BookText::kEnterTitle : BookText::kEnterAuthor, title ? header.title : header.author,
                         SubmitMessageBox, CloseRootGump, title ? kTitleEntryLength : kAuthorEntryLength, kEntryLayout);
    // The box carries the entry's id and this window as its target, because `Notify` tells a title
    // from an author by the sender's id.
    box->id = entryId;
    box->target = this;
    box->MakeModal();
}

bool CInterfaceBookGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (sender != nullptr && CanWrite() && message.kind == CElementValue::kSubmitted) {
        switch (sender->id) {
        case BookId::kTitleButton:
            AskFor(BookId::kTitleEntry);
            return true;
        case BookId::kAuthorButton:
            AskFor(BookId::kAuthorEntry);
            return true;
        case BookId::kTitleEntry:
        case BookId::kAuthorEntry: {
            const bool title = sender->id == BookId::kTitleEntry;
            const BookHeader& header = book_.Header();
            // `Rename` takes both texts, so the one that wasn't asked for is passed on unchanged.
            // The answer is used before its box is closed.
            book_.Rename(title ? std::u16string(message.text) : header.title,
                         title ? header.author : std::u16string(message.text));
            RedrawPages();
            if (sender->Is<CInterfaceMessageBox>())
                CloseElement(sender);
            book_.FlushPages();
            return true;
        }
        default:
            break;
        }
    }
    return CInterfaceBookBase::Notify(sender, message, from);
}

// --- Keys and finding them ---

std::optional<EditKey> GetPageEditKey(int code)
{
    switch (code) {
    case TextKey::kBackspace:
        return EditKey::Backspace;
    case TextKey::kEnter:
        return EditKey::Enter;
    // Codes from `kSpecialKey` up aren't characters, and `OnKey` never types them; a key missing
    // from this list does nothing in the text.
    case CElement::kSpecialKey + 0x21:
        return EditKey::PageUp;
    case CElement::kSpecialKey + 0x22:
        return EditKey::PageDown;
    case TextKey::kEnd:
        return EditKey::End;
    case TextKey::kHome:
        return EditKey::Home;
    case TextKey::kLeft:
        return EditKey::Left;
    case TextKey::kUp:
        return EditKey::Up;
    case TextKey::kRight:
        return EditKey::Right;
    case TextKey::kDown:
        return EditKey::Down;
    case TextKey::kDelete:
        return EditKey::Delete;
    default:
        return std::nullopt;
    }
}

void OpenBookWindow(const BookHeader& header)
{
    constexpr Point kPlace{40, 40};
    // The art after this one must be the two corners: `RedrawPages` takes 511 for the left and 512
    // for the right.
    constexpr GumpArtId kBookArt = 510;
    OpenOnDesktop<CInterfaceBookGump>(kPlace, kBookArt, header);
}

CInterfaceBookGump* FindBookWindow(Serial book)
{
    // The search runs from the front, so of two windows on one book the foremost is found.
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        if (auto* shown = e->As<CInterfaceBookGump>()) {
            if (shown->BookSerial() == book)
                return shown;
        }
    return nullptr;
}
