// Text on numbered pages and a cursor in it: what books and bulletin messages are written with.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

using TextLines = std::vector<std::u16string>;

constexpr std::size_t kMaxLineLength = 79;

struct PageShape {
    int width = 0;
    int lines = 0; ///< That fit on one page.
    std::function<int(std::u16string_view)> measure;
};

/// Pages count from 1. The line after a page's last one is a place too, while the page has room for it.
struct TextPlace {
    int page = 1;
    int line = 0;
    int column = 0;

    bool IsOnLineOf(TextPlace other) const { return page == other.page && line == other.line; }
    bool operator==(const TextPlace&) const = default;
};

enum class EditKey { Backspace, Delete, Enter, Left, Right, Up, Down, Home, End, PageUp, PageDown };

/// Text flows on to the following lines and pages. An edit that would push some off the last page is refused.
class PageEditor {
public:
    PageEditor(PageShape shape, int pageCount) : shape_(std::move(shape)), pageCount_(pageCount) {}

    const PageShape& Shape() const { return shape_; }
    std::span<const std::u16string> Page(int page) const;
    /// Empty for a line that does not exist.
    std::u16string_view LineAt(TextPlace place) const;
    /// Does not count as a change.
    void SetPage(int page, TextLines lines);
    void Clear() { pages_.clear(); }
    /// The pages that were edited since the last call.
    std::set<int> TakeChangedPages();

    TextPlace Cursor() const { return cursor_; }
    /// As near as it can be to that line, and to `x` pixels from the page's left edge.
    void PlaceCursor(int page, int line, int x);

    void Type(char16_t character);
    void Press(EditKey key);

private:
    int LineCount(int page) const { return static_cast<int>(Page(page).size()); }
    int LengthAt(TextPlace place) const { return static_cast<int>(LineAt(place).size()); }
    int LastCursorLine(int page) const;
    TextPlace LineAfter(TextPlace place) const;
    std::size_t FindBreak(std::u16string_view line) const;

    TextLines& ChangePage(int page);
    std::u16string& ChangeLine(TextPlace place);
    void Attempt(const std::function<bool()>& edit);
    bool WrapLine(TextPlace place);
    bool PushOverflowLine(int page);
    void RemoveLine(TextPlace place);
    bool SplitLine();
    bool JoinLines();
    bool Backspace();

    TextPlace Moved(EditKey key) const;
    void MoveCursor(TextPlace to);

    PageShape shape_;
    int pageCount_;
    std::map<int, TextLines> pages_; ///< Only those that ever held text: a book may claim 65,535.
    std::set<int> changed_;
    TextPlace cursor_;
};
