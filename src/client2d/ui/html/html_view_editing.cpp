// The view as a text editor: caret, selection and keys.
#include <utility>

#include "client2d/ui/gump_manager.h"
#include "client2d/ui/html/html_view.h"
#include "pixels/unicode_font.h"
#include "platform/input.h"

namespace {

constexpr int kMaxSingleLineLength = 100;
constexpr int kMaxTextLength = 30'000;

} // namespace

void CHtmlView::BeginEditing()
{
    DropPlaceholder();
    selection_ = {0, 0};
    SetGumpFocus(*this);
    Redraw();
}

void CHtmlView::OnFocusLost()
{
    selection_ = {};
    Redraw();
}

void CHtmlView::OnChar(char16_t code)
{
    // Escape and Tab come before the test for an editor, so they work in a read-only view too.
    if (code == kGumpKeyEscape) {
        KillGumpFocus();
        return;
    }
    if (code == kGumpKeyTab && tabToParent) {
        OnTab();
        return;
    }
    if (!IsEditable() || selection_.caret < 0)
        return;

    // Compares the whole set of modifiers: Shift together with another one doesn't count as Shift.
    const bool shift = Input::Get().modifiers == KeyModifiers{.shift = true};
    // Relies on the codes from `kGumpKeyPageUp` to `kGumpKeyDown` being one run. A key in it that
    // `IndexAfterKey` doesn't list leaves the caret in place.
    if (code >= kGumpKeyPageUp && code <= kGumpKeyDown)
        MoveCaret(code, shift);
    else
        Edit(code, shift);
    Redraw();
    ScrollToCaret();
}

std::optional<int> CHtmlView::IndexAfterKey(char16_t key, int from) const
{
    switch (key) {
    case kGumpKeyLeft:
        return std::max(from - 1, 0);
    case kGumpKeyRight:
        return std::min(from + 1, TextLength());
    case kGumpKeyHome:
        return 0;
    case kGumpKeyEnd:
        return TextLength();
    case kGumpKeyUp:
    case kGumpKeyDown:
        // Lines have no index of their own, so the caret goes up or down by pixels: take the
        // character's place, shift it by one line height and ask which character is there. If
        // there is none, the caret stays.
        if (const auto place = document_.CharPosition(from, TextRect(), scroll_); place && !Has(HtmlFlag::SingleLine)) {
            const Point step{0, key == kGumpKeyUp ? -kHtmlLineHeight : kHtmlLineHeight};
            return document_.CharIndexAtPoint(*place + step, TextRect(), scroll_);
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

void CHtmlView::MoveCaret(char16_t key, bool extend)
{
    // From {5, 5}, Right gives {6, 6} and Shift with Right gives {5, 6}. Only `end` moves when
    // extending.
    if (const auto index = IndexAfterKey(key, extend ? selection_.end : selection_.caret))
        selection_ = {extend ? selection_.caret : *index, *index};
}

void CHtmlView::Edit(char16_t code, bool shift)
{
    const bool selected = selection_.caret != selection_.end;
    const auto replaceSelection = [this](std::u16string_view text) {
        DeleteSelection(false);
        InsertText(text);
    };

    // Must come before the single-character cases, so that Backspace or Delete removes the whole
    // selection. Shift with Delete also puts it on the clipboard that all views share.
    if (selected && (code == kGumpKeyDelete || code == kGumpKeyBackspace)) {
        DeleteSelection(shift && code == kGumpKeyDelete);
    } else if (code == kGumpKeyDelete) {
        DeleteCharAtCaret();
    } else if (code == kGumpKeyBackspace && selection_.caret > 0) {
        // Backspace is a step left and then a Delete: with the caret at 3, both ends become 2 and
        // the character at 2 goes.
        selection_.end = --selection_.caret;
        DeleteCharAtCaret();
    } else if (code == kGumpKeyInsert && shift) {
        replaceSelection(HtmlViews::Get().clipboard);
    } else if (code == kGumpKeyTab) {
        replaceSelection(u"    ");
    } else if (code == kGumpKeyEnter && !Has(HtmlFlag::SingleLine)) {
        replaceSelection(u"\n");
    } else if (IsTypedCharacter(code) && HasUnicodeGlyph(code)) {
        replaceSelection({&code, 1});
    } else {
        // Keys that do nothing here leave without `onEdited`.
        return;
    }
    Notify(onEdited);
}

void CHtmlView::InsertText(std::u16string_view text)
{
    const int limit = Has(HtmlFlag::SingleLine) ? kMaxSingleLineLength : kMaxTextLength;
    if (!IsEditable() || selection_.caret < 0 || TextLength() > limit)
        return;
    document_.EditableText().insert(static_cast<std::size_t>(selection_.caret), text);
    // Both ends land behind the new text, so nothing is selected: four spaces put in at 2 leave
    // {6, 6}.
    selection_.end = selection_.caret += static_cast<int>(text.size());
    Redraw();
}

void CHtmlView::DeleteSelection(bool cut)
{
    const auto first = static_cast<std::size_t>(selection_.First());
    const auto count = static_cast<std::size_t>(selection_.Last()) - first;
    // The copy has to be taken before the erase below.
    if (cut)
        HtmlViews::Get().clipboard = GetText().substr(first, count);
    document_.EditableText().erase(first, count);
    selection_ = {selection_.First(), selection_.First()};
}

void CHtmlView::DeleteCharAtCaret()
{
    document_.EditableText().erase(static_cast<std::size_t>(selection_.caret), 1);
}

void CHtmlView::ScrollToCaret()
{
    const Rect area = TextRect();
    const std::optional<Point> place = document_.CharPosition(selection_.end, area, scroll_);
    if (!place)
        return;
    // How far the caret's line sticks out over the top or bottom, margins included. With the
    // area's top at 10, a margin of 4 and the line at -6, `above` is 20 and the text scrolls back
    // by 20. When the line is fully visible neither is positive and the position stays.
    const int above = area.top + document_.Document().topMargin - place->y;
    const int below = place->y + kHtmlLineHeight + document_.Document().bottomMargin - area.bottom;
    ScrollTo(scroll_ + (above > 0 ? -above : std::max(below, 0)));
}
