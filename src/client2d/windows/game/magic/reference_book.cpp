/*
 * Shows a book two pages at a time and leaves their content to the derived class, through
 * PageCount and WritePage. Page turns and changes of content just set a flag; a later Update
 * closes the old sheets and has the visible pages written on new ones. The left page is an even
 * number throughout, so pages 0 and 1 lie open together, then 2 and 3.
 */
#include "client2d/windows/game/magic/reference_book.h"

#include "client2d/ui/pieces/pictures.h"
#include "client2d/ui/pieces/row_list.h"
#include "client2d/windows/game/status/window_parts.h"

namespace {

constexpr Size kSheet{156, 222};
constexpr Point kSheetPlaces[] = {{28, 18}, {216, 18}};
constexpr int kFootY = 240;
constexpr ButtonArts kBackArts{41060, 41062, 41061};
constexpr ButtonArts kForthArts{41063, 41065, 41064};
constexpr ButtonArts kIndexArts{41066, 41068, 41067};

} // namespace

CReferenceBookGump::CReferenceBookGump(Point at, GumpArtId cover, DesktopKind bookKind)
    : CWindowGump(at, cover), bookKind_(bookKind), pages_(AddHolder(*this, LocalRect())),
      back_(Add<CButtonGump>({26, kFootY}, kBackArts, [this] { GoToPage(LeftPage() - 2); })),
      forth_(Add<CButtonGump>({Width() - 46, kFootY}, kForthArts, [this] { GoToPage(LeftPage() + 2); }))
{
    back_.hitShape = forth_.hitShape = HitShape::Rectangle;
    Add<CButtonGump>({80, kFootY}, kIndexArts, [this] { GoToPage(0); });
    AddMinimizeButton(*this, {Width() - 19, 4}, cover + 1);
}

void CReferenceBookGump::GoToPage(int wanted)
{
    // Rounds down to the left page of a pair: 5 gives 4, and -2 gives 0. The upper end is left to
    // WritePages, since the page count can change before the pages are written.
    leftPage_ = std::max(wanted, 0) / 2 * 2;
    Refresh();
}

void CReferenceBookGump::Update()
{
    CWindowGump::Update();
    // Writing closes whatever stands on the sheets, so it waits while the mouse is held there. The
    // flag stays set, and a later Update does the work.
    if (outdated_ && !IsMouseHeldWithin(pages_))
        WritePages();
}

void CReferenceBookGump::WritePages()
{
    outdated_ = false;
    const int count = PageCount();
    // The last left page is 4 for 5 pages, 2 for 4, and 0 for none, because -1 / 2 is 0.
    leftPage_ = std::min(leftPage_, (count - 1) / 2 * 2);
    back_.visible = leftPage_ > 0;
    forth_.visible = leftPage_ + 2 < count;
    pages_.CloseChildren();
    for (int side = 0; side < 2 && leftPage_ + side < count; ++side) {
        CGump& sheet = AddHolder(pages_, Rect::At(kSheetPlaces[side], kSheet));
        sheet.clipsChildren = true;
        WritePage(leftPage_ + side, sheet);
    }
}

std::optional<DesktopRecord> CReferenceBookGump::SaveToDesktop() const
{
    DesktopRecord record = DescribePlace(bookKind_, *this);
    record.page = leftPage_;
    return record;
}

void CReferenceBookGump::AddHeading(CGump& sheet, const CUnicodeString& text)
{
    const GumpFont font =
        kHeadingFont.Width(text) < sheet.Width() ? kHeadingFont : GumpFont::Unicode(1, kHeadingFont.colour);
    sheet.Add<CLabelGump>({0, 0}, text, font, LabelLayout{sheet.Width(), true});
}

int CReferenceBookGump::AddText(CGump& sheet, int y, const CUnicodeString& text, GumpFont font)
{
    return text.empty() ? y : y + sheet.Add<CLabelGump>({0, y}, text, font, LabelLayout{sheet.Width(), true}).Height();
}

void CReferenceBookGump::AddLink(CGump& sheet, int line, const CUnicodeString& text, int target, bool marked)
{
    auto& row = sheet.Add<CRowGump>({0, kFirstLine + line * kLineHeight}, Size{sheet.Width(), kLineHeight});
    row.Add<CLabelGump>({6, 0}, text, marked ? kNoteFont : kInkFont,
                        LabelLayout{.width = row.Width() - 6, .cut = true});
    row.onClick = [this, target] { GoToPage(target); };
}
