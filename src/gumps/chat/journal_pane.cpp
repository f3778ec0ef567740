/*
 * Keeps wrapped copies of journal entries with their measured heights and shows the slice that
 * starts `offset_` pixels into them. Heights depend on the text width, so a change of bounds
 * measures everything again. Lines that arrive or drop adjust `contentHeight_` first and then go
 * through `ScrollTo`, which clamps the offset against it and moves the thumb.
 */
#include "gumps/chat/journal_pane.h"

#include "gumps/chat/bark_gump.h"
#include "gumps/chat/titled_window.h"
#include "pixels/gump_background.h"
#include "world/objects/tile_object.h"

namespace {

constexpr int kAsciiJournalFont = 9;
constexpr int kMargin = 5;
constexpr int kLineGap = 1;
constexpr int kScrollStep = 18;

GumpFont GetFont(const JournalEntry& entry)
{
    return entry.wide ? GetWideTextFont(entry.hue) : GumpFont::Ascii(kAsciiJournalFont, NormalizeHue(entry.hue));
}

} // namespace

CJournalPane::CJournalPane(std::optional<SpeakerKind> only) : only_(only), bar_(Add<CScrollBarControl>())
{
    bar_.onArrow = [this](bool down) { ScrollTo(offset_ + (down ? kScrollStep : -kScrollStep)); };
    bar_.onScroll = [this](int position, int range) {
        // Maps the thumb's travel to pixels: with a MaxOffset of 200, position 30 of 120 gives 50.
        // A bar with no travel counts as being at the bottom.
        offset_ = range > 0 ? MaxOffset() * position / range : MaxOffset();
        Redraw();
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

void CJournalPane::RewrapLines()
{
    lines_.clear();
    contentHeight_ = 0;
    for (const JournalEntry& entry : Journal::Get().entries)
        Append(entry);
    ScrollTo(MaxOffset());
}

void CJournalPane::Append(const JournalEntry& entry)
{
    if (only_ && entry.kind != *only_)
        return;
    lines_.push_back({entry, GetFont(entry).MeasureWrapped(entry.text, TextRect().Width()).height + kLineGap});
    contentHeight_ += lines_.back().height;
}

void CJournalPane::ScrollTo(int offset)
{
    offset_ = std::clamp(offset, 0, MaxOffset());
    bar_.SetThumbPosition(offset_, MaxOffset());
    Redraw();
}

const JournalEntry* CJournalPane::FirstShownEntry() const
{
    int bottom = 0;
    for (const Line& line : lines_)
        if ((bottom += line.height) > offset_)
            return &line.entry;
    return nullptr;
}

void CJournalPane::OnJournalLineDropping(const JournalEntry& oldest)
{
    // A pane limited to one kind may never have taken this entry, so its own first line must stay.
    if (lines_.empty() || lines_.front().entry.number != oldest.number)
        return;
    const int height = lines_.front().height;
    lines_.pop_front();
    contentHeight_ -= height;
    // Moving back by the height that was removed keeps the visible text still: offset 50 less a
    // line of 15 becomes 35. If that line was itself in view, the clamp stops at 0.
    ScrollTo(offset_ - height);
}

void CJournalPane::OnJournalLineAdded(const JournalEntry& newest)
{
    // Must be asked before `Append`, which raises MaxOffset and would make a pane at the bottom
    // look scrolled back.
    const bool follows = offset_ == MaxOffset();
    Append(newest);
    ScrollTo(follows ? MaxOffset() : offset_);
}

void CJournalPane::OnMouseWheel(Point, int notches)
{
    ScrollTo(offset_ - notches * kScrollStep);
}

void CJournalPane::Paint(Surface canvas)
{
    const Rect text = TextRect();
    DrawGumpArtFrameRect(canvas, text.Grown(kMargin), kDarkFieldFrame, FrameDecorations::None);
    int top = text.top - offset_;
    for (const Line& line : lines_) {
        if (top < text.bottom && top + line.height > text.top)
            GetFont(line.entry).DrawWrapped(canvas.Clipped(text), {text.left, top}, line.entry.text, text.Width());
        top += line.height;
    }
}
