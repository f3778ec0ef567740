// The journal's lines, wrapped, beside a scroll bar. Any window may have one as its child: the pane is kept up to date.
#pragma once

#include <deque>

#include "data/journal.h"
#include "gump/controls/scroll_bar.h"

/// It follows the newest line unless the player has scrolled back.
class CJournalPane : public CControl {
public:
    /// With a kind, only the lines of that kind.
    explicit CJournalPane(std::optional<SpeakerKind> only = {});

    void SetBounds(const Rect& bounds);
    /// Fills it anew from the journal and moves it to the newest lines.
    void RewrapLines();
    /// The line at its top edge; null while it is empty.
    const JournalEntry* FirstShownEntry() const;

    void OnJournalLineDropping(const JournalEntry& oldest);
    void OnJournalLineAdded(const JournalEntry& newest);
    void OnMouseWheel(Point at, int notches) override;

protected:
    void Paint(Surface canvas) override;

private:
    struct Line {
        JournalEntry entry;
        int height = 0;
    };

    Rect TextRect() const;
    int MaxOffset() const { return std::max(contentHeight_ - TextRect().Height(), 0); }
    void Append(const JournalEntry& entry);
    void ScrollTo(int offset);

    std::optional<SpeakerKind> only_;
    CScrollBarControl& bar_;
    std::deque<Line> lines_;
    int contentHeight_ = 0;
    int offset_ = 0;
};
