// A stack of Unicode lines in the chat font, newest at the bottom. It also serves as a menu and as a one-line input.
#pragma once

#include <deque>

#include "client2d/ui/controls/scroll_bar.h"
#include "pixels/unicode_text.h"

struct TextLogLine {
    CUnicodeString text;
    Pixel colour = kWhite;
    TextHighlight highlight;
    std::string tag; ///< The language of a translated line. Three characters are kept.
    int height = 0;  ///< Worked out by the log.
};

struct TextLogOptions {
    bool wrap = false;
    bool listMode = false; ///< The line under the mouse is inverted, and a click reports it.
    int lineLimit = 2048;  ///< The oldest line makes room.
    int background = 0;    ///< A colour, or minus the gump art to tile.
    bool popupHelpFont = false;
};

/// The keys edit the newest line: give it the keyboard with `Focus`.
class CTextLogControl : public CControl {
public:
    static constexpr int kLineHeight = 18; ///< No line is lower.

    CTextLogControl(Point at, Size size, TextLogOptions options = {});

    /// Rewraps and scrolls to the end.
    void SetBounds(Point at, Size size);
    /// From now on each follows the other. Takes over `onScrollChanged`.
    void AttachScrollBar(CScrollBarControl& bar);

    const std::deque<TextLogLine>& Lines() const { return lines_; }
    /// A log that is scrolled to its end stays there.
    void AddLine(TextLogLine line);
    /// The oldest line with the same text takes the new colours.
    void ReplaceOrAddLine(TextLogLine line);
    void RemoveLine(std::u16string_view text);
    void Clear();

    /// 0 shows the oldest line at the top, `Excess` the newest at the bottom.
    int ScrollOffset() const { return offset_; }
    /// Negative while the lines do not fill it.
    int Excess() const { return contentHeight_ - Height(); }
    void SetScrollOffset(int offset);
    /// For the thumb, so it tells nobody.
    void ScrollToFraction(int position, int range);
    void ScrollLine(bool down);
    const TextLogLine* LineAt(Point at) const;

    // Of the newest line. A text that ends in "$" loses it and is entered.
    const CUnicodeString& GetText() const;
    void SetText(CUnicodeString text);
    void AppendText(std::u16string_view text);
    int GetLineHeight() const { return lines_.empty() ? 0 : lines_.back().height; }
    /// With the margins; 0 for no text.
    int GetTextWidth() const;
    void CaretToLineEnd();
    void Focus();

    void OnLButtonDown(Point at) override;
    void OnLButtonUp(Point at) override;
    void OnMouseDrag(Point at) override;
    void OnMouseOver(Point at) override;
    void OnMouseLeave() override;
    void OnMouseWheel(Point at, int notches) override;
    void OnChar(char16_t code) override;
    void OnFocusLost() override;

    bool masked = false; ///< For a password: every character is shown as a star.

    std::function<void(int offset, int excess)> onScrollChanged;
    std::function<void(const CUnicodeString&)> onLineClicked;
    /// Enter was pressed. Unless this answers false, a new empty line follows.
    std::function<bool(const CUnicodeString&)> onTextEntered;

protected:
    void Paint(Surface canvas) override;

private:
    static constexpr int kNoCaret = -1;

    class Font;

    int WrapWidth() const;
    void Measure(TextLogLine& line);
    void ReplaceNewest(CUnicodeString text, int caret);
    void Enter();
    void Hover(Point at);
    void PaintLine(Surface canvas, const TextLogLine& line, int top) const;

    TextLogOptions options_;
    std::deque<TextLogLine> lines_;
    int contentHeight_ = 0;
    int offset_ = 0;
    int caret_ = kNoCaret;
    std::optional<Point> mouse_;
};

/// Adds "name: text" as a line of chat in the given language. Nothing happens without a log.
void AppendChatTranslationLine(CTextLogControl* log, std::u16string_view name, std::u16string_view text,
                               std::string_view language);
