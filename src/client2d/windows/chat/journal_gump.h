// The journal window. `OpenGumpByArt` opens it.
#pragma once

#include "client2d/windows/chat/titled_window.h"

// Declares the titled window that leaves its content to one `CJournalPane` and describes itself
// for the desktop file as the journal.
class CJournalPane;

class CTextGump : public CTitledWindow, public DesktopWindow {
public:
    CTextGump();

    std::optional<DesktopRecord> SaveToDesktop() const override { return Describe(DesktopKind::Journal); }

protected:
    void Layout(const Rect& inside) override;

private:
    CJournalPane& pane_;
};
