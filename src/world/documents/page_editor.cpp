/*
 * Edits text that is laid out in lines on numbered pages, and remembers which pages the player
 * changed. Typing, Enter, Backspace and Delete run inside `Attempt`, which puts the whole editor
 * back when an edit finds no room. Text too long for its line is carried on by `WrapLine`, and
 * lines too many for their page by `PushOverflowLine`; `JoinLines` and `RemoveLine` draw text back
 * up. Edits reach the text through `ChangePage`, which marks the page, and `MoveCursor` cuts a
 * wanted place to one that exists.
 */
#include "world/documents/page_editor.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kLineEnd = 0xFFFF; ///< A column that is cut to the length of any line.

bool IsLeftPage(int page)
{
    return page % 2 == 0;
}

} // namespace

std::span<const std::u16string> PageEditor::Page(int page) const
{
    const auto found = pages_.find(page);
    return found != pages_.end() ? found->second : std::span<const std::u16string>();
}

std::u16string_view PageEditor::LineAt(TextPlace place) const
{
    // The cursor may stand on the line after the last one, which does not exist yet and reads as
    // empty.
    return place.line < LineCount(place.page) ? Page(place.page)[place.line] : std::u16string_view();
}

void PageEditor::SetPage(int page, TextLines lines)
{
    pages_[page] = std::move(lines);
    // Text set from outside replaces the player's edits, so the page no longer counts as changed.
    changed_.erase(page);
    // The new text may be shorter than the old, so the cursor is fitted to it again.
    MoveCursor(cursor_);
}

std::set<int> PageEditor::TakeChangedPages()
{
    return std::exchange(changed_, {});
}

void PageEditor::PlaceCursor(int page, int line, int x)
{
    // A page with one blank line counts as empty, so a click below that line lands on it and not
    // on the line after.
    const bool blank = LineCount(page) == 1 && LineAt({page}).empty();
    MoveCursor({page, blank ? 0 : line});
    const std::u16string_view text = LineAt(cursor_);
    // The column moves on while the text up to and including the next character ends at or before
    // `x`. With characters 8 wide and `x` at 20, it stops at column 2.
    while (cursor_.column < std::ssize(text) && shape_.measure(text.substr(0, cursor_.column + 1)) <= x)
        ++cursor_.column;
}

void PageEditor::Type(char16_t character)
{
    Attempt([&] {
        // The column advances before the wrapping, so that `WrapLine` can take the cursor along
        // with a character it carries over.
        ChangeLine(cursor_).insert(cursor_.column++, 1, character);
        return WrapLine(cursor_);
    });
}

void PageEditor::Press(EditKey key)
{
    switch (key) {
    case EditKey::Enter:
        return Attempt([this] { return SplitLine(); });
    case EditKey::Backspace:
        return Attempt([this] { return Backspace(); });
    case EditKey::Delete:
        return Attempt([this] {
            const TextPlace before = cursor_;
            MoveCursor(Moved(EditKey::Right));
            // Delete is a step to the right and a Backspace. If the cursor could not move, there
            // is nothing after it to delete.
            return cursor_ != before && Backspace();
        });
    default:
        return MoveCursor(Moved(key));
    }
}

int PageEditor::LastCursorLine(int page) const
{
    return std::min(LineCount(page), shape_.lines - 1);
}

TextPlace PageEditor::LineAfter(TextPlace place) const
{
    // A server may have filled the page with more lines than we can show.
    const bool staysOnPage = place.line + 1 < std::max(shape_.lines, LineCount(place.page));
    return staysOnPage ? TextPlace{place.page, place.line + 1} : TextPlace{place.page + 1, 0};
}

/// How much of the line stays on it: up to the last blank that fits or just fails to, else as much as fits.
std::size_t PageEditor::FindBreak(std::u16string_view line) const
{
    // At least one character is kept even if it is too wide, or `WrapLine` would carry the same
    // text on from line to line.
    std::size_t fitting = std::min(line.size(), kMaxLineLength);
    while (fitting > 1 && shape_.measure(line.substr(0, fitting)) > shape_.width)
        --fitting;
    if (fitting == line.size())
        return fitting;
    // The search includes the first character that does not fit, so a blank may hang over the
    // edge. With room for three characters, "one two" keeps "one " and passes on "two". The other
    // bound holds the result to `kMaxLineLength`.
    const std::size_t blank = line.rfind(u' ', std::min(fitting, kMaxLineLength - 1));
    return blank != std::u16string_view::npos ? blank + 1 : fitting;
}

TextLines& PageEditor::ChangePage(int page)
{
    // The page is marked as soon as it is handed out for changing, and comes into being if it was
    // missing.
    changed_.insert(page);
    return pages_[page];
}

/// The line after the last one comes into being.
std::u16string& PageEditor::ChangeLine(TextPlace place)
{
    TextLines& lines = ChangePage(place.page);
    // `place.line` may be at most one past the last line, since a single line is added here.
    if (place.line == std::ssize(lines))
        lines.emplace_back();
    return lines[place.line];
}

/// Undoes the edit when that gives false.
void PageEditor::Attempt(const std::function<bool()>& edit)
{
    if (pageCount_ == 0)
        return;
    // The copy holds the changed pages and the cursor too, so a refused edit leaves no page
    // marked.
    PageEditor before = *this;
    if (!edit())
        *this = std::move(before);
}

bool PageEditor::WrapLine(TextPlace place)
{
    for (;;) {
        std::u16string& line = ChangeLine(place);
        const int kept = static_cast<int>(FindBreak(line));
        if (kept == std::ssize(line))
            return true;
        const TextPlace next = LineAfter(place);
        if (next.page > pageCount_)
            return false;

        // This must be a copy: `ChangeLine` may add a line to the same page, which can move its
        // strings and leave `line` dangling.
        const std::u16string rest = line.substr(kept);
        line.resize(kept);
        ChangeLine(next).insert(0, rest);
        // A cursor at or behind the break goes along with the text. At column 5 with 4 characters
        // kept, it lands in column 1 of the next line.
        if (cursor_.IsOnLineOf(place) && cursor_.column >= kept)
            cursor_ = {next.page, next.line, cursor_.column - kept};
        place = next;
    }
}

bool PageEditor::PushOverflowLine(int page)
{
    for (; LineCount(page) > shape_.lines; ++page) {
        TextLines& lines = ChangePage(page);
        const TextLines excess(lines.begin() + shape_.lines, lines.end());
        lines.resize(shape_.lines);
        // Behind the last page there is no room, so the overflow may be dropped only if it is
        // blank. Otherwise the edit fails and `Attempt` restores the text.
        if (page == pageCount_)
            return std::ranges::all_of(excess, &std::u16string::empty);
        TextLines& next = ChangePage(page + 1);
        // The excess goes in front of the next page's lines. If that makes the next page too long,
        // the loop deals with it in turn.
        next.insert(next.begin(), excess.begin(), excess.end());
    }
    return true;
}

/// A page that was full takes the first line of the next one.
void PageEditor::RemoveLine(TextPlace place)
{
    for (;; place = {place.page + 1, 0}) {
        TextLines& lines = ChangePage(place.page);
        lines.erase(lines.begin() + place.line);
        // One line short means that the page was full before the erasing. The line taken from the
        // next page is then erased there in the following round, and so on until a page was not
        // full or has no text after it.
        if (LineCount(place.page) != shape_.lines - 1 || LineCount(place.page + 1) == 0)
            return;
        lines.emplace_back(LineAt({place.page + 1, 0}));
    }
}

bool PageEditor::SplitLine()
{
    const TextPlace at = cursor_;
    // This is taken before `ChangeLine` creates the missing line. Enter on such a line adds that
    // one blank line and no second one.
    const bool afterLastLine = at.line == LineCount(at.page);
    const std::u16string rest(LineAt(at).substr(at.column));
    ChangeLine(at).resize(at.column);
    if (!afterLastLine) {
        TextLines& lines = ChangePage(at.page);
        lines.insert(lines.begin() + at.line + 1, rest);
    }
    if (!PushOverflowLine(at.page))
        return false;
    cursor_ = LineAfter(at);
    // Enter on the last line of the last page would put the cursor on a page that does not exist,
    // so it is refused.
    return cursor_.page <= pageCount_;
}

bool PageEditor::JoinLines()
{
    const TextPlace lower = cursor_;
    const TextPlace upper = lower.line > 0 ? TextPlace{lower.page, lower.line - 1}
                                           : TextPlace{lower.page - 1, std::max(LineCount(lower.page - 1) - 1, 0)};
    if (upper.page == 0)
        return false;
    const int seam = LengthAt(upper);
    // On the line not yet there, no text has to be joined and just the cursor moves up.
    if (lower.line < LineCount(lower.page)) {
        const std::u16string joined = std::u16string(LineAt(upper)).append(LineAt(lower));
        const std::size_t kept = FindBreak(joined);
        ChangeLine(upper) = joined.substr(0, kept);
        ChangeLine(lower) = joined.substr(kept);
        if (kept == joined.size())
            RemoveLine(lower);
        else if (!WrapLine(lower))
            return false;
    }
    // The cursor goes to where the two lines met, whatever `WrapLine` did to it, and is cut to the
    // upper line's new length.
    MoveCursor({upper.page, upper.line, seam});
    return true;
}

bool PageEditor::Backspace()
{
    if (cursor_.column > 0)
        ChangeLine(cursor_).erase(--cursor_.column, 1);
    else if (!JoinLines())
        return false;
    // A page left with a single blank line is emptied, so that it has no lines at all.
    if (LineCount(cursor_.page) == 1 && LineAt(cursor_).empty())
        ChangePage(cursor_.page).clear();
    return true;
}

/// Up and Down cross only from one page of a spread to the other; Left and Right stay on their page.
TextPlace PageEditor::Moved(EditKey key) const
{
    // The places worked out here may lie out of range, such as column -1 or line `shape_.lines`.
    // They are wishes that `MoveCursor` has to cut.
    const auto [page, line, column] = cursor_;
    const bool hasLineBelow = line < LastCursorLine(page);
    const int lastLine = std::min(LineCount(page), shape_.lines) - 1;
    switch (key) {
    case EditKey::Home:
        return {page, line, 0};
    case EditKey::End:
        return {page, line, kLineEnd};
    case EditKey::Left:
        return column == 0 && line > 0 ? TextPlace{page, line - 1, kLineEnd} : TextPlace{page, line, column - 1};
    case EditKey::Right:
        return column == LengthAt(cursor_) && hasLineBelow ? TextPlace{page, line + 1}
                                                           : TextPlace{page, line, column + 1};
    case EditKey::Up:
        return line == 0 && page > 1 && !IsLeftPage(page) ? TextPlace{page - 1, shape_.lines, column}
                                                          : TextPlace{page, line - 1, column};
    case EditKey::Down:
        return !hasLineBelow && page < pageCount_ && IsLeftPage(page) ? TextPlace{page + 1, 0, column}
                                                                      : TextPlace{page, line + 1, column};
    case EditKey::PageUp:
        return {line == 0 ? page - 1 : page, 0, column};
    case EditKey::PageDown:
        // The first press goes to the last line with text, the next one to the following page. On
        // an empty page `lastLine` is -1, so one press is enough.
        return line >= lastLine && page < pageCount_ ? TextPlace{page + 1, 0, column}
                                                     : TextPlace{page, lastLine, column};
    default:
        return cursor_;
    }
}

void PageEditor::MoveCursor(TextPlace to)
{
    // The order matters: the line's limit depends on the page, and the column's on the line. With
    // no pages the upper limit is below 1, which `std::clamp` does not allow, hence the min and
    // max.
    cursor_.page = std::max(std::min(to.page, pageCount_), 1);
    cursor_.line = std::clamp(to.line, 0, LastCursorLine(cursor_.page));
    cursor_.column = std::clamp(to.column, 0, LengthAt(cursor_));
}
