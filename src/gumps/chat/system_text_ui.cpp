/*
 * Shows system texts as barks without a speaker and passes journal changes on to the panes in open
 * windows. The panes are looked up at each change, so they need no registration.
 */
#include "gumps/chat/system_text_ui.h"

#include "gump/gump_manager.h"
#include "gumps/chat/bark_gump.h"
#include "gumps/chat/journal_pane.h"
#include "pixels/ascii_font.h"

namespace {

// Looks at the direct children of each window and no deeper, so a pane has to be added to the
// window itself to be kept up to date.
void TellPanes(void (CJournalPane::*change)(const JournalEntry&), const JournalEntry& entry)
{
    for (const auto& window : GumpManager::Get().Windows())
        for (const auto& child : window->Children())
            if (auto* pane = dynamic_cast<CJournalPane*>(child.get()))
                (pane->*change)(entry);
}

} // namespace

void SystemTextUi::ShowSystemText(HueId hue, int asciiFont, std::string_view text)
{
    // A text in a font that is not loaded is dropped.
    if (IsAsciiFontLoaded(asciiFont))
        OpenBark(nullptr, {.text = UniStrFromAscii(text), .hue = hue, .font = asciiFont});
}

void SystemTextUi::ShowWideSystemText(HueId hue, int font, std::u16string_view text)
{
    OpenBark(nullptr, {.text = CUnicodeString(text), .wide = true, .hue = hue, .font = font});
}

void SystemTextUi::JournalLineDropping(const JournalEntry& oldest)
{
    TellPanes(&CJournalPane::OnJournalLineDropping, oldest);
}

void SystemTextUi::JournalLineAdded(const JournalEntry& newest)
{
    TellPanes(&CJournalPane::OnJournalLineAdded, newest);
}
