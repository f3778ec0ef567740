/*
 * Edits, scrolls and paints one field of text or digits. Characters enter through OnChar, which
 * sends them to EditNumber or EditText; edits made there are reported through onChanged, whereas
 * SetText and SetNumber stay silent. MoveCaret keeps caret_ inside text_ and firstVisible_ at or
 * before caret_, and painting and mouse hits count from these. A press focuses the field or, for a
 * picker that cannot take the focus, calls onPicked.
 */
#include "client2d/ui/controls/input_control.h"

#include "client2d/ui/gump_manager.h"
#include "pixels/gump_background.h"
#include "settings/character_names.h"

namespace {

constexpr int kRightMargin = 3;
constexpr int kCaretRoom = 6;
constexpr int kCaretDrop = 2;
constexpr int kScrollBackStep = 8; ///< Characters.

constexpr GumpArtId kUnfocusedFieldArt = 2443;
constexpr GumpArtId kFocusedFieldArt = 2444;
constexpr GumpArtId kFieldFrameArt = 3000;

/// The sign at the right of a centred field that it opens a list.
struct Marker {
    GumpArtId art;
    Point fromTopRight;
};

constexpr Marker MarkerFor(GumpArtId field)
{
    switch (field) {
    case 2445:
        return {2437, {-14, 4}};
    case 2446:
        return {2437, {-18, 4}};
    default:
        return {5009, {-12, 1}};
    }
}

constexpr bool IsDigit(char16_t c)
{
    return c >= '0' && c <= '9';
}

constexpr bool IsLetter(char16_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int Length(const CUnicodeString& text)
{
    return static_cast<int>(text.size());
}

} // namespace

// The size starts out empty, so SetArt has to come before Width() and Height() are read. A width
// of 0 keeps that of the art; any other makes PaintBackground draw a bar.
InputControl::InputControl(Point at, InputArts arts, InputOptions options, int width)
    : InputControl(at, Size{}, options)
{
    SetArt(arts.normal);
    SetSize({width != 0 ? width : Width(), Height() + 1});
    arts_ = arts;
    stretched_ = width != 0;
}

InputControl::InputControl(Point at, Size size, InputOptions options) : CHoverGump(at, size), options_(options)
{
    hitShape = HitShape::Rectangle;
    SetNumber(0);
}

// An unfocused field shows its text from the start; only with the focus does MoveCaret scroll to
// the end.
void InputControl::SetText(CUnicodeString text)
{
    text_ = std::move(text);
    firstVisible_ = 0;
    caret_ = Length(text_);
    if (HasFocus())
        MoveCaret(caret_);
    Redraw();
}

void InputControl::SetNumber(std::uint32_t number)
{
    number_ = number;
    if (options_.mode == InputMode::Number)
        SetText(std::to_string(number));
}

// The number goes last: outside Number mode it leaves the name alone, while in Number mode its
// digits replace the name.
void InputControl::Choose(std::uint32_t id, CUnicodeString name)
{
    SetText(std::move(name));
    SetNumber(id);
    Notify(onChanged);
}

// The repaint is asked for before the caller writes, so take the reference anew for each change;
// writing through a kept one asks for none.
InputOptions& InputControl::Edit()
{
    Redraw();
    return options_;
}

void InputControl::SetSelected(bool selected)
{
    selected_ = selected;
    Redraw();
}

void InputControl::Focus()
{
    SetGumpFocus(*this);
    MoveCaret(Length(text_));
}

// One star per character keeps caret_ and firstVisible_ valid as indexes into the shown text.
CUnicodeString InputControl::ShownText() const
{
    return options_.password ? CUnicodeString(text_.size(), u'*') : text_;
}

Rect InputControl::TextRect() const
{
    return {options_.margin.x, options_.margin.y, Width() - kRightMargin, Height()};
}

// The first match wins, and a state without art falls through. A disabled field under the mouse
// therefore shows its hover art if it has one.
GumpArtId InputControl::BackgroundArt() const
{
    if (selected_ && arts_.selected != 0)
        return arts_.selected;
    if (hovered_ && arts_.hover != 0)
        return arts_.hover;
    if (text_.empty() && arts_.empty != 0)
        return arts_.empty;
    return options_.disabled && arts_.disabled != 0 ? arts_.disabled : arts_.normal;
}

void InputControl::PaintBackground(Surface canvas)
{
    if (arts_.normal == 0)
        return;
    if (stretched_)
        FillGumpArtBar(canvas, BackgroundArt());
    else
        DrawGumpArt(canvas, {}, BackgroundArt());
}

void InputControl::Paint(Surface canvas)
{
    PaintBackground(canvas);
    const CUnicodeString text = ShownText();
    const Rect area = TextRect();
    const Surface inside = canvas.Clipped({area.left, 0, area.right, Height()});
    const bool editing = HasFocus() && !options_.disabled;
    // A field being edited is drawn from the margin even if centred, because PaintCaret measures
    // from there.
    if (options_.centred && !options_.password && !editing)
        PaintCentred(canvas, text);
    else if (options_.multiLine)
        ShownFont().DrawWrapped(inside, area.Origin(), text, area.Width());
    else
        ShownFont().Draw(inside, area.Origin(), text.substr(firstVisible_));
    if (editing)
        PaintCaret(canvas, text);
}

void InputControl::PaintCentred(Surface canvas, const CUnicodeString& text) const
{
    const GumpFont font = ShownFont();
    const int spare = Width() - font.Width(text);
    // With a width of 100 and text of 60, spare is 40 and the text starts at 20. With 6 or less to
    // spare it starts at the margin and is cut at the right.
    const Point at{spare > 2 * kRightMargin ? spare / 2 : options_.margin.x, options_.margin.y};
    font.DrawCut(canvas.Clipped({0, 0, TextRect().right, Height()}), at, text);
    if (options_.disabled || options_.mode == InputMode::Number)
        return;
    const Marker marker = MarkerFor(arts_.normal);
    DrawGumpArt(canvas, Point{Width(), 0} + marker.fromTopRight, marker.art);
}

void InputControl::PaintCaret(Surface canvas, const CUnicodeString& text) const
{
    GumpFont font = ShownFont();
    // With firstVisible_ 8 and caret_ 12, the width of four characters gives the caret's place.
    // The count would turn negative if firstVisible_ passed caret_, which MoveCaret prevents.
    const Point at = options_.multiLine ? font.CaretPosition(text, caret_, TextRect().Width())
                                        : Point{font.Width(text.substr(firstVisible_, caret_ - firstVisible_)), 0};
    if (!font.unicode)
        font.colour = kDefaultTextHue;
    font.Draw(canvas, options_.margin + at + Point{0, font.unicode ? 0 : kCaretDrop}, u"_");
}

void InputControl::OnChar(char16_t code)
{
    if (options_.disabled || onRawKey)
        return;
    if (code == kGumpKeyTab || code == kGumpKeyEnter || code == kGumpKeyEscape)
        CGump::OnChar(code);
    else if (options_.mode == InputMode::Number)
        EditNumber(code);
    else
        EditText(code);
}

bool InputControl::OnKeyDown(int virtualKey, int scanCode)
{
    // Read before the call, so the answer holds even if the handler clears onRawKey.
    const bool takesKey = onRawKey != nullptr;
    Notify(onRawKey, virtualKey, scanCode);
    return takesKey;
}

void InputControl::EditNumber(char16_t code)
{
    // 64 bits keep the tenfold value from wrapping before it is compared. With number_ 12 and a
    // maximum of 200, '5' gives 125, and a further '0' gives 1250, which is refused. For other
    // keys the sum means nothing, and IsDigit discards it.
    const std::uint64_t longer = std::uint64_t{number_} * 10 + (code - u'0');
    if (IsDigit(code) && longer <= options_.maximum)
        SetNumber(static_cast<std::uint32_t>(longer));
    else if ((code == kGumpKeyBackspace || code == kGumpKeyDelete) && number_ != 0)
        SetNumber(number_ / 10);
    else
        return;
    Notify(onChanged);
}

void InputControl::EditText(char16_t code)
{
    const bool movesFreely = options_.mode == InputMode::Text;
    switch (code) {
    case kGumpKeyHome:
        return MoveCaret(movesFreely ? 0 : caret_);
    case kGumpKeyLeft:
        return MoveCaret(movesFreely ? caret_ - 1 : caret_);
    case kGumpKeyRight:
        return MoveCaret(movesFreely ? caret_ + 1 : caret_);
    case kGumpKeyEnd:
        return MoveCaret(Length(text_));
    case kGumpKeyDelete:
        if (caret_ == Length(text_))
            return;
        // Delete is Backspace from one place further on: in "abc" with the caret at 1, the caret
        // steps to 2 and 'b' is erased.
        ++caret_;
        [[fallthrough]];
    case kGumpKeyBackspace:
        if (text_.empty())
            return;
        if (caret_ > 0)
            text_.erase(--caret_, 1);
        MoveCaret(caret_);
        return Notify(onChanged);
    default:
        return Type(code);
    }
}

bool InputControl::Accepts(char16_t character) const
{
    if (!IsTypedCharacter(character) || !options_.font.HasGlyph(character))
        return false;
    switch (options_.filter) {
    case InputFilter::NameCharacters:
        // The range test must precede the cast: 0x141 cut down to a char would be judged as 0x41,
        // 'A'.
        return IsDigit(character) || (character <= 0xFF && !IsInvalidNameChar(static_cast<char>(character)));
    case InputFilter::LettersAndDigits:
        return IsDigit(character) || IsLetter(character);
    case InputFilter::Any:
        break;
    }
    return true;
}

// The caret's underscore is measured too, so that it still has room after the last character. A
// field with neither fixedWidth nor multiLine passes whatever its length, because it scrolls.
bool InputControl::Fits() const
{
    const CUnicodeString withCaret = ShownText() + u'_';
    if (options_.fixedWidth && options_.font.Width(withCaret) >= TextRect().Width())
        return false;
    return !options_.multiLine || options_.font.MeasureWrapped(withCaret, TextRect().Width()).height < Height();
}

void InputControl::Type(char16_t character)
{
    if (!Accepts(character) || text_.size() >= options_.maximum)
        return;
    text_.insert(caret_, 1, character);
    // What does not fit is taken back as by Backspace, which tells the parent all the same.
    if (Fits())
        ++caret_;
    else
        text_.erase(caret_, 1);
    MoveCaret(caret_);
    Notify(onChanged);
}

void InputControl::MoveCaret(int caret)
{
    caret_ = std::clamp(caret, 0, Length(text_));
    Redraw();
    // From 12 with the caret at 5, one step back gives 4, so that a character before the caret
    // shows as well.
    while (firstVisible_ > caret_)
        firstVisible_ = std::max(firstVisible_ - kScrollBackStep, 0);
    if (options_.fixedWidth || options_.multiLine)
        return;
    const CUnicodeString beforeCaret = ShownText().substr(0, caret_);
    const int room = TextRect().Width() - kCaretRoom;
    // Gives up characters at the left until the stretch up to the caret is narrower than the room,
    // at the latest when firstVisible_ meets caret_.
    while (firstVisible_ < caret_ &&
           options_.font.Width(std::u16string_view(beforeCaret).substr(firstVisible_)) >= room)
        ++firstVisible_;
}

void InputControl::PlaceCaret(Point at)
{
    const CUnicodeString text = ShownText();
    const Point inText = at - options_.margin;
    if (options_.mode == InputMode::Number)
        MoveCaret(Length(text));
    else if (options_.multiLine)
        MoveCaret(options_.font.CharsInBox(text, TextRect().Width(), {TextRect().Width(), at.y})); // The line's end.
    else
        MoveCaret(firstVisible_ + options_.font.CharsFitting(text.substr(firstVisible_), inText.x + 2));
}

void InputControl::OnFocusLost()
{
    if (arts_.normal == kFocusedFieldArt)
        arts_.normal = kUnfocusedFieldArt;
}

void InputControl::OnLButtonDown(Point at)
{
    Window().BringToFront();
    clicks_.Press(at);
    Notify(onPressed);
    // Checked after onPressed, whose handler may have disabled or closed the field.
    if (options_.disabled || IsClosed())
        return;
    if (options_.focusable) {
        SetGumpFocus(*this);
        PlaceCaret(at);
    } else if (options_.mode == InputMode::Picker) {
        Notify(onPicked);
    }
}

void InputControl::OnLButtonUp(Point)
{
    if (!clicks_.Release())
        return;
    Notify(onDoubleClick);
}

void InputControl::OnMouseLeave()
{
    SetHovered(false);
    clicks_.Cancel();
}

void CFramedInputControl::PaintBackground(Surface canvas)
{
    DrawGumpArtFrame(canvas, kFieldFrameArt);
}

void CFramedInputControl::Paint(Surface canvas)
{
    InputControl::Paint(canvas);
    DrawGumpArt(canvas, {Width() - GetGumpArtSize(icon).width - kRightMargin, 2}, icon);
}

GumpFont CFramedInputControl::ShownFont() const
{
    const GumpFont plain = Options().font;
    // The selected hue beats the hover hue; a selected field without one still takes the hover
    // hue.
    const HueId hue = selected_ && selectedHue != 0 ? selectedHue : hovered_ ? hoverHue : 0;
    if (hue == 0)
        return plain;
    return plain.unicode ? GumpFont::UnicodeHued(plain.number, hue) : GumpFont::Ascii(plain.number, hue);
}
