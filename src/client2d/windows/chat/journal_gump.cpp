/*
 * Builds the journal window around a single pane, which `Layout` stretches over the whole inside.
 */
#include "client2d/windows/chat/journal_gump.h"

#include "client2d/windows/chat/journal_pane.h"
#include "client2d/windows/window_kinds.h"

CTextGump::CTextGump() : CTitledWindow(u"Journal", {200, 130}, kJournalIcon), pane_(Add<CJournalPane>())
{
    kind = WindowKind::Journal;
    keptOnDeath = true;
    Resize({330, 260});
}

void CTextGump::Layout(const Rect& inside)
{
    pane_.SetBounds(inside);
}
