// The journal's lines in a dark field, beside a scroll bar.
#pragma once

#include "client2d/ui/controls/scroll_bar.h"
#include "client2d/windows/chat/journal_view.h"

class CJournalPane : public CJournalView {
public:
    explicit CJournalPane(std::optional<SpeakerKind> only = {});

    void SetBounds(const Rect& bounds);

protected:
    Rect TextRect() const override;
    void OnScrolled() override;
    void Paint(Surface canvas) override;

private:
    CScrollBarControl& bar_;
};
