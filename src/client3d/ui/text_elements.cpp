/*
 * Implements the text that windows show and edit: a base that pairs a number with a string, a
 * plain label, and an area with links, caret, selection and scrolling. Setters mark the picture
 * stale through MarkForRender, and the next Draw that can be seen calls Render. In a text area,
 * text is the stored string and lines_ its split copy: keys edit lines_, then TextChanged joins
 * them back into text and tells linked elements and the parent. Typed angle brackets are stored as
 * three-character escapes, so positions are converted between stored columns and shown characters.
 */
#include "client3d/ui/text_elements.h"

#include <algorithm>

#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_state.h"
#include "client3d/ui/slider.h"
#include "data/hues.h"
#include "pixels/colour.h"
#include "pixels/gump_art.h"
#include "pixels/html/html_writer.h"
#include "pixels/unicode_text.h"
#include "platform/keys.h"

namespace {

// An area of this height or less gets no scroll bar, however long its text.
constexpr int kMinHeightForScrollBar = 30;

// The escapes have no semicolon and are three characters long. The steps of 3 in DisplayLength,
// FromDisplayIndex, StepLeft, StepRight and DeleteAtCaret depend on that length.
bool StartsWithEscape(std::u16string_view text)
{
    return text.starts_with(u"&lt") || text.starts_with(u"&gt");
}

CElementValue RangeCarrier(int min, int value, int max)
{
    CElementValue carrier = CElementValue::Range(min, value, max);
    carrier.kind = CElementValue::kRange;
    return carrier;
}

/// The characters as drawn: each escape is one character.
int DisplayLength(std::u16string_view text)
{
    int length = 0;
    // "a&ltb" is five stored characters but counts as three: a, the bracket, b.
    for (std::size_t at = 0; at < text.size(); ++length)
        at += StartsWithEscape(text.substr(at)) ? 3 : 1;
    return length;
}

} // namespace

// --- CTextElement ---

CTextElement::CTextElement(int elementId, int atX, int atY, int w, int h, int textColour, std::uint32_t flags)
    : textFlags(flags), colour(static_cast<Pixel>(textColour | 0x8000))
{
    id = elementId;
    x = atX;
    y = atY;
    width = w;
    height = h;
}

// Drawing is put off: several changes in a row cost one Render, done by the next Draw that needs
// it.
void CTextElement::MarkForRender()
{
    rendered = false;
    drawn = false;
    Invalidate();
}

// Works on the number in the text, not on the value field. With text "150" and bounds 0 and 100,
// the text becomes "100" and a range message with 100 goes out; a number within the bounds changes
// and sends nothing.
void CTextElement::ClampAndBroadcast()
{
    const int number = UniStrToIntAfterSpaces(text);
    // std::clamp requires its low bound not to exceed its high one, so the bounds are sorted
    // first; min may be larger than max here.
    const int cut = std::clamp(number, std::min(min, max), std::max(min, max));
    if (cut != number) {
        SetDisplayText(UniStrFromAscii(std::to_string(cut)));
        BroadcastValue(this, RangeCarrier(min, cut, max));
    }
}

void CTextElement::SetMin(int m)
{
    min = m;
    ClampAndBroadcast();
}

void CTextElement::SetMax(int m)
{
    max = m;
    ClampAndBroadcast();
}

void CTextElement::SetValue(int v)
{
    const int before = value;
    value = v;
    ClampAndBroadcast();
    // Setting the value it already has stops here, with no refresh and no second message.
    if (v != before) {
        Refresh();
        BroadcastValue(this, RangeCarrier(min, v, max));
        SetDisplayText(UniStrFromAscii(std::to_string(v)));
    }
}

void CTextElement::SetValueClamped(int v)
{
    value = std::clamp(v, std::min(min, max), std::max(min, max));
    SetDisplayText(UniStrFromAscii(std::to_string(v)));
}

void CTextElement::SetRange(int newMin, int v, int newMax)
{
    // Both bounds are in place before the value is clamped. Going from 0..10 to 50..60 with 55, a
    // clamp against the old maximum would cut it to 10.
    min = newMin;
    max = newMax;
    SetValueClamped(v);
}

void CTextElement::SetValueFromText(std::u16string_view t)
{
    value = std::clamp(UniStrToIntAfterSpaces(t), std::min(min, max), std::max(min, max));
    SetDisplayText(t);
    Refresh();
}

std::optional<CElementValue> CTextElement::CreateValue() const
{
    return CElementValue::FromText(text);
}

void CTextElement::Draw(const std::optional<Rect>& clip)
{
    if (!visible || minimized)
        return;
    const Point screen = ScreenPosition();
    // Stale text outside the clip stays stale and is rendered once a later Draw reaches it.
    // Without a clip it is rendered at once.
    if (!rendered && (!clip || clip->Overlaps(Rect::At(screen, {width, height})))) {
        if (Buffer().IsEmpty())
            CreateBuffer();
        Render();
    }
    CElement::Draw(clip);
}

void CTextElement::ApplyOutline()
{
    // 0 is no outline; 0x8000 is black, as the barks and the damage numbers have it.
    if (outlineColour == 0 || Buffer().IsEmpty())
        return;
    const Pixel outline = outlineColour & 0x7FFF;
    // The buffer uses 0 for an empty pixel, so the top bit is set to keep a black outline from
    // counting as empty.
    const Pixel full = outline | 0x8000;
    // Halves the three 5-bit channels in one shift. The mask drops the bit that each channel would
    // push into its lower neighbour: 0x7FFF becomes 0x3DEF, so 31 turns into 15 in each.
    const Pixel half = static_cast<Pixel>(((outline >> 1) & 0x3DEF) | 0x8000);
    const Pixel dark =
        static_cast<Pixel>(Rgb555(RedOf(outline) * 3 / 4, GreenOf(outline) * 3 / 4, BlueOf(outline) * 3 / 4) | 0x8000);
    Pixel lowerLeft = full;
    Pixel upperRight = full;
    // Style bit 1 dims the upper right side and bit 2 the lower left; when both are set, bit 1
    // wins. With neither, both sides have the full colour.
    if ((style & 1) != 0)
        upperRight = half;
    else if ((style & 2) != 0)
        lowerLeft = half;
    const Surface pixels = Pixels();
    const auto touch = [&](Point at, Pixel whenEmpty, Pixel other) {
        // A glyph pixel in column 0 or the last row has neighbours outside the buffer, which must
        // not be addressed.
        if (!pixels.Clip().Contains(at))
            return;
        Pixel& p = *pixels.Address(at);
        if (p == 0)
            p = whenEmpty;
        else if (p == other)
            p = dark;
    };
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row) {
            const Pixel p = *pixels.Address({column, row});
            // Outline pixels written earlier in this same pass are skipped; otherwise they would
            // count as glyph and the outline would spread across the buffer. Glyph pixels that
            // already have one of these colours get no outline of their own.
            if (p == 0 || p == outlineColour || p == lowerLeft || p == upperRight || p == dark)
                continue;
            touch({column - 1, row}, lowerLeft, upperRight);
            touch({column + 1, row}, upperRight, lowerLeft);
            touch({column, row - 1}, upperRight, lowerLeft);
            touch({column, row + 1}, lowerLeft, upperRight);
        }
    }
}

// --- CSimpleText ---

CSimpleText::CSimpleText(int elementId, int atX, int atY, int w, int h, int textColour, std::uint32_t flags)
    : CTextElement(elementId, atX, atY, w, h, textColour, flags)
{
    description = "CElement : simple text";
}

void CSimpleText::SetDisplayText(std::u16string_view t)
{
    text = t;
    MarkForRender();
}

void CSimpleText::SetValueFromText(std::u16string_view t)
{
    CTextElement::SetValueFromText(t);
    SetDisplayText(t);
}

void CSimpleText::SetFont(int slot)
{
    // Slots run from 0 to 2; 7 becomes 2 and -1 becomes 0.
    font = std::clamp(slot, 0, 2);
    MarkForRender();
}

void CSimpleText::SetRotation(int quarterTurns)
{
    if (quarterTurns != rotation) {
        // Keeps the turn within 0 to 3: 5 quarter turns become 1, and -1 becomes 3.
        rotation = quarterTurns & 3;
        MarkForRender();
    }
}

void CSimpleText::Render()
{
    if (Buffer().IsEmpty())
        return;
    buffer_.Clear();
    ScopedUnicodeFont scoped;
    SetUnicodeTextStyle(0);
    // A slot whose font cannot be selected falls back to font 0.
    if (!SelectUnicodeFont(font))
        SelectUnicodeFont(0);
    // ApplyOutline writes one pixel beyond each glyph, so outlined text leaves a free pixel along
    // every edge.
    const int inset = outlineColour != 0 ? 1 : 0;
    const bool turned = rotation == 1 || rotation == 3;
    // The text is laid out upright in an image of its own and turned afterwards. For a quarter
    // turn the sides swap: an element 20 wide and 100 high lays its text out in an image of 100 by
    // 20.
    const Size area = turned ? Size{height, width} : Size{width, height};
    const int usable = area.width - 2 * inset;
    // An element too narrow for text ends up with an empty picture but still counts as rendered,
    // so Draw does not try again each time.
    if (usable >= 1) {
        PixelBuffer image(area);
        const Surface target = image.View().Clipped({inset, inset, area.width - inset, area.height - inset});
        const Point at{inset, inset};
        // The flags are tested in order: single line beats centred, and centred beats right
        // aligned.
        if ((textFlags & TextFlag::kSingleLine) != 0)
            DrawUnicodeTextEllipsis(target, at, text, colour);
        else if ((textFlags & TextFlag::kCentred) != 0)
            DrawUnicodeTextWrapped(target, at, text, colour, usable, true);
        else if ((textFlags & TextFlag::kRightAligned) != 0) {
            // Moves the wrapped block as a whole: a block 60 wide in an area of 100 starts at 40,
            // and its lines keep a common left edge.
            const TextExtent block = MeasureUnicodeTextWrapped(text, usable);
            DrawUnicodeTextWrapped(target, {area.width - block.width, inset}, text, colour, usable);
        } else
            DrawUnicodeTextWrapped(target, at, text, colour, usable);
        BlitPixelsRotated(Pixels(), {0, 0}, image.View(), rotation, CopyPixelRowTransparent());
    }
    ApplyOutline();
    rendered = true;
    drawn = false;
    Invalidate();
}

// --- CTextArea ---

CTextArea::CTextArea(int elementId, int atX, int atY, int w, int h, int textColour, std::uint32_t flags)
    : CTextElement(elementId, atX, atY, w, h, textColour, flags), linkColour(MakeColor16(200, 200, 255))
{
    description = "element: text area";
    // The content starts as wide as the element; a scroll bar later takes its width off
    // contentWidth, while width stays the same.
    contentWidth = w;
    contentHeight = h;
    CreateBuffer();
    ParseText();
    caret_ = selection_ = {0, 0};
    scrollOffset = 0;
    RegisterReference(0);
}

void CTextArea::ParseText()
{
    lines_.clear();
    std::u16string_view rest = text;
    for (std::size_t end; (end = rest.find(u'\n')) != std::u16string_view::npos; rest.remove_prefix(end + 1))
        lines_.emplace_back(rest.substr(0, end));
    // The rest after the last break is added even when empty, so lines_ holds at least one line
    // after this: "" gives one empty line and "a\n" gives two. Code that uses lines_.back() or
    // lines_[0] without a test relies on it.
    lines_.emplace_back(rest);
    const auto clampPosition = [this](TextPosition& at) {
        // An invalid position stands for no caret and is left so; clamping would turn it into a
        // real one.
        if (!at.IsValid())
            return;
        // The line is clamped first, because the limit for the column is the length of that line.
        at.line = std::min(at.line, static_cast<int>(lines_.size()) - 1);
        at.column = std::min(at.column, static_cast<int>(lines_[static_cast<std::size_t>(at.line)].size()));
    };
    clampPosition(caret_);
    clampPosition(selection_);
    MarkForRender();
}

void CTextArea::SetText(std::u16string_view t)
{
    text = t;
    ParseText();
}

// Joins lines_ rather than reading text, so it includes edits that TextChanged has not yet stored.
// Escapes come out as plain angle brackets.
CUnicodeString CTextArea::PlainText() const
{
    CUnicodeString joined;
    for (std::size_t line = 0; line < lines_.size(); ++line) {
        if (line > 0)
            joined += u'\n';
        joined += lines_[line];
    }
    return UnescapeAngles(joined);
}

// Its length is what the editing code compares with maxLength, so an escape in plain text counts
// as three. It works from text, not lines_, so an edit counts once TextChanged has run.
CUnicodeString CTextArea::SerialisedText() const
{
    HtmlDocument document;
    document.textColour = colour;
    document.linkColour = linkColour;
    document.runs.push_back({text, {}, 0, {}, 0});
    if ((textFlags & TextFlag::kPlainText) != 0)
        return text;
    return ToHtml(document, true);
}

// An area counts as linked to another element only when it is numeric, and two areas only when
// both are. Otherwise an area of prose would take part in the exchange of numbers.
bool CTextArea::Matches(const CElement* other) const
{
    if (!CElement::Matches(other))
        return false;
    const bool numeric = (textFlags & TextFlag::kNumeric) != 0;
    const auto* area = other->As<CTextArea>();
    if (area == nullptr)
        return numeric;
    return numeric && (area->textFlags & TextFlag::kNumeric) != 0;
}

void CTextArea::SetValue(int v)
{
    CTextElement::SetValue(v);
}

void CTextArea::SetRange(int newMin, int v, int newMax)
{
    // A numeric area treats the call as its own range; any other area reads it as a scroll
    // position.
    if ((textFlags & TextFlag::kNumeric) != 0) {
        CTextElement::SetRange(newMin, v, newMax);
        return;
    }
    // An empty range counts as 1, which avoids a division by zero.
    const int span = newMax == newMin ? 1 : newMax - newMin;
    // Scrolling runs against the value, as a vertical slider has its maximum at the top. With
    // maxScroll 200 and a range of 0 to 50, value 50 gives offset 0 and value 10 gives 160.
    scrollOffset = maxScroll - (maxScroll * 100 / span) * v / 100;
    MarkForRender();
}

void CTextArea::SetValueFromText(std::u16string_view t)
{
    value = std::clamp(UniStrToIntAfterSpaces(t), std::min(min, max), std::max(min, max));
    SetText(t);
}

void CTextArea::SetFont(int slot)
{
    font = slot;
    ParseText();
}

void CTextArea::SetLinkColor(int newColour)
{
    linkColour = static_cast<Pixel>(newColour);
    ParseText();
}

Rect CTextArea::ContentRect() const
{
    Rect content = Rect::At({leftInset, topInset}, {contentWidth, contentHeight});
    // A pixel on each side is kept free for ApplyOutline.
    if (outlineColour != 0)
        content = content.Grown(-1);
    return content;
}

// Builds the document afresh from the current fields on each call, so drawing, hit tests and caret
// positions see the same text, provided they call it after the last change.
CHtmlText CTextArea::MakeDocument() const
{
    unsigned flags = 0;
    CUnicodeString shown = text;
    // Here the text is not markup: the escapes are undone and the flag has the parser take it
    // literally, so a typed tag shows as typed.
    if (IsEditable() || (textFlags & TextFlag::kPlainText) != 0) {
        flags |= HtmlFlag::PlainText;
        shown = PlainText();
        // Puts leadText in place of the first leadLength characters. LeadShownLength and
        // LeadStoredLength repeat this swap for the caret conversions, so the three have to change
        // together.
        if (leadLength > 0)
            shown = leadText + shown.substr(std::min<std::size_t>(static_cast<std::size_t>(leadLength), shown.size()));
        // Line breaks are kept and every other character becomes one asterisk, so "ab\nc" shows as
        // "**\n*" and the display indexes still fit.
        if ((textFlags & TextFlag::kPassword) != 0)
            std::replace_if(
                shown.begin(), shown.end(), [](char16_t c) { return c != u'\n'; }, u'*');
    }
    if ((textFlags & TextFlag::kSingleLine) != 0)
        flags |= HtmlFlag::SingleLine | HtmlFlag::Ellipsis;
    if (!IsEditable())
        flags |= HtmlFlag::ReadOnly;
    HtmlDocument document = ParseHtml(shown, flags, colour);
    document.linkColour = linkColour;
    // Alignment is set on the first run, which an empty document does not have.
    if (!document.runs.empty()) {
        if ((textFlags & TextFlag::kCentred) != 0)
            document.runs.front().style |= HtmlStyle::AlignCenter;
        if ((textFlags & TextFlag::kRightAligned) != 0)
            document.runs.front().style |= HtmlStyle::AlignRight;
    }
    ApplyFontSlot(document, font);
    DropEmptyRuns(document);
    return CHtmlText(std::move(document));
}

int CTextArea::LeadShownLength(std::size_t line) const
{
    return line == 0 && leadLength > 0 ? static_cast<int>(leadText.size()) : 0;
}

std::size_t CTextArea::LeadStoredLength(std::size_t line) const
{
    return line == 0 && leadLength > 0 ? std::min<std::size_t>(static_cast<std::size_t>(leadLength), lines_[0].size())
                                       : 0;
}

int CTextArea::DisplayIndex(TextPosition at) const
{
    if (!at.IsValid())
        return -1;
    const auto shownLength = [this](std::size_t n) {
        return LeadShownLength(n) + DisplayLength(std::u16string_view(lines_[n]).substr(LeadStoredLength(n)));
    };
    int index = 0;
    for (int line = 0; line < at.line && line < static_cast<int>(lines_.size()); ++line)
        index += shownLength(static_cast<std::size_t>(line)) + 1;
    const auto n = static_cast<std::size_t>(std::min<int>(at.line, static_cast<int>(lines_.size()) - 1));
    const std::u16string_view line = lines_[n];
    const std::size_t lead = LeadStoredLength(n);
    // A column within the hidden lead moves to its end, since the replaced characters have no
    // place on screen.
    const std::size_t column = std::max(lead, std::min<std::size_t>(at.column, line.size()));
    return index + LeadShownLength(n) + DisplayLength(line.substr(lead, column - lead));
}

TextPosition CTextArea::FromDisplayIndex(int index) const
{
    for (int line = 0; line < static_cast<int>(lines_.size()); ++line) {
        const auto n = static_cast<std::size_t>(line);
        const std::size_t lead = LeadStoredLength(n);
        const std::u16string_view stored = std::u16string_view(lines_[n]).substr(lead);
        const int length = LeadShownLength(n) + DisplayLength(stored);
        // The last line takes any index left over, so one beyond the text lands at its end.
        if (index <= length || line + 1 == static_cast<int>(lines_.size())) {
            std::size_t column = 0;
            // Counting starts after the shown lead, so an index inside the lead maps to the first
            // stored character behind it. An escape is stepped over whole.
            for (int shown = LeadShownLength(n); shown < index && column < stored.size(); ++shown)
                column += StartsWithEscape(stored.substr(column)) ? 3 : 1;
            return {static_cast<int>(lead + column), line};
        }
        index -= length + 1;
    }
    return {0, 0};
}

std::optional<TextPosition> CTextArea::PositionAt(Point local) const
{
    const CHtmlText document = MakeDocument();
    const auto index = document.CharIndexAtPoint(local, ContentRect(), scrollOffset);
    if (!index)
        return std::nullopt;
    return FromDisplayIndex(*index);
}

void CTextArea::MakeScrollBarIfNeeded(int documentHeight)
{
    // Render keeps maxScroll at 1 or more, so 1 here means that the text fits. A bar that already
    // exists is not made twice.
    if (maxScroll <= 1 || (textFlags & (TextFlag::kSingleLine | TextFlag::kNoScrollBar)) != 0 || scrollBar ||
        height <= kMinHeightForScrollBar)
        return;
    std::unique_ptr<CElement> bar = CreateVerticalScrollBar(id, u"vscrollbar", -1, 0, 0, height, PostValueToParent);
    if (bar == nullptr)
        return;
    scrollOffset = 0;
    bar->SetDetached(true);
    CElement* placed = Adopt(std::move(bar));
    scrollBar = placed;
    // The narrower content wraps differently, so Render has to lay the text out again after this.
    contentWidth -= placed->width;
    (void)documentHeight;
}

void CTextArea::ShowSelectionReversed(CHtmlText& document, const Rect& content)
{
    // The document marks the caret and the selection by inverting what it drew, which over this buffer's clear
    // background would leave the selected glyphs white on white. Where the marks fall, the background takes the text
    // colour and the glyphs keep their inverted colour, so the selection reads against any window behind it.
    const Surface pixels = Pixels();
    // Keeps a copy of the marked picture. The text is then drawn again without marks, and any
    // pixel that differs between the two belongs to the caret or the selection.
    std::vector<Pixel> marked;
    marked.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            marked.push_back(*pixels.Address({column, row}));
    buffer_.Clear();
    document.Render(pixels.Clipped(content), scrollOffset, {});
    auto next = marked.begin();
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column, ++next) {
            Pixel& plain = *pixels.Address({column, row});
            // An empty pixel under a mark takes the text colour; a glyph pixel takes its marked
            // colour with the top bit set, so it cannot turn into an empty 0.
            if (*next != plain)
                plain = plain == 0 ? colour : static_cast<Pixel>(*next | 0x8000);
        }
}

void CTextArea::Render()
{
    // draw() overwrites maxScroll, and the old figure is needed below to tell whether the view
    // stood at the bottom.
    const int oldMaxScroll = maxScroll;
    buffer_.Clear();
    const auto draw = [this] {
        CHtmlText document = MakeDocument();
        const Rect content = ContentRect();
        HtmlSelection selection;
        // The caret and selection are shown only while this area has the keyboard and can be
        // edited.
        if (Interface().keyboardFocus == this && IsEditable())
            selection = {DisplayIndex(caret_), DisplayIndex(selection_)};
        ScopedUnicodeFont scoped;
        const int laidOut = document.Render(Pixels().Clipped(content), scrollOffset, selection);
        if (selection.caret >= 0)
            ShowSelectionReversed(document, content);
        // Text laid out 260 high in an area of 200 can scroll by 60. The floor of 1 keeps the
        // bar's range from being empty.
        maxScroll = std::max(laidOut - height, 1);
        return laidOut;
    };
    laidOutHeight = draw();
    // The first pass shows whether a bar is needed. A new bar narrows the content, so the text is
    // drawn a second time and maxScroll is measured again.
    if (!scrollBar) {
        MakeScrollBarIfNeeded(laidOutHeight);
        if (scrollBar) {
            buffer_.Clear();
            laidOutHeight = draw();
        }
    }
    ApplyOutline();
    rendered = true;
    drawn = false;
    Invalidate();
    int offset = scrollOffset;
    // A view that stood at the bottom stays there when the text grows: offset 60 with an old
    // maximum of 60 becomes 90 when the new maximum is 90. Offset 0 stays at the top.
    if (offset != 0 && offset == oldMaxScroll)
        offset = maxScroll;
    SetScrollOffset(offset);
}

void CTextArea::SetScrollOffset(int pixels)
{
    scrollOffset = pixels;
    // A numeric area's range messages carry its value, so its scroll position must not be sent in
    // their place.
    if ((textFlags & TextFlag::kNumeric) != 0)
        return;
    for (CElement* linked = FindRegisteredElementById(nullptr, id); linked != nullptr;
         linked = FindRegisteredElementById(linked, id))
        if (linked != this && Matches(linked))
            linked->SetRange(0, maxScroll - scrollOffset, maxScroll);
    if (CElement* bar = scrollBar.Get())
        for (CElement* child : bar->Children())
            if (auto* slider = child->As<CBaseSlider>()) {
                slider->min = 0;
                slider->max = maxScroll;
                // The bar runs against the offset: with maxScroll 60, offset 0 gives value 60 and
                // offset 60 gives 0.
                slider->value = std::clamp(maxScroll - scrollOffset, 0, maxScroll);
                slider->Refresh();
            }
}

bool CTextArea::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    // Elements that share this id but are not this area act as its scroll bar; anything else goes
    // to the base class.
    if (sender != nullptr && sender->id == id && sender != this) {
        // A bar whose range is empty would divide by zero: it scrolls nothing.
        if (message.max == message.min)
            return true;
        // With maxScroll 200 and a bar of 0 to 200, value 150 gives 200 - 150 = 50. The
        // whole-number division drops fractions, and the clamp below holds the result within
        // range.
        scrollOffset = maxScroll - (maxScroll * 100 / (message.max - message.min)) * message.value / 100;
        scrollOffset = std::clamp(scrollOffset, 0, std::max(maxScroll, 0));
        MarkForRender();
        return true;
    }
    return CElement::Notify(sender, message, from);
}

std::optional<CElementValue> CTextArea::CreateValue() const
{
    CElementValue carrier = CElementValue::FromText(PlainText());
    return carrier;
}

bool CTextArea::HitTest(int px, int py, bool /*force*/)
{
    if (!visible || minimized || px < 0 || py < 0 || px >= width || py >= height)
        return false;
    // Editable areas take the mouse anywhere. Others are hit only on a link, so text without links
    // does not catch clicks.
    if ((textFlags & (TextFlag::kHitAnywhere | TextFlag::kEditable)) != 0)
        return true;
    CHtmlText document = MakeDocument();
    // LinkAt needs a document that has been laid out, so it is drawn into a scratch buffer and the
    // visible picture stays untouched.
    document.Render(PixelBuffer({width, height}).View().Clipped(ContentRect()), scrollOffset);
    return document.LinkAt({px, py}) != nullptr;
}

// The positions are stored unchecked. StepLeft and StepRight index lines_ with them, so they have
// to lie within the text or be invalid.
void CTextArea::SetCaret(TextPosition caret, TextPosition selectionEnd)
{
    caret_ = caret;
    selection_ = selectionEnd;
    MarkForRender();
}

void CTextArea::MoveCursorToEnd()
{
    const int last = static_cast<int>(lines_.size()) - 1;
    caret_ = selection_ = {static_cast<int>(lines_.back().size()), last};
    MarkForRender();
}

void CTextArea::OnFocusLost()
{
    caret_ = selection_ = {0, 0};
    MarkForRender();
}

bool CTextArea::TargetShownObject()
{
    const auto& target = Interface().registry.targetShownObject;
    // An unset hook counts as no. On true the callers drop the click: it sets no caret and follows
    // no link.
    return target && target(GetRoot()->BoundSerial());
}

void CTextArea::OnLeftDown(int px, int py)
{
    if (TargetShownObject() || !IsEditable())
        return;
    // A point that meets no character leaves the caret where it was, but the area still takes the
    // keyboard below.
    if (const auto at = PositionAt({px, py}))
        caret_ = selection_ = *at;
    MarkForRender();
    SetKeyboardFocus(this);
}

void CTextArea::OnLeftDrag(int /*grabX*/, int /*grabY*/, int /*dx*/, int /*dy*/)
{
    if (!IsEditable() || !caret_.IsValid())
        return;
    int px = GetMousePosition().x;
    int py = GetMousePosition().y;
    ScreenToLocal(px, py);
    // Only selection_ follows the mouse; caret_ stays at the point of the press and anchors the
    // selection.
    if (const auto at = PositionAt({px, py})) {
        selection_ = *at;
        MarkForRender();
    }
}

void CTextArea::OnLeftClick(int px, int py)
{
    if (!TargetShownObject())
        FollowLink({px, py});
}

void CTextArea::FollowLink(Point local)
{
    CHtmlText document = MakeDocument();
    // As in HitTest, the layout has to exist before a link can be looked up by its point.
    document.Render(PixelBuffer({width, height}).View().Clipped(ContentRect()), scrollOffset);
    const LinkAction action = document.ActivateLink(local);
    switch (action.kind) {
    case LinkAction::Kind::Scroll:
        SetScrollOffset(action.y);
        MarkForRender();
        break;
    case LinkAction::Kind::External:
        caret_ = selection_ = {};
        Host().OpenWebPage(UniStrToAscii(action.href));
        break;
    case LinkAction::Kind::Help:
        if (const auto& help = Interface().registry.helpLinks)
            help(this, action.href);
        break;
    default:
        break;
    }
}

// --- Editing ---

TextPosition CTextArea::StepLeft(TextPosition at) const
{
    const std::u16string_view line = lines_[static_cast<std::size_t>(at.line)];
    // Steps over an escape that ends at the caret: in "a&lt" from column 4, the text at column 1
    // starts an escape, so the result is column 1.
    if (at.column >= 3 && StartsWithEscape(line.substr(static_cast<std::size_t>(at.column - 3))))
        return {at.column - 3, at.line};
    // From the start of a line it goes to the end of the one above. At the very start the position
    // comes back unchanged, which DeleteBackwards uses to tell that nothing is left to delete.
    if (at.column == 0)
        return at.line > 0
                   ? TextPosition{static_cast<int>(lines_[static_cast<std::size_t>(at.line - 1)].size()), at.line - 1}
                   : at;
    return {at.column - 1, at.line};
}

TextPosition CTextArea::StepRight(TextPosition at) const
{
    const std::u16string_view line = lines_[static_cast<std::size_t>(at.line)];
    if (at.column < static_cast<int>(line.size()))
        return {at.column + (StartsWithEscape(line.substr(static_cast<std::size_t>(at.column))) ? 3 : 1), at.line};
    // From the end of a line it goes to the start of the next; at the end of the text the position
    // comes back unchanged.
    if (at.line + 1 < static_cast<int>(lines_.size()))
        return {0, at.line + 1};
    return at;
}

// Returns false when nothing is selected, so callers can fall back to deleting one character. It
// changes lines_ only; text follows in TextChanged.
bool CTextArea::DeleteSelection(bool cut)
{
    if (!HasSelection())
        return false;
    TextPosition first = caret_;
    TextPosition last = selection_;
    // A selection made backwards has its end before the caret, so the two are sorted by line and
    // then by column.
    if (std::pair{last.line, last.column} < std::pair{first.line, first.column})
        std::swap(first, last);
    auto& top = lines_[static_cast<std::size_t>(first.line)];
    const auto& bottom = lines_[static_cast<std::size_t>(last.line)];
    first.column = std::min<int>(first.column, static_cast<int>(top.size()));
    last.column = std::min<int>(last.column, static_cast<int>(bottom.size()));
    if (cut) {
        // What is cut is what was selected, over any number of lines.
        CUnicodeString copied;
        for (int line = first.line; line <= last.line; ++line) {
            const std::u16string_view whole = lines_[static_cast<std::size_t>(line)];
            const std::size_t from = line == first.line ? static_cast<std::size_t>(first.column) : 0;
            const std::size_t to = line == last.line ? static_cast<std::size_t>(last.column) : whole.size();
            copied += whole.substr(from, to - from);
            if (line != last.line)
                copied += u'\n';
        }
        clipboard_ = copied;
    }
    // The tail is copied before top is changed, as both can be the same line. Deleting from column
    // 2 of "abcd" to column 1 of the next line "efgh" leaves "abfgh".
    const CUnicodeString tail = bottom.substr(static_cast<std::size_t>(last.column));
    top = top.substr(0, static_cast<std::size_t>(first.column)) + tail;
    // Removes the lines after the first, up to and including the last; for a selection within one
    // line that is none.
    lines_.erase(lines_.begin() + first.line + 1, lines_.begin() + last.line + 1);
    caret_ = selection_ = first;
    return true;
}

void CTextArea::DeleteAtCaret()
{
    auto& line = lines_[static_cast<std::size_t>(caret_.line)];
    if (caret_.column < static_cast<int>(line.size())) {
        // A whole escape goes when the caret stands on, or just inside, one.
        for (int back = 0; back <= 2; ++back) {
            // In "a&ltb" with the caret at column 2, one step back finds the escape at column 1;
            // all three characters go and the caret moves to 1.
            const int start = caret_.column - back;
            if (start >= 0 && StartsWithEscape(std::u16string_view(line).substr(static_cast<std::size_t>(start)))) {
                line.erase(static_cast<std::size_t>(start), 3);
                caret_.column = start;
                selection_ = caret_;
                return;
            }
        }
        line.erase(static_cast<std::size_t>(caret_.column), 1);
    } else if (caret_.line + 1 < static_cast<int>(lines_.size())) {
        // At the end of a line, deleting takes out the break: the next line is joined to this one.
        // At the end of the text nothing happens.
        line += lines_[static_cast<std::size_t>(caret_.line) + 1];
        lines_.erase(lines_.begin() + caret_.line + 1);
    }
    selection_ = caret_;
}

bool CTextArea::HasRoomFor(int count) const
{
    return static_cast<int>(SerialisedText().size()) + count <= maxLength;
}

// Inserts without looking at maxLength or at the selection; callers see to both first. False means
// that nothing was inserted.
bool CTextArea::InsertAtCaret(std::u16string_view insert)
{
    if (!IsEditable() || lines_.empty() || caret_.column < 0 || insert.empty())
        return false;
    auto& line = lines_[static_cast<std::size_t>(caret_.line)];
    const int limit = (textFlags & TextFlag::kSingleLine) != 0 ? kMaxSingleLine : kMaxLineLength;
    if (static_cast<int>(line.size()) > limit)
        return false;
    caret_.column = std::min<int>(caret_.column, static_cast<int>(line.size()));
    // The part behind the caret is set aside and added after the last inserted piece. Inserting
    // "x\ny" at column 2 of "abcd" gives "abx" and "ycd", with the caret between y and c.
    const CUnicodeString tail = line.substr(static_cast<std::size_t>(caret_.column));
    line.erase(static_cast<std::size_t>(caret_.column));
    std::u16string_view rest = insert;
    for (std::size_t end; (end = rest.find(u'\n')) != std::u16string_view::npos; rest.remove_prefix(end + 1)) {
        // The line is looked up again on each round, because inserting into lines_ can move its
        // elements and leave the reference line dangling.
        lines_[static_cast<std::size_t>(caret_.line)] += rest.substr(0, end);
        lines_.insert(lines_.begin() + caret_.line + 1, CUnicodeString());
        ++caret_.line;
        caret_.column = 0;
    }
    auto& current = lines_[static_cast<std::size_t>(caret_.line)];
    current += rest;
    caret_.column = static_cast<int>(current.size());
    current += tail;
    selection_ = caret_;
    return true;
}

bool CTextArea::IsCharAllowed(char16_t c) const
{
    // The flags add up: a character has to pass the test of each flag that is set.
    if ((textFlags & TextFlag::kNameOnly) != 0) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool allowed = letter || c == ' ' || c == '\'' || c == '-' || c == '.';
        if (c >= 256 || !allowed)
            return false;
    }
    // Digits only, so a minus sign cannot be typed.
    if ((textFlags & TextFlag::kNumeric) != 0 && (c < '0' || c > '9'))
        return false;
    if ((textFlags & TextFlag::kNoSpaces) != 0 && c == ' ')
        return false;
    return true;
}

void CTextArea::TextChanged()
{
    CUnicodeString joined;
    for (std::size_t line = 0; line < lines_.size(); ++line) {
        if (line > 0)
            joined += u'\n';
        joined += lines_[line];
    }
    // Has to come before SetValue, whose clamping reads the number from text.
    text = joined;
    // Listeners to the messages below may close the window and destroy this area, so the weak
    // handle is tested before members are used again.
    WeakHandle<CElement> self = this;
    if ((textFlags & TextFlag::kNumeric) != 0) {
        SetValue(UniStrToIntAfterSpaces(text));
        if (!self)
            return;
        if (value == 0)
            MoveCursorToEnd();
        BroadcastValue(this, RangeCarrier(min, value, max));
    } else {
        CElementValue carrier = CElementValue::FromText(text);
        carrier.kind = CElementValue::kText;
        BroadcastValue(this, carrier);
    }
    if (self)
        PostValueToParent(this);
}

void CTextArea::KeepCaretInView()
{
    // Follows selection_, the end that moves, which differs from caret_ while a selection is being
    // extended.
    const CHtmlText document = MakeDocument();
    const auto at = document.CharPosition(DisplayIndex(selection_), ContentRect(), scrollOffset);
    if (!at)
        return;
    const int top = at->y - document.Document().topMargin - topInset;
    if (top <= 0) {
        // Scrolls up by just what is hidden: offset 30 with top at -12 becomes 18, and it does not
        // go below 0.
        scrollOffset = std::max(scrollOffset + top, 0);
        return;
    }
    // How far the caret's line and the bottom margin reach below the content; the view scrolls
    // down by that much.
    const int overflow = at->y + kLineStep + document.Document().bottomMargin - contentHeight;
    if (overflow > 0)
        scrollOffset += overflow;
}

bool CTextArea::OnChar(int code)
{
    // Tested before the editable check, so Escape also works in a read-only area.
    if (code == TextKey::kEscape)
        return CancelEditing();
    if (!IsEditable())
        return false;
    if (!caret_.IsValid())
        caret_ = selection_ = {0, 0};
    const InterfaceState& state = Interface();
    // Shift counts only when neither Ctrl nor Alt is held.
    const bool shift = state.pointer.shift && !state.pointer.ctrl && !state.pointer.alt;
    WeakHandle<CElement> self = this;
    const KeyOutcome outcome = ApplyKey(code, shift);
    if (outcome == KeyOutcome::kEdited)
        TextChanged();
    // A change may close the window that holds this area.
    const bool settles = outcome != KeyOutcome::kIgnored && outcome != KeyOutcome::kConsumed;
    // After kConsumed the focus or the window may already have changed, so the area is left alone.
    // A refused key still brings the caret into view.
    if (settles && self) {
        KeepCaretInView();
        MarkForRender();
    }
    // False leaves the key unused: that covers keys the area has no use for and characters it
    // refuses.
    return outcome != KeyOutcome::kIgnored && outcome != KeyOutcome::kRefused;
}

bool CTextArea::CancelEditing()
{
    if (const auto& cancel = Interface().registry.cancelTarget)
        cancel();
    // Makes both positions invalid, so no caret is shown until a click or a key sets one.
    caret_ = selection_ = {};
    ReleaseKeyboardFocus(this);
    MarkForRender();
    return true;
}

CTextArea::KeyOutcome CTextArea::ApplyKey(int code, bool shift)
{
    switch (code) {
    case TextKey::kBackspace:
        return DeleteBackwards();
    case TextKey::kTab:
        PostTabToParent(this);
        return KeyOutcome::kConsumed;
    case TextKey::kEnter:
        return BreakLineOrSubmit();
    case TextKey::kEnd:
    case TextKey::kHome:
    case TextKey::kLeft:
    case TextKey::kRight:
    case TextKey::kUp:
    case TextKey::kDown:
        return MoveCaret(code, shift);
    case TextKey::kInsert:
        return PasteClipboard(shift);
    case TextKey::kDelete:
        // Shift with Delete cuts the selection to the clipboard. Without a selection, the
        // character at the caret goes instead.
        if (!DeleteSelection(shift))
            DeleteAtCaret();
        return KeyOutcome::kEdited;
    default:
        return TypeCharacter(code);
    }
}

CTextArea::KeyOutcome CTextArea::DeleteBackwards()
{
    if (!DeleteSelection(false)) {
        // Steps left and then deletes forward, so escapes and line breaks are handled by StepLeft
        // and DeleteAtCaret alone. At the start of the text nothing is deleted and no change is
        // reported.
        const TextPosition left = StepLeft(caret_);
        if (left == caret_)
            return KeyOutcome::kSettled;
        caret_ = left;
        DeleteAtCaret();
    }
    return KeyOutcome::kEdited;
}

CTextArea::KeyOutcome CTextArea::BreakLineOrSubmit()
{
    if ((textFlags & (TextFlag::kSingleLine | TextFlag::kEnterSubmits)) != 0) {
        // The focus is released before the parent hears of it, and nothing here touches the area
        // afterwards, as submitting may close its window. kConsumed has OnChar keep away too.
        ReleaseKeyboardFocus(this);
        PostSubmitToParent(this);
        return KeyOutcome::kConsumed;
    }
    DeleteSelection(false);
    // The break is left out when there is no room, but the key still counts as an edit because a
    // selection may have been deleted.
    if (HasRoomFor(1))
        InsertAtCaret(u"\n");
    return KeyOutcome::kEdited;
}

CTextArea::KeyOutcome CTextArea::MoveCaret(int code, bool shift)
{
    const bool hasText = std::any_of(lines_.begin(), lines_.end(), [](const auto& line) { return !line.empty(); });
    if (!hasText)
        return KeyOutcome::kIgnored;
    // With Shift, left and right move selection_ and leave caret_ as the anchor; without it they
    // move caret_. The other keys always move selection_.
    TextPosition& moving = shift ? selection_ : caret_;
    if (code == TextKey::kEnd)
        selection_ = {static_cast<int>(lines_.back().size()), static_cast<int>(lines_.size()) - 1};
    else if (code == TextKey::kHome)
        selection_ = {0, 0};
    else if (code == TextKey::kLeft)
        moving = StepLeft(moving);
    else if (code == TextKey::kRight)
        moving = StepRight(moving);
    else if ((textFlags & TextFlag::kSingleLine) != 0)
        return KeyOutcome::kConsumed;
    else
        MoveSelectionLine(code == TextKey::kUp ? -kLineStep : kLineStep);
    const bool sideways = code == TextKey::kLeft || code == TextKey::kRight;
    // Without Shift nothing may stay selected, so the end that did not move is brought to the one
    // that did: selection_ follows after left and right, caret_ after the others.
    if (!shift)
        (sideways ? selection_ : caret_) = sideways ? caret_ : selection_;
    return KeyOutcome::kSettled;
}

void CTextArea::MoveSelectionLine(int step)
{
    const CHtmlText document = MakeDocument();
    if (const auto at = document.CharPosition(DisplayIndex(selection_), ContentRect(), scrollOffset)) {
        // Looks for the character at the same x one line step away. Where there is none, as above
        // the first line, the selection stays put.
        if (const auto found = PositionAt({at->x, at->y + step + 1}))
            selection_ = *found;
    }
}

CTextArea::KeyOutcome CTextArea::PasteClipboard(bool shift)
{
    // Pasted text does not pass through IsCharAllowed, so areas limited to names or digits take no
    // paste at all.
    if (!shift || (textFlags & (TextFlag::kNameOnly | TextFlag::kNumeric)) != 0)
        return KeyOutcome::kIgnored;
    // Nothing to paste leaves the text as it is.
    if (clipboard_.empty())
        return KeyOutcome::kSettled;
    DeleteSelection(false);
    // The paste is cut to the room left: with maxLength 50 and 45 used, five characters go in.
    const int room = maxLength - static_cast<int>(SerialisedText().size());
    if (room > 0)
        InsertAtCaret(std::u16string_view(clipboard_).substr(0, static_cast<std::size_t>(room)));
    return KeyOutcome::kEdited;
}

CTextArea::KeyOutcome CTextArea::TypeCharacter(int code)
{
    if (code >= CElement::kSpecialKey || code <= 0)
        return KeyOutcome::kIgnored;
    const auto c = static_cast<char16_t>(code);
    // The character is tested before the selection is deleted, so a refused key does not cost the
    // player the selected text.
    if (!IsCharAllowed(c) || !HasUnicodeGlyph(c))
        return KeyOutcome::kRefused;
    DeleteSelection(false);
    // Angle brackets go in as escapes, so typed text cannot turn into markup.
    const std::u16string_view typed = c == '<' ? u"&lt" : c == '>' ? u"&gt" : std::u16string_view(&c, 1);
    if (static_cast<int>(SerialisedText().size()) < maxLength && InsertAtCaret(typed))
        return KeyOutcome::kEdited;
    return KeyOutcome::kRefused;
}

// --- CRolloverTextArea ---

CRolloverTextArea::CRolloverTextArea(int elementId, int atX, int atY, int w, int h, int textColour, int capacityChars,
                                     std::uint32_t flags)
    : CTextArea(elementId, atX, atY, w, h, textColour, flags), capacity(std::max(capacityChars, 0))
{
    description = "element: rollover textarea";
}

void CRolloverTextArea::SetDisplayText(std::u16string_view t)
{
    SetText(t);
}

bool CRolloverTextArea::AppendText(std::u16string_view line, bool addBreak, bool raw)
{
    const int angles =
        static_cast<int>(std::count_if(line.begin(), line.end(), [](char16_t c) { return c == '<' || c == '>'; }));
    // An upper estimate: 4 for the break and 2 more for each angle bracket, so "a<b" needs 3 + 4 +
    // 2 = 9.
    const int needed = static_cast<int>(line.size()) + 4 + 2 * angles;
    // Noted before the text changes, because the next Render measures a new maxScroll.
    atBottom = scrollOffset >= maxScroll;
    // Measured first, so that a line too long for the pane drops nothing and blocks nothing.
    if (needed >= capacity) {
        Host().ReportProblem(u"Text length exceeds buffer size.");
        return false;
    }
    if (static_cast<int>(buffer.size()) + needed >= capacity) {
        // Finds the first break after which the rest fits; total is the length left if the cut
        // falls behind a break at this place. With capacity 100, 90 stored and 20 needed it starts
        // at 106, so the first break at index 7 or later is taken.
        int total = static_cast<int>(buffer.size()) + needed - 4;
        std::size_t cut = 0;
        for (std::size_t at = 0; at < buffer.size(); ++at, --total)
            if (total < capacity && std::u16string_view(buffer).substr(at).starts_with(u"<br>")) {
                cut = at + 4;
                break;
            }
        // Without a suitable break, all the old text goes.
        if (cut == 0)
            cut = buffer.size();
        buffer.erase(0, cut);
    }
    CUnicodeString added;
    if (raw)
        added = line;
    else
        for (const char16_t c : line)
            added += c == '<' ? std::u16string_view(u"&lt") : std::u16string_view(&c, 1);
    if (addBreak)
        added += u"<br>";
    buffer += added;
    if (static_cast<int>(buffer.size()) > capacity - 1)
        buffer.resize(static_cast<std::size_t>(std::max(capacity - 1, 0)));
    SetText(buffer);
    RegisterReference(0);
    return true;
}

void CRolloverTextArea::AppendColorTag(HueId hue)
{
    // The markup reads six digits, red, green and blue.
    const Pixel shown = GetHue(hue).colours[22];
    // Widens a 5-bit channel to 8 bits by a shift: 31 becomes 248, written as F8.
    const auto channel = [shown](int shift) { return ((shown >> shift) & 0x1F) << 3; };
    // Sent raw, since the tag's own bracket would otherwise be escaped and shown, and without a
    // break, so it opens the line that follows.
    AppendText(UniStrFromAscii(Format("<BASEFONT COLOR=#%02X%02X%02X>", channel(10), channel(5), channel(0))), false,
               true);
}

void CRolloverTextArea::Render()
{
    CTextArea::Render();
    // The first Render measures maxScroll for the new text; only then is the bottom known, and a
    // second Render draws it there. A reader who had scrolled up keeps their place.
    if (atBottom) {
        scrollOffset = maxScroll;
        atBottom = false;
        CTextArea::Render();
    }
}

// --- CKeyTextArea ---

CKeyTextArea::CKeyTextArea(int elementId, int atX, int atY, int w, int h, int textColour, std::uint32_t flags)
    : CTextArea(elementId, atX, atY, w, h, textColour, flags)
{
    description = "element : key text area";
}

bool CKeyTextArea::OnKey(int code)
{
    if (!IsEditable())
        return false;
    const bool special = code >= kSpecialKey;
    // Special codes are offset by kSpecialKey; taking it off gives the key itself. An ordinary
    // small letter becomes its capital below, so 'q', 113, turns into 81.
    int key = special ? code - kSpecialKey : code;
    // A typed letter is its key; the function keys' codes are those of small letters, and stay as they are.
    if (!special && key >= 'a' && key <= 'z')
        key -= 32;
    // The window's own key message holds the key as it was pressed; without one the code stands for it.
    if (const std::optional<KeyMessage> last = Host().GetLastKeyMessage()) {
        virtualKey = last->virtualKey;
        keyData = last->keyData;
        key = virtualKey;
    } else {
        virtualKey = static_cast<std::uint16_t>(key & 0xFF);
        // The scan code goes into the bits from 16 up, where a Windows key message carries it, so
        // keyData has the same layout in both branches.
        keyData = static_cast<std::uint32_t>(GetScanCodeOfKey(static_cast<Key>(virtualKey))) << 16;
    }
    SetText(GetKeyName(key));
    PostValueToParent(this);
    return true;
}

CUnicodeString GetKeyName(int code)
{
    // Only the low byte of the code is looked up.
    const int scan = GetScanCodeOfKey(static_cast<Key>(code & 0xFF));
    CUnicodeString named = UniStrFromAscii(GetScanCodeName(scan));
    // Longer names are cut to 20 characters.
    if (named.size() > 20)
        named.resize(20);
    return named;
}
