/*
 * Keeps a column of one-line fields in which filling the last one appends another and emptying one
 * takes it out. SetEntries rebuilds the rows, and each field's change leads to EntryChanged, which
 * restores the free entry before it tells the owner. With pickPlayers the fields take no typing: a
 * double click starts a target cursor, and the mobile it hits fills the entry.
 */
#include "client2d/windows/options/edit_list_gump.h"

#include "client2d/ui/gump_manager.h"
#include "data/journal.h"
#include "net/packet_buffer.h"
#include "net/requests/world_requests.h"
#include "settings/filter_lists.h"
#include "world/objects/mobile.h"
#include "world/objects/target_mode.h"

namespace {

constexpr Size kEntrySize{136, 17};
constexpr HueId kSelectedHue = 88;
constexpr std::u16string_view kUnpickedText = u"(new)";
constexpr SpeechFont kMessageFont{3};

void TakePickedPlayer(InputControl* field, CDrawable& picked)
{
    if (const CMobile* mobile = AsMobile(&picked); mobile != nullptr && field != nullptr) {
        // The serial is known at once but the name must be asked for, so the entry shows this text
        // first. With a number other than 0 it no longer counts as free.
        field->Choose(mobile->GetSerial(), u"(mobile)");
        GumpManager::Get().nameAnswerGump = field;
        SendPacket(BuildNameRequestPacket(mobile->GetSerial()));
    } else {
        ShowSystemMessage(0, kMessageFont, "Not a mobile.");
    }
    // Either outcome ends target mode, so after a wrong pick the player has to double-click the
    // entry again.
    LeaveTargetMode();
}

/// A target cursor picks the player whose serial becomes the entry's number.
void AskForPlayer(InputControl& field)
{
    if (IsTargetMode())
        return;
    ShowSystemMessage(0, kMessageFont, "Select a player.");
    // The entry can be removed while the cursor waits, so only a weak handle is kept.
    // TakePickedPlayer then gets null and touches no field.
    EnterTargetMode(
        [entry = WeakHandle<InputControl>(&field)](CDrawable& picked) { TakePickedPlayer(entry.Get(), picked); });
}

/// From the top right or the bottom right corner.
Point ArrowPosition(const EditListOptions& options, bool up)
{
    const Size size = GetGumpArtSize(options.art);
    // With an arrowShift of -6 both arrows stand 20 pixels in from the right edge of the art.
    return {size.width - 14 + options.arrowShift, up ? 8 : size.height - 20};
}

} // namespace

CEditListGump::CEditListGump(Point at, EditListOptions options)
    : CScrollingColumn(at, GetGumpArtSize(options.art), ArrowPosition(options, true), ArrowPosition(options, false)),
      options_(options)
{
}

void CEditListGump::SetEntries(const std::vector<Entry>& entries)
{
    RemoveAllRows();
    for (const Entry& entry : entries)
        AddEntry(entry);
    KeepFreeEntry();
}

std::vector<CEditListGump::Entry> CEditListGump::Entries() const
{
    std::vector<Entry> entries;
    for (int index = 0; index < RowCount(); ++index) {
        if (const auto& field = RowAt<InputControl>(index); !IsFree(field))
            entries.push_back({field.WideText(), field.Number()});
    }
    return entries;
}

void CEditListGump::AddEntry(const Entry& entry)
{
    // Entries past the maximum are dropped silently. KeepFreeEntry relies on this too, as a full
    // list gets no free entry.
    if (RowCount() >= options_.maximumEntries)
        return;
    auto& field = Add<InputControl>(
        {0, 0}, kEntrySize,
        InputOptions{.maximum = kMaxFilterEntryLength, .font = options_.font, .focusable = !options_.pickPlayers});
    field.SetNumber(entry.number);
    field.SetText(entry.text);
    // Attached after the number and the text are set, so filling the field here can't run
    // EntryChanged before it is a row.
    field.onChanged = [this, &field] { EntryChanged(field); };
    if (options_.pickPlayers) {
        field.onDoubleClick = [&field] { AskForPlayer(field); };
        field.onPressed = [this, &field] {
            // The fields of a player list can't take the focus, so the list takes it and receives
            // Delete in OnChar.
            SetGumpFocus(*this);
            Select(&field);
        };
    }
    AppendRow(field);
}

bool CEditListGump::IsFree(const InputControl& field) const
{
    // The number is tested as well, so a picked player whose name happens to be "(new)" still
    // counts as an entry.
    return field.WideText().empty() ||
           (options_.pickPlayers && field.Number() == 0 && field.WideText() == kUnpickedText);
}

void CEditListGump::KeepFreeEntry()
{
    if (RowCount() == 0 || !IsFree(RowAt<InputControl>(RowCount() - 1)))
        AddEntry({CUnicodeString(options_.pickPlayers ? kUnpickedText : u"")});
}

void CEditListGump::RemoveEntry(InputControl& field)
{
    RemoveRow(field);
    // A full list has no free entry, so removing one makes room and the free one has to come back.
    KeepFreeEntry();
    Notify(onChanged);
}

void CEditListGump::EntryChanged(InputControl& field)
{
    Select(nullptr);
    const int index = IndexOf(field);
    // The last row is spared, because once emptied it is itself the free entry.
    if (field.WideText().empty() && index + 1 < RowCount()) {
        // Focus moves before the removal, while the indices still hold. Emptying row 2 goes to row
        // 1, and emptying row 0 goes to row 1, which the test above proves to exist.
        FocusEntry(index > 0 ? index - 1 : index + 1);
        return RemoveEntry(field);
    }
    KeepFreeEntry();
    Notify(onChanged);
}

void CEditListGump::Select(InputControl* field)
{
    // The selection shows only in the field's font, so the old field gets its font back before
    // another is marked.
    if (selected_)
        selected_->Edit().font = options_.font;
    selected_ = field;
    if (field)
        field->Edit().font = GumpFont::Ascii(options_.font.number, kSelectedHue);
}

void CEditListGump::FocusEntry(int index)
{
    // Tab on the last row asks for an index equal to RowCount(), which ends here and leaves the
    // focus where it is.
    if (index >= RowCount() || options_.pickPlayers)
        return;
    RowAt<InputControl>(index).Focus();
    ScrollIntoView(RowAt<InputControl>(index));
}

void CEditListGump::OnChar(char16_t code)
{
    if (code == kGumpKeyDelete && selected_ && !IsFree(*selected_))
        RemoveEntry(*selected_);
}

void CEditListGump::OnTab()
{
    if (const CGump* focused = GumpManager::Get().focus.Get())
        FocusEntry(IndexOf(*focused) + 1);
}

Point CEditListGump::RowPosition(int line) const
{
    // The lines of the background are not evenly spaced.
    const int nudge = line == 2 || line == 3 ? 1 : line == 4 ? 2 : 0;
    return {options_.entryLeft, 3 + kEntrySize.height * line + nudge};
}

void CEditListGump::Paint(Surface canvas)
{
    DrawGumpArt(canvas, {}, options_.art);
    // Three rows from the first visible one down uncover 17 * 3 + 9 = 60 pixels of the art for
    // lines in use.
    const int inUse = kEntrySize.height * (RowCount() - FirstVisible()) + 9;
    DrawGumpArtClipped(canvas, {0, 0, Width(), inUse}, {}, options_.art + 1);
}
