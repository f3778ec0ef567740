/*
 * Keeps a stack of measured lines and shows a window onto it, placed by a scroll offset in pixels.
 * `Measure` keeps the total height in step with the lines, and `Excess` derives from it the offset
 * at which the newest line touches the bottom. Adding, removing and editing lines end in
 * `SetScrollOffset`, which redraws and tells the scroll bar. Typing edits the newest line through
 * `ReplaceNewest`, and Enter starts another below it. In list mode the line under the mouse is
 * inverted and reported when clicked.
 */
#include "client2d/ui/controls/text_log.h"

#include <limits>

#include "client2d/ui/gump_manager.h"
#include "pixels/gump_background.h"
#include "pixels/html/html_text.h"
#include "settings/chat_settings.h"
#include "settings/help_settings.h"

namespace {

constexpr int kMargin = 2;
constexpr std::size_t kTagLength = 3;
constexpr int kLongestInput = 1023;

} // namespace

/// Selects the log's font for as long as it lives.
class CTextLogControl::Font : ScopedUnicodeFont {
public:
    explicit Font(const TextLogOptions& options)
    {
        SelectUnicodeFont(options.popupHelpFont ? HelpSettings::Get().popupHelpTextFont
                                                : ChatSettings::Get().chatFontNumber);
        // The space width and gap settings below belong to the chat font.
        if (options.popupHelpFont)
            return;
        // Not through `SetUnicodeSpaceWidth`, which would complain about an odd setting at every line.
        UnicodeFonts::Get().state.spaceWidth = ChatSettings::Get().chatSpaceWidth;
        SetUnicodeNoGap(ChatSettings::Get().chatAntiAlias);
    }
};

CTextLogControl::CTextLogControl(Point at, Size size, TextLogOptions options) : options_(options)
{
    SetBounds(at, size);
}

void CTextLogControl::SetBounds(Point at, Size size)
{
    MoveTo(at);
    SetSize({std::max(size.width, 1), std::max(size.height, 1)});
    // The new width has to be set by now, because wrapped lines are measured against it.
    for (TextLogLine& line : lines_)
        Measure(line);
    SetScrollOffset(Excess());
}

void CTextLogControl::AttachScrollBar(CScrollBarControl& bar)
{
    // Each side holds a weak handle to the other, so either control may go first without leaving a
    // dangling pointer in a callback.
    const WeakHandle<CTextLogControl> log(this);
    bar.onScroll = [log](int position, int range) {
        if (log)
            log->ScrollToFraction(position, range);
    };
    bar.onArrow = [log](bool down) {
        if (log)
            log->ScrollLine(down);
    };
    onScrollChanged = [handle = WeakHandle<CScrollBarControl>(&bar)](int offset, int excess) {
        if (handle)
            handle->SetThumbPosition(offset, excess);
    };
    onScrollChanged(offset_, Excess());
}

int CTextLogControl::WrapWidth() const
{
    return options_.wrap ? Width() - 2 * kMargin : std::numeric_limits<int>::max();
}

void CTextLogControl::Measure(TextLogLine& line)
{
    const Font font(options_);
    const TextExtent extent =
        options_.wrap ? MeasureUnicodeTextWrapped(line.text, WrapWidth()) : MeasureUnicodeLine(line.text);
    // The height counted earlier comes off the total before the new one goes on. A line that is
    // not counted yet must therefore arrive with a height of 0, or the total drifts.
    contentHeight_ -= line.height;
    line.height = std::max(extent.height, kLineHeight);
    contentHeight_ += line.height;
}

void CTextLogControl::AddLine(TextLogLine line)
{
    // Has to be asked before the heights change. In a log 100 pixels high, six lines of 18 make
    // 108, so the end is at offset 8. A seventh moves the end to 26: a reader at 8 is taken along,
    // one at 0 stays there.
    const bool atEnd = offset_ == Excess();
    if (!lines_.empty() && std::ssize(lines_) >= options_.lineLimit) {
        contentHeight_ -= lines_.front().height;
        // The lines move up by the height of the dropped one, and so does the offset, which keeps
        // the same text in view.
        offset_ = std::max(offset_ - lines_.front().height, 0);
        lines_.pop_front();
    }
    line.tag = line.tag.substr(0, kTagLength);
    line.height = 0;
    Measure(lines_.emplace_back(std::move(line)));
    SetScrollOffset(atEnd ? Excess() : offset_);
}

void CTextLogControl::ReplaceOrAddLine(TextLogLine line)
{
    for (TextLogLine& old : lines_) {
        if (old.text == line.text) {
            // The same text has the same height, so the old value is kept and the total needs no
            // change.
            old = {line.text, line.colour, line.highlight, line.tag.substr(0, kTagLength), old.height};
            return Redraw();
        }
    }
    line.tag.clear();
    AddLine(std::move(line));
}

void CTextLogControl::RemoveLine(std::u16string_view text)
{
    const auto line = std::find_if(lines_.begin(), lines_.end(), [text](const auto& one) { return one.text == text; });
    if (line == lines_.end())
        return;
    const bool atEnd = offset_ == Excess();
    contentHeight_ -= line->height;
    lines_.erase(line);
    SetScrollOffset(atEnd ? Excess() : offset_);
}

void CTextLogControl::Clear()
{
    if (lines_.empty())
        return;
    lines_.clear();
    contentHeight_ = 0;
    // An empty log has a negative `Excess`, so offset 0 does not count as its end: lines added
    // next stack down from the top.
    SetScrollOffset(0);
}

// Takes the offset as it is, without clamping, because a negative one has a meaning: two lines of
// 18 in a log 100 pixels high give an `Excess` of -64, and that offset pushes them down to the
// bottom edge.
void CTextLogControl::SetScrollOffset(int offset)
{
    offset_ = offset;
    Redraw();
    Notify(onScrollChanged, offset_, Excess());
}

void CTextLogControl::ScrollToFraction(int position, int range)
{
    // Position 30 of 120 with an `Excess` of 400 gives offset 100. The product is taken in 64 bits
    // so that a long log cannot overflow it.
    if (Excess() > 0 && range > 0)
        offset_ = static_cast<int>(std::int64_t{position} * Excess() / range);
    Redraw();
}

void CTextLogControl::ScrollLine(bool down)
{
    // Not `std::clamp`, which needs its lower bound not to exceed the upper: `Excess` may be
    // negative here, and then the result is `Excess` itself.
    const int offset = std::min(std::max(offset_ + (down ? kLineHeight : -kLineHeight), 0), Excess());
    if (offset != offset_)
        SetScrollOffset(offset);
}

const TextLogLine* CTextLogControl::LineAt(Point at) const
{
    // The top of the oldest line. With a negative offset it lies below the top of the log, and a
    // point in the gap above it hits no line.
    int bottom = -offset_;
    if (LocalRect().Contains(at) && at.y >= bottom)
        for (const TextLogLine& line : lines_) {
            bottom += line.height;
            if (at.y < bottom)
                return &line;
        }
    return nullptr;
}

const CUnicodeString& CTextLogControl::GetText() const
{
    static const CUnicodeString kNoText;
    return lines_.empty() ? kNoText : lines_.back().text;
}

void CTextLogControl::ReplaceNewest(CUnicodeString text, int caret)
{
    if (lines_.empty())
        lines_.emplace_back();
    // The caret may not pass the end of the text. `kNoCaret` is -1 and comes through unchanged, so
    // setting a text does not make a caret appear.
    caret_ = std::min(caret, static_cast<int>(text.size()));
    lines_.back().text = std::move(text);
    Measure(lines_.back());
    SetScrollOffset(Excess());
}

void CTextLogControl::SetText(CUnicodeString text)
{
    // "hi$" becomes the newest line "hi" and is then entered as if Enter had been pressed.
    const bool enters = text.ends_with(u'$');
    if (enters)
        text.pop_back();
    ReplaceNewest(std::move(text), caret_);
    if (enters)
        Enter();
}

void CTextLogControl::AppendText(std::u16string_view text)
{
    if (!text.empty())
        SetText(GetText() + CUnicodeString(text));
}

int CTextLogControl::GetTextWidth() const
{
    const Font font(options_);
    const int width = GetUnicodeTextWidth(GetText());
    return width == 0 ? 0 : width + 2 * kMargin;
}

void CTextLogControl::CaretToLineEnd()
{
    caret_ = static_cast<int>(GetText().size());
    Redraw();
}

void CTextLogControl::Focus()
{
    SetGumpFocus(*this);
    CaretToLineEnd();
}

void CTextLogControl::OnFocusLost()
{
    caret_ = kNoCaret;
    Redraw();
}

void CTextLogControl::Enter()
{
    // The text and the handler are both copied, because the handler may change the lines or
    // replace `onTextEntered` while it runs.
    const CUnicodeString text = GetText();
    if (const auto entered = onTextEntered; entered && !entered(text))
        return;
    // A visible caret goes to the start of the new line, and `kNoCaret` stays as it is.
    caret_ = std::min(caret_, 0);
    AddLine(lines_.empty() ? TextLogLine{} : TextLogLine{{}, lines_.back().colour, lines_.back().highlight});
}

void CTextLogControl::OnChar(char16_t code)
{
    CUnicodeString text = GetText();
    const int length = static_cast<int>(text.size());
    // The first key brings up a missing caret at the end of the text. An existing one is pulled
    // back in case the newest line has become shorter since.
    caret_ = caret_ == kNoCaret ? length : std::min(caret_, length);
    Redraw();
    switch (code) {
    case kGumpKeyEnter:
        return Enter();
    case kGumpKeyEscape:
        return KillGumpFocus();
    case kGumpKeyHome:
    case kGumpKeyUp:
        caret_ = 0;
        return;
    case kGumpKeyEnd:
    case kGumpKeyDown:
        return CaretToLineEnd();
    case kGumpKeyLeft:
    case kGumpKeyRight:
        caret_ = std::clamp(caret_ + (code == kGumpKeyLeft ? -1 : 1), 0, length);
        return;
    case kGumpKeyBackspace:
    case kGumpKeyDelete:
        // In "abc" with the caret at 1, Backspace removes the "a" and leaves the caret at 0, while
        // Delete removes the "b" and leaves it at 1. The range check makes Backspace at the start
        // and Delete at the end do nothing.
        if (const int gone = code == kGumpKeyDelete ? caret_ : caret_ - 1; gone >= 0 && gone < length)
            ReplaceNewest(text.erase(gone, 1), gone);
        return;
    default:
        // The font has to be selected while the glyph is looked up, so it is created in the
        // condition.
        if (const Font font(options_); !IsTypedCharacter(code) || !HasUnicodeGlyph(code) || length >= kLongestInput)
            return;
        ReplaceNewest(text.insert(caret_, 1, code), caret_ + 1);
    }
}

void CTextLogControl::OnLButtonDown(Point at)
{
    if (!options_.listMode)
        CControl::OnLButtonDown(at);
}

void CTextLogControl::OnLButtonUp(Point at)
{
    if (!options_.listMode)
        CControl::OnLButtonUp(at);
    else if (const TextLogLine* line = LineAt(at))
        Notify(onLineClicked, CUnicodeString(line->text));
}

void CTextLogControl::OnMouseDrag(Point at)
{
    if (options_.listMode)
        Hover(at);
    else
        CControl::OnMouseDrag(at);
}

void CTextLogControl::OnMouseOver(Point at)
{
    CControl::OnMouseOver(at);
    if (options_.listMode)
        Hover(at);
}

void CTextLogControl::OnMouseLeave()
{
    CControl::OnMouseLeave();
    if (mouse_)
        Redraw();
    mouse_.reset();
}

void CTextLogControl::OnMouseWheel(Point at, int notches)
{
    if (Excess() <= 0)
        return CControl::OnMouseWheel(at, notches);
    // `Excess` is positive by now, so the bounds are in order.
    SetScrollOffset(std::clamp(offset_ - notches * kLineHeight, 0, Excess()));
}

// Keeps the point and not the line, so that after scrolling under a resting mouse the next paint
// inverts the line that is there now. A move within one line needs no redraw.
void CTextLogControl::Hover(Point at)
{
    if (!mouse_ || LineAt(*mouse_) != LineAt(at))
        Redraw();
    mouse_ = at;
}

void CTextLogControl::Paint(Surface canvas)
{
    if (options_.background < 0)
        TileGumpArt(canvas, -options_.background);
    else
        canvas.Fill(LocalRect(), static_cast<Pixel>(options_.background));

    const Font font(options_);
    const Surface inside = canvas.Clipped({kMargin, 0, Width() - kMargin, Height()});
    const TextLogLine* hovered = mouse_ ? LineAt(*mouse_) : nullptr;
    // Paints upwards from the newest line and stops at the first that ends above the top. Lines
    // wholly below the bottom edge are passed over but still counted.
    int bottom = contentHeight_ - offset_;
    for (auto line = lines_.rbegin(); line != lines_.rend() && bottom > 0; bottom -= line->height, ++line) {
        const int top = bottom - line->height;
        if (top < Height())
            PaintLine(inside, *line, top);
        if (&*line == hovered)
            InvertPixels(inside, {0, top, Width(), bottom});
    }
}

void CTextLogControl::PaintLine(Surface canvas, const TextLogLine& line, int top) const
{
    const Point at{kMargin, top};
    // One star for each character, so a caret index in the real text also fits the masked one.
    const CUnicodeString text = masked ? CUnicodeString(line.text.size(), u'*') : line.text;
    if (options_.wrap)
        DrawUnicodeTextWrappedHighlighted(canvas, at, text, line.colour, WrapWidth(), line.highlight);
    else
        DrawUnicodeTextHighlighted(canvas, at, text, line.colour, line.highlight);
    if (caret_ != kNoCaret && &line == &lines_.back()) {
        const int caret = std::min(caret_, static_cast<int>(line.text.size()));
        // Measured on the text as shown, so that the caret stands right after the stars of a
        // masked line.
        DrawUnicodeText(canvas, at + GetUnicodeCaretPos(caret, text, WrapWidth()), u"_", kWhite);
    }
}

void AppendChatTranslationLine(CTextLogControl* log, std::u16string_view name, std::u16string_view text,
                               std::string_view language)
{
    if (log == nullptr || (name.empty() && text.empty()))
        return;
    CUnicodeString line(name);
    line.append(name.empty() ? u"" : u": ").append(text);
    log->AddLine(
        {.text = line, .colour = static_cast<Pixel>(ChatSettings::Get().chatColorText), .tag = std::string(language)});
}
