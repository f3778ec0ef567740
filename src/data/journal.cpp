/*
 * Keeps the journal's recent lines and writes the optional log. The `Show` functions set the
 * speaker kind and hand the text to `TextUi`; the `Add...SystemMessage` functions log a line,
 * store it and then notify the views. Narrow and wide variants meet in `AddEntry` and `LogLine`,
 * which work on the shared `Journal`.
 */
#include "data/journal.h"

#include "base/byte_writer.h"
#include "data/strings.h"
#include "seam/file_traits.h"
#include "seam/text_ui.h"

namespace {

// Numbers run on from the newest entry while old ones drop out: after 250 lines, counted from an
// empty journal, it holds numbers 150 to 249. The returned count stays at 100 once the journal is
// full.
int AddEntry(std::u16string_view text, HueId hue, bool wide)
{
    Journal& journal = Journal::Get();
    auto& entries = journal.entries;
    // Made first, because the text may be a view of the entry that is about to go.
    JournalEntry entry{entries.empty() ? 0 : entries.back().number + 1, CUnicodeString(text), hue, wide,
                       journal.speaker.kind};
    if (entries.size() >= kMaxJournalEntries) {
        // Views are told before the entry is removed, while the reference they receive is still
        // valid.
        if (JournalPlaceUi* views = JournalPlaceUi::Find())
            views->JournalLineDropping(entries.front());
        entries.pop_front();
    }
    entries.push_back(std::move(entry));
    return static_cast<int>(entries.size());
}

/// The log takes one of the two forms of the line.
void LogLine(std::string_view narrow, std::u16string_view wide)
{
    Journal& journal = Journal::Get();
    if (journal.logOptions.fileName.empty())
        return;
    if (!journal.log)
        journal.log = FileManager::openPath(journal.logOptions.fileName, "a+");
    if (!journal.log)
        return;

    ByteWriter line;
    // Existing wide logs have the line feed first.
    if (journal.logOptions.unicode || GetFileTraits().alwaysLogsWide)
        line.WideUnits(wide, std::endian::little).WideUnits(u"\n\r", std::endian::little);
    else
        line.Append(AsBytes(narrow)).U8('\n');
    std::fwrite(line.Data().data(), 1, line.Length(), journal.log.get());
    // Flushed after each line, so that the log is up to date even if the program ends abruptly.
    std::fflush(journal.log.get());
}

} // namespace

void ShowSystemMessage(HueId hue, SpeechFont font, std::string_view text)
{
    // Set before the text is shown, because `AddEntry` copies the kind from here. Set afterwards,
    // the line could carry the previous speaker's kind.
    Journal::Get().speaker.kind = SpeakerKind::System;
    TextUi::Get().ShowSystemText(hue, font, text);
}

void ShowUnicodeSystemMessage(HueId hue, SpeechFont font, std::u16string_view text, SpeakerKind kind)
{
    Journal::Get().speaker.kind = kind;
    TextUi::Get().ShowWideSystemText(hue, font, text);
}

void AddSystemMessage(std::string_view text, HueId hue)
{
    // Muting stops the log as well as the entry. `AddJournalEntry` and `LogJournalLine` do not
    // test it themselves.
    if (Journal::Get().muted)
        return;
    LogJournalLine(text);
    AddJournalEntry(text, hue);
    // Must follow the adding: `back()` is then the new line, and the deque cannot be empty.
    TextUi::Get().JournalLineAdded(Journal::Get().entries.back());
}

void AddUnicodeSystemMessage(std::u16string_view text, HueId hue)
{
    if (Journal::Get().muted)
        return;
    LogUnicodeJournalLine(text);
    AddUnicodeJournalEntry(text, hue);
    TextUi::Get().JournalLineAdded(Journal::Get().entries.back());
}

int AddJournalEntry(std::string_view text, HueId hue)
{
    return AddEntry(UniStrFromAscii(text), hue, false);
}

int AddUnicodeJournalEntry(std::u16string_view text, HueId hue)
{
    return AddEntry(text, hue, true);
}

void LogJournalLine(std::string_view text)
{
    LogLine(text, UniStrFromAscii(text));
}

void LogUnicodeJournalLine(std::u16string_view text)
{
    // Both forms are prepared here, and `LogLine` picks one by the log options and the file
    // traits.
    LogLine(UniStrToAscii7(text), text);
}
