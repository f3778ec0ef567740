/*
 * Shows journal text with a thumb, a scroll track and a button that holds the view in place. While
 * the button is up the view follows the newest entry; the wheel, the thumb and the track press it
 * down. Scrolling moves the thumb through OnScrolled, and a dragged thumb moves the text through
 * FollowThumb.
 */
#include "client2d/windows/mahjong/text_gump.h"

#include "client2d/ui/controls/button.h"
#include "client2d/ui/controls/thumb.h"

namespace {

constexpr GumpArtId kThumbArt = 9780;
constexpr ButtonArts kJumpArts{.down = 2092};

constexpr int kMargin = 15;
constexpr Point kThumbStart{302, kMargin};
constexpr int kJumpX = 305;
constexpr int kTrackLeft = 288;
constexpr int kTrackRight = 312;
constexpr int kThumbGrip = 8; ///< How far below its top the thumb comes to lie under a press.
constexpr int kPageEntries = 10;

int TrackEnd(Size view)
{
    return view.height - GetGumpArtSize(kThumbArt).height;
}

} // namespace

CMahjongTextGump::CMahjongTextGump(Point at, Size size)
    : thumb_(Add<CThumbGump>(kThumbStart, Axis::Vertical, TrackEnd(size), kThumbArt)),
      jump_(Add<CButtonGump>({kJumpX, TrackEnd(size)}, kJumpArts, GumpAction(), ButtonKind::Toggle))
{
    opaque = false;
    hitShape = HitShape::PixelsOrChildren;
    MoveTo(at);
    SetSize(size);
    thumb_.onScroll = [this](int position, int range) { FollowThumb(position, range); };
    jump_.onClick = [this] {
        if (FollowsNewest())
            RewrapLines();
    };
    RewrapLines();
}

Rect CMahjongTextGump::TextRect() const
{
    return LocalRect().Grown(-kMargin);
}

bool CMahjongTextGump::FollowsNewest() const
{
    return !jump_.IsDown();
}

void CMahjongTextGump::Hold()
{
    jump_.SetDown(true);
}

void CMahjongTextGump::OnScrolled()
{
    // During a drag the thumb leads and must not be set back by the scroll it causes.
    if (!thumb_.IsDragging())
        thumb_.SetPosition(ScrollOffset(), ContentHeight());
}

void CMahjongTextGump::FollowThumb(int position, int range)
{
    Hold();
    // Position 50 of 200 in 800 of content scrolls to 200. Both 0 and 1 mean the top, and a range
    // of 0 is raised to 1 before the division.
    ScrollTo(position <= 1 ? 0 : position * ContentHeight() / std::max(range, 1));
}

void CMahjongTextGump::OnMouseWheel(Point at, int notches)
{
    Hold();
    CJournalView::OnMouseWheel(at, notches);
}

void CMahjongTextGump::OnLButtonDown(Point at)
{
    if (Rect{kTrackLeft, TextRect().top, kTrackRight, TextRect().bottom}.Contains(at))
        trackPress_ = at.y - kThumbGrip;
    else
        CJournalView::OnLButtonDown(at);
}

void CMahjongTextGump::OnLButtonUp(Point at)
{
    trackPress_.reset();
    CJournalView::OnLButtonUp(at);
}

void CMahjongTextGump::Update()
{
    // Flips on each frame of a held press, so the text pages on every other one.
    pagedLastFrame_ = trackPress_ && !pagedLastFrame_;
    if (pagedLastFrame_)
        PageTowards(*trackPress_);
}

void CMahjongTextGump::PageTowards(int y)
{
    // Asked again after the scroll, which moves the thumb.
    const auto isAbove = [&] { return y < thumb_.Position().y; };
    const bool upwards = isAbove();
    Hold();
    ScrollByEntries(upwards ? -kPageEntries : kPageEntries);
    // The page went past the press, so the thumb is set level with it instead of jumping to and
    // fro.
    if (isAbove() != upwards)
        FollowThumb(y - kThumbStart.y, thumb_.Range());
}
