/*
 * Keeps its own copy of the journal's entries with the pixel height that each wraps to, so that
 * scrolling and painting work on sums of heights. RewrapLines fills the copy; after that, new
 * lines are added at the back and old ones dropped from the front. The offset changes only in
 * ScrollTo, which clamps it, tells the derived class and redraws.
 */
#include "client2d/windows/chat/journal_view.h"

#include "client2d/windows/chat/bark_gump.h"
#include "world/objects/tile_object.h"

namespace {

constexpr int kAsciiJournalFont = 9;
constexpr int kLineGap = 1;

GumpFont GetFont(const JournalEntry& entry)
{
    return entry.wide ? GetWideTextFont(entry.hue) : GumpFont::Ascii(kAsciiJournalFont, NormalizeHue(entry.hue));
}

} // namespace

void CJournalView::RewrapLines()
{
    lines_.clear();
    contentHeight_ = 0;
    for (const JournalEntry& entry : Journal::Get().entries)
        Append(entry);
    ScrollTo(NewestOffset());
}

void CJournalView::Append(const JournalEntry& entry)
{
    if (only_ && entry.kind != *only_)
        return;
    // The height holds for the present text width only, so a change of width calls for
    // RewrapLines.
    lines_.push_back({entry, GetFont(entry).MeasureWrapped(entry.text, TextRect().Width()).height + kLineGap});
    contentHeight_ += lines_.back().height;
}

void CJournalView::ScrollTo(int offset)
{
    offset_ = std::clamp(offset, 0, MaxOffset());
    OnScrolled();
    Redraw();
}

void CJournalView::ScrollByEntries(int count)
{
    const int first = std::clamp<int>(FirstShownLine() + count, 0, std::ssize(lines_));
    int offset = 0;
    for (int line = 0; line < first; ++line)
        offset += lines_[line].height;
    ScrollTo(offset);
}

int CJournalView::FirstShownLine() const
{
    int line = 0;
    // With three lines of 20 pixels and an offset of 45, two lines end by 40 and the result is 2,
    // a line that is partly scrolled off.
    for (int top = 0; line < std::ssize(lines_) && top + lines_[line].height <= offset_; ++line)
        top += lines_[line].height;
    return line;
}

const JournalEntry* CJournalView::FirstShownEntry() const
{
    const int line = FirstShownLine();
    return line < std::ssize(lines_) ? &lines_[line].entry : nullptr;
}

void CJournalView::OnJournalLineDropping(const JournalEntry& oldest)
{
    // With a filter the dropped entry may never have been copied, so the front line must match by
    // number.
    if (lines_.empty() || lines_.front().entry.number != oldest.number)
        return;
    const int height = lines_.front().height;
    lines_.pop_front();
    contentHeight_ -= height;
    // Taking the same height off the offset keeps the text in place for a player who has scrolled
    // back.
    ScrollTo(offset_ - height);
}

void CJournalView::OnJournalLineAdded(const JournalEntry& newest)
{
    // Asked before Append, as the new line's height moves NewestOffset and the view would no
    // longer seem to be at the end.
    const bool follows = FollowsNewest();
    Append(newest);
    ScrollTo(follows ? NewestOffset() : offset_);
}

void CJournalView::OnMouseWheel(Point, int notches)
{
    ScrollTo(offset_ - notches * kScrollStep);
}

void CJournalView::Paint(Surface canvas)
{
    const Rect text = TextRect();
    int top = text.top - offset_;
    for (const Line& line : lines_) {
        if (top < text.bottom && top + line.height > text.top)
            GetFont(line.entry).DrawWrapped(canvas.Clipped(text), {text.left, top}, line.entry.text, text.Width());
        top += line.height;
    }
}
