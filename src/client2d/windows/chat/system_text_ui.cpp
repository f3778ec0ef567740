/*
 * Turns system messages into barks without an object and passes the journal's changes on to the
 * views in open windows. Both journal calls go through TellViews, which is given the member
 * function to call and searches the windows each time, so a view needs no registration.
 */
#include "client2d/windows/chat/system_text_ui.h"

#include "client2d/ui/gump_manager.h"
#include "client2d/windows/chat/bark_gump.h"
#include "client2d/windows/chat/journal_view.h"
#include "pixels/ascii_font.h"

namespace {

void TellViews(void (CJournalView::*change)(const JournalEntry&), const JournalEntry& entry)
{
    // Only the direct children of a window are searched. A view nested deeper inside another
    // control would get no lines.
    for (const auto& window : GumpManager::Get().Windows())
        for (const auto& child : window->Children())
            if (auto* view = child->As<CJournalView>())
                (view->*change)(entry);
}

} // namespace

/// Speech names the ASCII or the wide font of that number. Nothing is shown or kept when the ASCII font is not
/// loaded.
void SystemTextUi::ShowSystemText(HueId hue, SpeechFont font, std::string_view text)
{
    const int asciiFont = static_cast<int>(font);
    if (IsAsciiFontLoaded(asciiFont))
        OpenBark(nullptr, {.text = UniStrFromAscii(text), .hue = hue, .font = asciiFont});
}

void SystemTextUi::ShowWideSystemText(HueId hue, SpeechFont font, std::u16string_view text)
{
    OpenBark(nullptr, {.text = CUnicodeString(text), .wide = true, .hue = hue, .font = static_cast<int>(font)});
}

void SystemTextUi::JournalLineDropping(const JournalEntry& oldest)
{
    TellViews(&CJournalView::OnJournalLineDropping, oldest);
}

void SystemTextUi::JournalLineAdded(const JournalEntry& newest)
{
    TellViews(&CJournalView::OnJournalLineAdded, newest);
}
