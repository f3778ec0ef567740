// The journal's lines, wrapped and scrolled. Any window may have such a view as its child: it is kept up to date.
#pragma once

#include <deque>

#include "client2d/ui/controls/control.h"
#include "data/journal.h"

/// Draws nothing but the text: a background and the means to scroll are for the derived class.
class CJournalView : public CControl {
public:
    /// With a kind, only the lines of that kind.
    explicit CJournalView(std::optional<SpeakerKind> only = {}) : only_(only) {}

    /// Fills it anew from the journal and moves it to the newest lines.
    void RewrapLines();
    /// The line at its top edge; null while it is empty.
    const JournalEntry* FirstShownEntry() const;

    void OnJournalLineDropping(const JournalEntry& oldest);
    void OnJournalLineAdded(const JournalEntry& newest);
    void OnMouseWheel(Point at, int notches) override;

protected:
    static constexpr int kScrollStep = 18;

    virtual Rect TextRect() const = 0;
    virtual int MaxOffset() const { return NewestOffset(); }
    /// By default, unless the player has scrolled back.
    virtual bool FollowsNewest() const { return offset_ == NewestOffset(); }
    virtual void OnScrolled() = 0;
    void Paint(Surface canvas) override;

    // In pixels.
    int ContentHeight() const { return contentHeight_; }
    int ScrollOffset() const { return offset_; }
    void ScrollTo(int offset);
    /// To the top of the line that is so many further down, or up.
    void ScrollByEntries(int count);

private:
    struct Line {
        JournalEntry entry;
        int height = 0;
    };

    int NewestOffset() const { return std::max(contentHeight_ - TextRect().Height(), 0); }
    int FirstShownLine() const;
    void Append(const JournalEntry& entry);

    std::optional<SpeakerKind> only_;
    std::deque<Line> lines_;
    int contentHeight_ = 0;
    int offset_ = 0;
};
