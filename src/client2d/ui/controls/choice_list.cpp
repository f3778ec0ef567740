/*
 * Shows lists of choices to pick with the mouse, as a shared base with a scrolling form and a
 * plain panel form. The base keeps the choices, the first visible row and the current press, and
 * its `Paint` leaves the look of a row to `PaintRow`. A press is turned into a choice by `OnIdle`
 * or `OnLButtonUp`, which go through `ChooseAt` to `OnChoose`. In the scrolling form the arrows,
 * wheel and thumb all end in `ScrollTo`, which limits the position and lets `OnScrolled` move the
 * thumb.
 */
#include "client2d/ui/controls/choice_list.h"

#include "client2d/ui/controls/scroll_bar.h"
#include "client2d/ui/cursor.h"
#include "client2d/ui/pieces/pictures.h"
#include "data/cliloc.h"
#include "pixels/gump_background.h"

namespace {

constexpr int kScrollListFont = 5;
constexpr int kPanelFont = 9;
constexpr HueId kHoverHue = 53;
constexpr HueId kLitHue = 33;

// Each further badge adds one to this id, so the badge pictures must have consecutive ids.
constexpr GumpArtId kFirstBadgeArt = 2360;
constexpr Point kFirstBadge{26, 10};
constexpr int kBadgeStep = 14;

constexpr int kFooterFont = 6;
constexpr int kFooterLeft = 28;
constexpr int kFooterHeight = 88;
constexpr int kFooterMargins = 40;

// The scroll bar.
constexpr int kBarWidth = 20;
constexpr int kTrackTop = 22;

// The shard list, measured from its right or bottom edge.
constexpr int kNameRight = 150;
constexpr int kSecondColumnLeft = 140;
constexpr int kThirdColumnLeft = 80;
constexpr int kColumnWidth = 50;
constexpr int kSortRowHeight = 45;
constexpr int kSortButtonsTop = 40;
constexpr MessageId kSortByMessage = 1044580;

struct SortButton {
    int x;
    ButtonArts arts;
    int tooltip;
};

// `onSort` is told the index in this table, so changing the order changes what its listeners hear.
constexpr SortButton kSortButtons[] = {
    {80, {2363, 2364, 2365}, 100060},
    {188, {2366, 2367, 2368}, 100059},
    {296, {2369, 2370, 2371}, 100058},
};

// The shard list starts its names further right, which leaves room for the badges, and ends
// higher, above the sort buttons. A plain list of 200 by 150 has its rows in {20, 10, 180, 120}.
Rect ScrollListRows(Size size, bool shardList)
{
    return shardList ? Rect{74, 10, size.width - 30, size.height - 67}
                     : Rect{20, 10, size.width - 20, size.height - 30};
}

HueId OwnHue(const Choice& choice)
{
    return choice.hue != 0 ? choice.hue : kDefaultTextHue;
}

} // namespace

CChoiceListGump::CChoiceListGump(Point at, Size size, const Rect& rows, int asciiFont)
    : CGump(at, size), rows_(rows), font_(asciiFont)
{
    hitShape = HitShape::Rectangle;
}

void CChoiceListGump::AddChoice(Choice choice)
{
    // Choices beyond `kMaxChoices` are dropped without notice.
    if (choices_.size() < kMaxChoices)
        choices_.push_back(std::move(choice));
    Redraw();
}

void CChoiceListGump::ClearChoices()
{
    // The scroll position stays as it was; a refill that should start at the top needs
    // `ScrollTo(0)`.
    choices_.clear();
    Redraw();
}

void CChoiceListGump::SetBadge(std::size_t badge, std::optional<std::uint32_t> id)
{
    // `at` throws for a badge number out of range.
    badges_.at(badge) = id;
    Redraw();
}

void CChoiceListGump::SetFooter(CUnicodeString footer)
{
    footer_ = std::move(footer);
    Redraw();
}

void CChoiceListGump::SetFont(int asciiFont)
{
    font_ = asciiFont;
    Redraw();
}

void CChoiceListGump::ScrollTo(int firstVisible)
{
    // At least one choice stays in view: with 10 choices a request for 12 becomes 9. For an empty
    // list the inner result is -1, which becomes 0.
    firstVisible_ = std::max(std::min(firstVisible, static_cast<int>(choices_.size()) - 1), 0);
    Redraw();
    OnScrolled();
}

int CChoiceListGump::RowHeight() const
{
    // Never 0, because `RowAt` divides by it and the loop in `Paint` advances by it.
    return std::max(GumpFont::Ascii(font_).LineHeight(), 1);
}

int CChoiceListGump::RowAt(Point at) const
{
    // With `rows_.top` 10, a row height of 20 and first visible row 3, y = 55 gives 3 + 45 / 20 =
    // 5. A point outside the rows also yields a number here, so the next line tests the rectangle
    // too.
    const int row = firstVisible_ + (at.y - rows_.top) / RowHeight();
    return rows_.Contains(at) && row < std::ssize(choices_) ? row : -1;
}

void CChoiceListGump::ChooseAt(Point at)
{
    // A copy, because whoever hears of the choice may refill the list.
    if (const int row = RowAt(at); row >= 0)
        OnChoose(Choice(choices_[row]));
}

void CChoiceListGump::OnChoose(const Choice& choice)
{
    // The target hears of the choice before the listeners of `onChosen`.
    if (target)
        target->Choose(choice.id, choice.name);
    Notify(onChosen, choice);
}

void CChoiceListGump::OnLButtonDown(Point at)
{
    Window().BringToFront();
    press_ = at;
    idlesSincePress_ = 0;
}

void CChoiceListGump::OnIdle()
{
    // Chooses on the first idle call and then on every second one while the button is held. The
    // point is that of the press, even if the mouse has moved since.
    if (press_ && idlesSincePress_++ % 2 == 0)
        ChooseAt(*press_);
}

void CChoiceListGump::OnLButtonUp(Point)
{
    // A quick click may end before the next tick.
    if (idlesSincePress_ == 0)
        OnIdle();
    press_.reset();
}

void CChoiceListGump::OnMouseOver(Point at)
{
    SetCursorType(kPointerCursor);
    // Redraws only when the mouse enters or changes rows, not for every move within a row.
    if (!mouseInside_ || hoveredRow_ != RowAt(at))
        Redraw();
    mouseInside_ = true;
    hoveredRow_ = RowAt(at);
}

void CChoiceListGump::OnMouseLeave()
{
    mouseInside_ = false;
    hoveredRow_ = -1;
    Redraw();
}

void CChoiceListGump::Paint(Surface canvas)
{
    GumpFont::Ascii(kFooterFont, 0)
        .DrawWrapped(canvas, {kFooterLeft, Height() - kFooterHeight}, footer_, Width() - kFooterMargins);
    // A last row that fits only in part is still painted; `PaintCell` clips it at `rows_.bottom`.
    for (int row = firstVisible_, top = rows_.top; row < std::ssize(choices_) && top < rows_.bottom;
         ++row, top += RowHeight())
        PaintRow(canvas, choices_[row], top, row == hoveredRow_);
}

void CChoiceListGump::PaintBadges(Surface canvas, const Choice& choice, int top) const
{
    for (int badge = 0; badge < std::ssize(badges_); ++badge)
        if (badges_[badge] == choice.id)
            DrawGumpArt(canvas, kFirstBadge + Point{badge * kBadgeStep, top}, kFirstBadgeArt + badge);
}

void CChoiceListGump::PaintCell(Surface canvas, int left, int right, int top, const CUnicodeString& text,
                                HueId hue) const
{
    GumpFont::Ascii(font_, hue).DrawCut(canvas.Clipped({left, rows_.top, right, rows_.bottom}), {left, top}, text);
}

CScrollChoiceGump::CScrollChoiceGump(Point at, Size size, GumpArtId frameArt, bool shardList)
    : CChoiceListGump(at, size, ScrollListRows(size, shardList), kScrollListFont), frameArt_(frameArt),
      shardList_(shardList)
{
    inGameArea = true;
    const int x = Width() - kBarWidth;
    Add<CButtonGump>(
        {x, 1}, kScrollUpArts, [this] { ScrollTo(FirstVisible() - 1); }, ButtonKind::Repeat);
    Add<CButtonGump>(
        {x, TrackBottom()}, kScrollDownArts, [this] { ScrollTo(FirstVisible() + 1); }, ButtonKind::Repeat);
    thumb_ = &Add<CThumbGump>({x, kTrackTop}, Axis::Vertical, TrackBottom(), kScrollThumbArt);
    thumb_->onScroll = [this](int position, int range) {
        // Scales the thumb's way to a row: position 50 of 200 with 40 choices gives row 10. A
        // range of 0 would divide by zero.
        if (range > 0)
            ScrollTo(position * static_cast<int>(Choices().size()) / range);
    };
    if (shardList)
        AddSortButtons();
}

void CScrollChoiceGump::AddSortButtons()
{
    const int y = Height() - kSortButtonsTop;
    Add<CLabelGump>({3, y + 2}, GetClilocString(kSortByMessage), GumpFont::Unicode(0));
    for (std::size_t index = 0; index < std::size(kSortButtons); ++index) {
        const SortButton& button = kSortButtons[index];
        // The index is captured by value, since the loop variable is gone when the button is
        // clicked.
        Add<CButtonGump>({button.x, y}, button.arts, [this, index] { Notify(onSort, index); }).tooltip = button.tooltip;
    }
}

int CScrollChoiceGump::TrackBottom() const
{
    // Also where the lower arrow sits. The shard list leaves more space for the sort buttons: a
    // height of 300 gives 232 instead of 280.
    return Height() - (shardList_ ? 68 : 20);
}

void CScrollChoiceGump::OnScrolled()
{
    // During a drag the thumb caused the scroll itself, and setting it here would pull it away
    // from the mouse.
    if (!thumb_->IsDragging())
        thumb_->SetPosition(FirstVisible(), static_cast<int>(Choices().size()));
}

void CScrollChoiceGump::OnMouseWheel(Point, int notches)
{
    // Moves one row per event, however many notches it reports; positive ones go towards the top.
    ScrollTo(FirstVisible() - std::clamp(notches, -1, 1));
}

void CScrollChoiceGump::OnRButtonUp(Point)
{
    if (closesOnRightClick)
        Close();
}

void CScrollChoiceGump::OnChoose(const Choice& choice)
{
    // Read before the call, because whoever hears of the choice may change `target`. A list with a
    // target closes after one choice, one without stays open.
    const bool closes = static_cast<bool>(target);
    CChoiceListGump::OnChoose(choice);
    if (closes)
        Close();
}

void CScrollChoiceGump::Paint(Surface canvas)
{
    const int x = Width() - kBarWidth;
    const int trackTop = 1 + GetGumpArtSize(kScrollUpArts.up).height;
    DrawGumpArtFrameRect(canvas, {0, 0, x, Height() - (shardList_ ? kSortRowHeight : 0)}, frameArt_,
                         FrameDecorations::None);
    TileGumpArtRect(canvas, {x, trackTop, x + GetGumpArtSize(kScrollTrackArt).width, TrackBottom()}, kScrollTrackArt);
    DrawGumpArt(canvas, {x, trackTop}, kScrollTrackTopArt);
    DrawGumpArt(canvas, {x, TrackBottom() - GetGumpArtSize(kScrollTrackBottomArt).height}, kScrollTrackBottomArt);
    // Comes last, so that the rows and the footer lie over the frame.
    CChoiceListGump::Paint(canvas);
}

void CScrollChoiceGump::PaintRow(Surface canvas, const Choice& choice, int top, bool hovered)
{
    if (!shardList_)
        return PaintCell(canvas, rows_.left, rows_.right, top, choice.name, hovered ? kHoverHue : OwnHue(choice));
    const HueId hue = hovered ? kLitHue : OwnHue(choice);
    PaintBadges(canvas, choice, top);
    PaintCell(canvas, rows_.left, Width() - kNameRight, top, choice.name, hue);
    // A choice with a hue of its own shows its other two columns only under the mouse.
    if (choice.hue != 0 && !hovered)
        return;
    const int second = Width() - kSecondColumnLeft;
    const int third = Width() - kThirdColumnLeft;
    PaintCell(canvas, second, second + kColumnWidth, top, choice.secondColumn, hue);
    PaintCell(canvas, third, third + kColumnWidth, top, choice.thirdColumn, hue);
}

CPanelChoiceGump::CPanelChoiceGump(Point at, Size size) : CChoiceListGump(at, size, Rect::At({}, size), kPanelFont) {}

void CPanelChoiceGump::OnLButtonDown(Point at)
{
    // The press is recorded before the listeners of `onPressed` hear of it.
    CChoiceListGump::OnLButtonDown(at);
    Notify(onPressed);
}

void CPanelChoiceGump::PaintRow(Surface canvas, const Choice& choice, int top, bool)
{
    PaintBadges(canvas, choice, top);
    // The whole panel lights up while the mouse is inside, so the row under it does not matter.
    PaintCell(canvas, rows_.left, rows_.right, top, choice.name, mouseInside_ ? kLitHue : OwnHue(choice));
}
