/*
 * Joins a wrapped journal view to a scroll bar in both directions: arrows and thumb drags become
 * ScrollTo calls, and each scroll comes back through OnScrolled to place the thumb. The wrapping
 * depends on the pane's width, so SetBounds sets the size first and rewraps last.
 */
#include "client2d/windows/chat/journal_pane.h"

#include "client2d/windows/chat/titled_window.h"
#include "pixels/gump_background.h"

namespace {

constexpr int kMargin = 5;

} // namespace

CJournalPane::CJournalPane(std::optional<SpeakerKind> only) : CJournalView(only), bar_(Add<CScrollBarControl>())
{
    bar_.onArrow = [this](bool down) { ScrollTo(ScrollOffset() + (down ? kScrollStep : -kScrollStep)); };
    bar_.onScroll = [this](int position, int range) {
        // Position 50 in a range of 200, with a MaxOffset of 400, scrolls to 100. A range of zero
        // cannot be divided by and goes to the end.
        ScrollTo(range > 0 ? MaxOffset() * position / range : MaxOffset());
    };
}

void CJournalPane::SetBounds(const Rect& bounds)
{
    MoveTo(bounds.Origin());
    SetSize(bounds.GetSize());
    bar_.SetBounds({Width() - CScrollBarControl::BarWidth(), 0}, Height());
    RewrapLines();
}

Rect CJournalPane::TextRect() const
{
    return Rect{0, 0, Width() - CScrollBarControl::BarWidth(), Height()}.Grown(-kMargin);
}

void CJournalPane::OnScrolled()
{
    bar_.SetThumbPosition(ScrollOffset(), MaxOffset());
}

void CJournalPane::Paint(Surface canvas)
{
    DrawGumpArtFrameRect(canvas, TextRect().Grown(kMargin), kDarkFieldFrame, FrameDecorations::None);
    CJournalView::Paint(canvas);
}
