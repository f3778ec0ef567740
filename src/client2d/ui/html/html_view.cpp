/*
 * Turns mouse input into changes of scroll position, selection and bounds, and asks for a redraw
 * so that `Paint` shows them. Painting also measures: it finds the scroll range, so code that
 * needs the range or the places of links calls `Picture` first. A press stores its point and the
 * kind of drag, which the drag and release handlers then read. Points are relative to the view's
 * own corner.
 */
#include "client2d/ui/html/html_view.h"

#include <utility>

#include "client2d/ui/gump_manager.h"
#include "client2d/ui/web_page.h"
#include "pixels/gump_background.h"
#include "platform/input.h"

namespace {

constexpr GumpArtId kPaperBackgroundArt = 3000;
constexpr GumpArtId kScrollBackgroundArt = 3500;
constexpr int kWheelStep = 10;
constexpr int kMinDraggedSide = 30;

enum Piece { kTopLeft, kTop, kTopRight, kLeft, kMiddle, kRight, kBottomLeft, kBottom, kBottomRight };

bool IsShiftDown()
{
    return Input::Get().modifiers.shift;
}

} // namespace

CHtmlView::CHtmlView(Point at, Size size, unsigned viewFlags)
    : CControl(at, size), flags_(viewFlags), document_({}, viewFlags, kOpaqueBlack)
{
    opaque = false;
    hitShape = HitShape::Rectangle;
    if (!Has(HtmlFlag::NoScrollBar)) {
        scrollBar_ = &Add<CScrollBarControl>();
        scrollBar_->onArrow = [this](bool down) { ScrollTo(scroll_ + (down ? kHtmlLineHeight : -kHtmlLineHeight)); };
        // Converts the bar's units to pixels of text: position 50 of 200 with a scroll range of
        // 1000 gives 250. The product is taken in 64 bits so that it can't overflow, and a range
        // of zero is skipped because it is the divisor.
        scrollBar_->onScroll = [this](int position, int range) {
            if (range > 0)
                ScrollTo(static_cast<int>(std::int64_t{position} * ScrollRange() / range));
        };
    }
    SetBounds(at, size);
}

void CHtmlView::SetBounds(Point at, Size size)
{
    MoveTo(at);
    SetSize(size);
    if (scrollBar_ != nullptr)
        scrollBar_->SetBounds({InnerWidth(), 0}, size.height);
    Redraw();
}

void CHtmlView::SetText(std::u16string_view text, Pixel colour)
{
    document_ = CHtmlText(text, flags_, colour);
    // Must follow the new document, since `TextLength` reads it. A negative caret, which means
    // there is none, passes through `min` unchanged.
    selection_ = {std::min(selection_.caret, TextLength()), std::min(selection_.end, TextLength())};
    scroll_ = 0;
    Redraw();
}

GumpArtId CHtmlView::BackgroundArt(int piece) const
{
    return (Has(HtmlFlag::PaperBackground | HtmlFlag::SingleLine) ? kPaperBackgroundArt : kScrollBackgroundArt) + piece;
}

int CHtmlView::InnerWidth() const
{
    return Width() - (scrollBar_ != nullptr ? CScrollBarControl::BarWidth() : 0);
}

Rect CHtmlView::TextRect() const
{
    if (Has(HtmlFlag::NoBackground))
        return {0, 0, InnerWidth(), Height()};
    const int side = GetGumpArtSize(BackgroundArt(kLeft)).width;
    const int edge = GetGumpArtSize(BackgroundArt(kTop)).height;
    return {side, edge, InnerWidth() - side, Height() - edge};
}

// Fills a grid of three by three. `Piece` runs row by row, so 3 * band + column picks the art:
// band 2, column 1 is 7, `kBottom`. The side widths are measured for each band, while the height
// of the top piece serves for both the top and bottom bands. Reordering `Piece` would misplace the
// art.
void CHtmlView::PaintBackground(Surface canvas) const
{
    const auto widthOf = [this](int piece) { return GetGumpArtSize(BackgroundArt(piece)).width; };
    const int width = InnerWidth();
    const int edge = GetGumpArtSize(BackgroundArt(kTop)).height;
    const int bands[] = {0, edge, Height() - edge, Height()};
    for (int band = 0; band < 3; ++band) {
        const int first = 3 * band;
        const int columns[] = {0, widthOf(first), width - widthOf(first + 2), width};
        for (int column = 0; column < 3; ++column) {
            TileGumpArtRect(canvas, {columns[column], bands[band], columns[column + 1], bands[band + 1]},
                            BackgroundArt(first + column));
        }
    }
}

void CHtmlView::Paint(Surface canvas)
{
    if (!Has(HtmlFlag::NoBackground))
        PaintBackground(canvas);
    const Surface text = canvas.Clipped(TextRect());
    const int height = document_.Render(text, scroll_, selection_, Has(HtmlFlag::NoBackground));
    // A text 500 high in an area of 200 can scroll by 300; one that fits gives 0. The thumb is set
    // afterwards because it needs this new range.
    scrollRange_ = std::max(height - text.Clip().Height(), 0);
    if (scrollBar_ != nullptr)
        scrollBar_->SetThumbPosition(scroll_, scrollRange_);
    if (!highlighted)
        return;

    for (int y = text.Clip().top; y < text.Clip().bottom; ++y) {
        for (int x = text.Clip().left; x < text.Clip().right; ++x) {
            if (text.Get({x, y}) == kTransparent)
                text.Set({x, y}, kOpaqueBlack);
            else
                InvertPixels(text, Rect::At({x, y}, {1, 1}));
        }
    }
}

int CHtmlView::ScrollRange()
{
    Picture(); // The range, like the places of the links, is a result of painting.
    return scrollRange_;
}

void CHtmlView::ScrollTo(int position)
{
    position = std::clamp(position, 0, ScrollRange());
    // An unchanged position causes no redraw, so pushing against either end costs no new picture.
    if (std::exchange(scroll_, position) != position)
        Redraw();
}

void CHtmlView::OnMouseWheel(Point, int notches)
{
    // Positive notches move towards the start: 3 of them take 30 from the position, and `ScrollTo`
    // stops at 0.
    ScrollTo(scroll_ - notches * kWheelStep);
}

void CHtmlView::DropPlaceholder()
{
    // The flag is cleared as it is read, so the hint is erased once and text typed later survives
    // the next click.
    if (std::exchange(placeholder, false))
        document_.EditableText().clear();
}

void CHtmlView::PointAt(Point at, bool extend)
{
    if (!IsEditable())
        return;
    DropPlaceholder();
    if (!HasFocus())
        SetGumpFocus(*this);
    const int index = document_.CharIndexAtPoint(at, TextRect(), scroll_).value_or(0);
    if (extend && index == selection_.end)
        return;
    // Extending keeps `caret` as the fixed end and moves `end`: a press at 4 dragged to 9 gives
    // {4, 9}. Without a caret yet, both start at the index.
    selection_ = {extend && selection_.caret >= 0 ? selection_.caret : index, index};
    Redraw();
}

void CHtmlView::OnLButtonDown(Point at)
{
    pressedAt_ = at;
    drag_ = resizable && IsShiftDown() ? Drag::Resizing : Drag::None;
    if (drag_ != Drag::None)
        return;
    Notify(HtmlViews::Get().onAnyPress);
    // A movable view uses the press to start a move, so it places no caret and doesn't report
    // `onClick`.
    if (movable) {
        drag_ = Drag::Moving;
        return;
    }
    if (TextRect().Contains(at)) {
        PointAt(at, false);
        if (Has(HtmlFlag::Clickable))
            Notify(onClick);
    }
    CControl::OnLButtonDown(at);
}

void CHtmlView::OnMouseDrag(Point at)
{
    // Decided again at each step, so pressing or releasing Shift during a drag switches between
    // resizing and moving.
    if (drag_ != Drag::None)
        drag_ = resizable && IsShiftDown() ? Drag::Resizing : Drag::Moving;

    if (drag_ == Drag::Moving) {
        // `pressedAt_` stays as it is here: the view moves along, so the mouse comes back to the
        // same point within it.
        MoveBy(at - pressedAt_);
    } else if (drag_ == Drag::Resizing) {
        ResizeByDrag(at);
    } else if (DragSelects()) {
        if (TextRect().Contains(at))
            PointAt(at, true);
    } else {
        CControl::OnMouseDrag(at);
    }
}

void CHtmlView::ResizeByDrag(Point at)
{
    const Size size{Width() + at.x - pressedAt_.x, Height() + at.y - pressedAt_.y};
    // A refused step leaves `pressedAt_` alone, so the size picks up again once the mouse has come
    // back far enough.
    if (size.width < kMinDraggedSide || size.height < kMinDraggedSide)
        return;
    SetBounds(Position(), size);
    // The corner stays put while resizing, so the next step must count from here. Pressed at x 90
    // in a width of 100, a drag to 95 gives 105, and one to 97 then gives 107.
    pressedAt_ = at;
    HtmlViews::Get().lastSize = size;
}

void CHtmlView::OnLButtonUp(Point at)
{
    if (std::exchange(drag_, Drag::None) == Drag::Moving)
        HtmlViews::Get().lastPosition = Position();
    // Brings the places of the links up to date before the point is tested against them.
    Picture();
    Follow(document_.ActivateLink(at));
    // Following a link can close the view, and then the base class is not called. After a
    // selecting drag it gets the point of the press, as if the mouse had not moved.
    if (!IsClosed())
        CControl::OnLButtonUp(DragSelects() ? pressedAt_ : at);
}

void CHtmlView::Follow(const LinkAction& link)
{
    if (link.kind == LinkAction::Kind::None)
        return;
    Redraw();
    if (link.kind == LinkAction::Kind::Scroll) {
        ScrollTo(link.y);
        return;
    }
    selection_ = {};
    if (link.kind == LinkAction::Kind::Help)
        Notify(HtmlViews::Get().followHelpLink, link.href);
    else if (link.kind == LinkAction::Kind::Internal)
        Notify(onInternalLink, link.href);
    else
        OpenWebPage(UniStrToUtf8(link.href));
}
