/*
 * Implements the clickable elements: plain buttons, toggles, radios and draggers, drawn from gump
 * art or built from interface definitions. Input reaches the On... methods, which change the
 * value, tell others through BroadcastValue and the callback, and then call Refresh. Refresh picks
 * one of three looks from the pointer's state, plus an offset for the element's value, and redraws
 * the whole element. A nonzero suppressed stops clicks and holds and forces the normal look.
 * Constructors must fill their table of looks before the first Refresh, which reads it.
 */
#include "client3d/ui/buttons.h"

#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_state.h"
#include "client3d/ui/text_elements.h"
#include "pixels/gump_art.h"
#include "pixels/unicode_text.h"
#include "platform/clock.h"

namespace {

constexpr Pixel kButtonLabelColour = 0x0001;
constexpr Pixel kToggleLabelColour = 0x001F;

void DrawArt(CElement& element, GumpArtId art)
{
    // Cleared first because the art is copied with transparency, and pixels of the previous look
    // would show through its gaps.
    element.ClearBuffer();
    if (element.Buffer().IsEmpty())
        element.CreateBuffer();
    DrawGumpArt(element.Pixels(), {0, 0}, art, CopyPixelRowTransparent());
}

// Marks the element as not drawn and asks for a repaint, once its new pixels or children are in
// place.
void Finish(CElement& element)
{
    element.drawn = false;
    element.Invalidate();
}

// Any button anywhere counts, not only one that was pressed on the element in question.
bool AnyButtonDown()
{
    const PointerState& pointer = Interface().pointer;
    return pointer.leftDown || pointer.middleDown || pointer.rightDown;
}

// The hit test returns the topmost element, so a button covered by another window is not under the
// mouse, while one whose own child is hit still is.
bool IsUnderMouse(const CElement* element)
{
    const Point mouse = GetMousePosition();
    const CElement* under = HitTestInterface(mouse.x, mouse.y, nullptr, false, false);
    return under != nullptr && under->IsSelfOrAncestor(element);
}

/// Rebuilds the children of a toggle or radio from one of its six definitions.
void RebuildLook(CElement& element, const CUnicodeString& definition)
{
    // The old look's children have to go before the new definition adds its own.
    for (CElement* child : element.Children())
        CloseElement(child);
    element.ClearBuffer();
    BuildFromInterfaceDef(&element, definition, 0, BuildFlag::kKeepAll);
    Finish(element);
}

} // namespace

namespace {

/// The look of a state: an int index into a table of looks.
template <class Looks>
auto& At(Looks& looks, int index)
{
    // The index is not checked; callers build it from a look of 0 to 2 and an offset that fits
    // their table.
    return looks[static_cast<std::size_t>(index)];
}

} // namespace

// Gives 0 for normal, 1 for pressed and 2 for hover. The tables of looks keep each group of three
// in this order.
int ButtonLook(bool lit)
{
    if (!lit)
        return 0;
    return AnyButtonDown() ? 1 : 2;
}

void DrawCentredLabel(CElement& element, std::u16string_view labelText, Pixel colour)
{
    if (labelText.empty() || element.Buffer().IsEmpty())
        return;
    const TextExtent extent = MeasureUnicodeLine(labelText);
    const int w = GetUnicodeTextWidth(labelText);
    // A label wider than the element gets a negative start, as 120 in a width of 100 gives -10;
    // the clipping keeps it inside the element.
    const Surface target = element.Pixels().Clipped({0, 0, element.width, element.height});
    DrawUnicodeTextEllipsis(target, {(element.width - w) / 2, (element.height - extent.height) / 2}, labelText, colour);
}

CButtonBase::CButtonBase(int elementId, int atX, int atY, UiCallback buttonCallback, std::u16string_view buttonLabel)
    : label(buttonLabel), callback(buttonCallback)
{
    description = "element: button base";
    min = 0;
    max = 1;
    value = 0;
    id = elementId;
    x = atX;
    y = atY;
}

CButtonBase::~CButtonBase() = default;

void CButtonBase::Register()
{
    RegisterReference(0);
}

// Called by the constructors of classes drawn from art, once their table is filled. The size must
// be known before the buffer is made, and the buffer before Refresh draws. During a constructor,
// Refresh resolves to the version of the class being constructed, not to that of a class derived
// from it.
void CButtonBase::TakeSizeOfArt(GumpArtId art)
{
    const Size size = GetGumpArtSize(art);
    width = size.width;
    height = size.height;
    CreateBuffer();
    Refresh();
    Register();
}

bool CButtonBase::LooksLit() const
{
    // A suppressed button does not light up even while it flashes.
    return suppressed == 0 && (IsUnderMouse(this) || IsFlashLit());
}

void CButtonBase::OnLeftClick(int /*px*/, int /*py*/)
{
    if (suppressed == 0 && callback != nullptr)
        callback(this);
}

void CButtonBase::OnLeftDrag(int grabX, int grabY, int dx, int dy)
{
    // Adding the button's own position turns the grab point into the parent's coordinates: a grab
    // at 5 in a button at x 30 is 35 for the parent.
    if (dragToParent && Parent() != nullptr)
        Parent()->OnLeftDrag(grabX + x, grabY + y, dx, dy);
}

void CButtonBase::OnLeftHold(int /*px*/, int /*py*/)
{
    // A held button runs the same callback as a click, but only if it was made holdable.
    if (suppressed == 0 && holdable && callback != nullptr)
        callback(this);
}

void CButtonBase::OnMouseLeave()
{
    SetValue(0);
    Refresh();
}

std::string CButtonBase::FormatValueMessage() const
{
    if (name.empty())
        return "used";
    // At most the first 39 characters of the name are reported; a shorter name goes whole.
    return UniStrToAscii(std::u16string_view(name).substr(0, 39));
}

bool CButtonBase::AcceptsEvent(ElementEvent event) const
{
    switch (event) {
    case ElementEvent::kLeftHold:
        return holdable;
    case ElementEvent::kLeftDrag:
        return dragToParent;
    case ElementEvent::kReference:
        // Takes reference events only while a flash is set up.
        return flashLitTime != 0;
    default:
        return false;
    }
}

// Alternates between a normal and a lit phase. The sign of flashPhaseStart tells them apart:
// positive is the start of a normal phase, negative the negated start of a lit one, and 0 means
// not begun. With 500 ms normal and 300 ms lit, a start at 1000 becomes -1501 at 1501, and at 1802
// turns positive again.
void CButtonBase::Animate()
{
    if (flashLitTime != 0) {
        // Held as a signed 64-bit number, so that the time can be negated.
        const std::int64_t now = GetTimeMs();
        if (flashPhaseStart == 0)
            flashPhaseStart = now;
        // The stored start is negative here, so adding it to now gives the time spent in the lit
        // phase.
        if (flashPhaseStart < 0 && now + flashPhaseStart > flashLitTime) {
            flashPhaseStart = now;
            Refresh();
        } else if (flashPhaseStart > 0 && now - flashPhaseStart > flashNormalTime) {
            flashPhaseStart = -now;
            Refresh();
        }
    }
    CElement::Animate();
}

CSimpleButton::CSimpleButton(int elementId, int atX, int atY, GumpArtId normal, GumpArtId pressed, GumpArtId hover,
                             GumpArtId extra1, GumpArtId extra2, UiCallback buttonCallback,
                             std::u16string_view buttonLabel)
    : CButtonBase(elementId, atX, atY, buttonCallback, buttonLabel), arts{normal, pressed, hover, extra1, extra2}
{
    description = "element: simple button";
    TakeSizeOfArt(normal);
}

void CSimpleButton::Refresh()
{
    // The look indexes the table directly, since normal, pressed and hover are its first three
    // entries.
    DrawArt(*this, At(arts, ButtonLook(LooksLit())));
    DrawCentredLabel(*this, label, kButtonLabelColour);
    Finish(*this);
}

// A drag runs the callback in place of moving the parent, whatever dragToParent says.
void CDragButton::OnLeftDrag(int /*grabX*/, int /*grabY*/, int /*dx*/, int /*dy*/)
{
    if (suppressed == 0 && callback != nullptr)
        callback(this);
}

CToggleBase::CToggleBase(int elementId, int atX, int atY, int state, UiCallback buttonCallback,
                         std::u16string_view offText, std::optional<std::u16string_view> onText)
    : CButtonBase(elementId, atX, atY, buttonCallback, offText), onLabel(onText.value_or(offText))
{
    description = "element : toggle base";
    value = state;
}

void CToggleBase::OnLeftClick(int /*px*/, int /*py*/)
{
    if (suppressed != 0)
        return;
    // The handlers reached by the broadcast may destroy this toggle, so the handle is checked
    // before the callback and again before drawing.
    WeakHandle<CElement> self = this;
    SetValue(NextState());
    // Carries the range along with the value, but is marked as a single value.
    CElementValue carrier = CElementValue::Range(min, value, max);
    carrier.kind = CElementValue::kSingle;
    BroadcastValue(this, carrier);
    if (callback != nullptr && self)
        callback(this);
    // The callback may have closed the toggle's window: a closed toggle draws nothing more.
    if (self && !IsClosed())
        Refresh();
}

bool CToggleBase::RouteMessage(CElement* sender, std::string_view message, CElement* from)
{
    if (message.starts_with("val:")) {
        // The text after the four characters of the prefix is the number, so "val:1" switches the
        // toggle on. The callback is not run on this path.
        SetValue(UniStrToIntAfterSpaces(UniStrFromAscii(message.substr(4))));
        Refresh();
        return true;
    }
    return CElement::RouteMessage(sender, message, from);
}

CToggle::CToggle(int elementId, int atX, int atY, int state, const std::array<GumpArtId, 6>& looks, GumpArtId extra1,
                 GumpArtId extra2, UiCallback buttonCallback, std::u16string_view offText,
                 std::optional<std::u16string_view> onText)
    : CToggleBase(elementId, atX, atY, state, buttonCallback, offText, onText), arts{extra1,   extra2,   looks[0],
                                                                                     looks[1], looks[2], looks[3],
                                                                                     looks[4], looks[5]}
{
    description = "element: toggle";
    TakeSizeOfArt(looks[0]);
}

void CToggle::Refresh()
{
    const int look = ButtonLook(LooksLit());
    // The two extra arts fill places 0 and 1, so the looks begin at 2. On and pressed gives 2 + 3
    // + 1 = 6, which is looks[4].
    DrawArt(*this, At(arts, 2 + (value != 0 ? 3 : 0) + look));
    DrawCentredLabel(*this, LabelForState(), kToggleLabelColour);
    Finish(*this);
}

// The first six looks go to CToggle and the last three to thirdArts. CToggle's constructor has
// already drawn once with its own Refresh, before the third state's arts existed.
CThreeWayToggle::CThreeWayToggle(int elementId, int atX, int atY, int state, const std::array<GumpArtId, 9>& looks,
                                 GumpArtId extra1, GumpArtId extra2, UiCallback buttonCallback,
                                 std::u16string_view offText, std::optional<std::u16string_view> onText,
                                 std::optional<std::u16string_view> thirdText)
    : CToggle(elementId, atX, atY, state, {looks[0], looks[1], looks[2], looks[3], looks[4], looks[5]}, extra1, extra2,
              buttonCallback, offText, onText),
      thirdArts{looks[6], looks[7], looks[8]}
{
    // A missing third text falls back to the on-text, which may itself have fallen back to the
    // off-text.
    thirdLabel = thirdText ? CUnicodeString(*thirdText) : onLabel;
    // Raised before the clamp, since a starting state of 2 would not fit the range of 0 to 1 set
    // by the base.
    max = 2;
    ValueOps::ClampAndBroadcast(*this);
    // Takes the largest width and the largest height of the three normal arts, so that no state's
    // normal look is cut off.
    for (const GumpArtId normal : {looks[0], looks[3], looks[6]}) {
        const Size size = GetGumpArtSize(normal);
        width = std::max(width, size.width);
        height = std::max(height, size.height);
    }
    // Made again because the size may have grown since CToggle made the first buffer.
    CreateBuffer();
    Refresh();
}

void CThreeWayToggle::Refresh()
{
    // Lit by its own hit test at the mouse, not by what the whole interface finds there.
    int px = GetMousePosition().x;
    int py = GetMousePosition().y;
    // Converts both coordinates in place, as HitTest expects them relative to the element.
    ScreenToLocal(px, py);
    const bool lit = suppressed == 0 && (HitTest(px, py, false) || IsFlashLit());
    const int look = ButtonLook(lit);
    // For value 1 with hover the index is 5 + 2 = 7, which is looks[5]; for value 2 the look alone
    // indexes thirdArts.
    const GumpArtId art = value == 2   ? thirdArts[static_cast<std::size_t>(look)]
                          : value == 1 ? At(arts, 5 + look)
                                       : At(arts, 2 + look);
    DrawArt(*this, art);
    // The on-text at 1, the third text at 0 and at 2.
    DrawCentredLabel(*this, value == 1 ? onLabel : thirdLabel, kToggleLabelColour);
    Finish(*this);
}

namespace {

int LooksFlags(int w, int h)
{
    // A width or height of zero leaves its keep flag out, so that only a size the caller gave is
    // held.
    return 0x13 | (w != 0 ? BuildFlag::kKeepWidth : 0) | (h != 0 ? BuildFlag::kKeepHeight : 0);
}

/// A label child (an editable text with id 30008) takes the text; it is claimed, not reported further.
bool ClaimLabelChild(CElement* owner, CElement* child, std::u16string_view labelText)
{
    // Both the id and the type must fit; any other child is left to the usual handling.
    if (child->id != ElementId::kLabelText || !child->Is<CTextArea>())
        return false;
    child->SetDisplayText(labelText);
    child->textChildMark = 1;
    (void)owner;
    return true;
}

} // namespace

CInterfaceToggle::CInterfaceToggle(int elementId, int atX, int atY, int w, int h, int state,
                                   const std::array<CUnicodeString, 6>& looks, UiCallback buttonCallback,
                                   std::u16string_view offText, std::optional<std::u16string_view> onText)
    : CToggleBase(elementId, atX, atY, state, buttonCallback, offText, onText), definitions(looks)
{
    description = "interface gump : interface toggle";
    width = w;
    height = h;
    CreateBuffer();
    // This first build applies the flags for the caller's size; the rebuilds in Refresh keep
    // everything.
    BuildFromInterfaceDef(this, definitions[0], 0, LooksFlags(w, h));
    Refresh();
    Register();
}

void CInterfaceToggle::Refresh()
{
    const int look = ButtonLook(LooksLit());
    RebuildLook(*this, At(definitions, (value != 0 ? 3 : 0) + look));
    // Found anew after the rebuild, because the label child of the previous look was closed with
    // it.
    if (CElement* child = labelChild.Get())
        child->SetDisplayText(LabelForState());
}

void CInterfaceToggle::OnChildAdded(CElement* child)
{
    if (ClaimLabelChild(this, child, LabelForState())) {
        // Runs again during each rebuild that brings a label, so the handle follows the current
        // look.
        labelChild = child;
        return;
    }
    CElement::OnChildAdded(child);
}

CRadioBase::CRadioBase(int elementId, int radioGroup, int radio, int atX, int atY, bool selected,
                       UiCallback buttonCallback, std::u16string_view offText,
                       std::optional<std::u16string_view> onText)
    : CToggleBase(elementId, atX, atY, 0, buttonCallback, offText, onText), group(radioGroup), radioValue(radio)
{
    description = "element : radio base";
    max = 0x7FFFFFFF;
    ValueOps::ClampAndBroadcast(*this);
    // -1 stands for not selected, so the range has to reach below zero.
    min = -1;
    ValueOps::ClampAndBroadcast(*this);
    // Set last, after both clamps. Radio 3 starts at 3 when selected and at -1 when not.
    value = selected ? radioValue : -1;
}

bool CRadioBase::Matches(const CElement* other) const
{
    // Elements that are no radios, radios of another group and null never match.
    const auto* radio = other != nullptr ? other->As<CRadioBase>() : nullptr;
    if (radio == nullptr || radio->group != group)
        return false;
    return CElement::Matches(other);
}

void CRadioBase::OnLeftClick(int /*px*/, int /*py*/)
{
    // A click on the selected radio does nothing, so a click cannot leave the group without a
    // choice.
    if (suppressed != 0 || value == radioValue)
        return;
    WeakHandle<CElement> self = this;
    SetValue(radioValue);
    CElementValue carrier = CElementValue::Range(min, value, max);
    carrier.kind = CElementValue::kSingle;
    BroadcastValue(this, carrier);
    if (callback != nullptr && self)
        callback(this);
    // As with toggles, the broadcast or the callback may have destroyed or closed this element.
    if (self && !IsClosed())
        Refresh();
}

std::string CRadioBase::FormatValueMessage() const
{
    // Reports the radio's own number even when it is not selected: with the constructor's range,
    // radio 3 gives "set:-1:3:2147483647".
    return Format("set:%d:%d:%d", min, radioValue, max);
}

CRadioButton::CRadioButton(int elementId, int radioGroup, int radio, int atX, int atY, bool selected,
                           const std::array<GumpArtId, 8>& looks, UiCallback buttonCallback,
                           std::u16string_view offText, std::optional<std::u16string_view> onText)
    : CRadioBase(elementId, radioGroup, radio, atX, atY, selected, buttonCallback, offText, onText), arts(looks)
{
    description = "element: radio button";
    TakeSizeOfArt(looks[0]);
}

void CRadioButton::Refresh()
{
    const int look = ButtonLook(LooksLit());
    // Selected looks start at 3, so a selected radio under the mouse uses entry 5.
    DrawArt(*this, At(arts, (IsSelected() ? 3 : 0) + look));
    DrawCentredLabel(*this, IsSelected() ? onLabel : label, kToggleLabelColour);
    Finish(*this);
}

bool CRadioGeneric::Matches(const CElement* other) const
{
    // Limits a group to one window, so that two open copies of it do not affect each other. The
    // base test comes first because it rejects null, which GetRoot could not be called on.
    return CRadioButton::Matches(other) &&
           const_cast<CRadioGeneric*>(this)->GetRoot() == const_cast<CElement*>(other)->GetRoot();
}

CInterfaceRadioButton::CInterfaceRadioButton(int elementId, int radioGroup, int radio, int atX, int atY, int w, int h,
                                             bool selected, const std::array<CUnicodeString, 6>& looks,
                                             UiCallback buttonCallback, std::u16string_view offText,
                                             std::optional<std::u16string_view> onText)
    : CRadioBase(elementId, radioGroup, radio, atX, atY, selected, buttonCallback, offText, onText), definitions(looks)
{
    description = "radio button : interface";
    width = w;
    height = h;
    CreateBuffer();
    BuildFromInterfaceDef(this, definitions[0], 0, LooksFlags(w, h));
    Refresh();
    Register();
}

void CInterfaceRadioButton::Refresh()
{
    // The label needs no update here, because the rebuild adds its child anew and OnChildAdded
    // gives it the text.
    RebuildLook(*this, At(definitions, (IsSelected() ? 3 : 0) + ButtonLook(LooksLit())));
}

void CInterfaceRadioButton::OnChildAdded(CElement* child)
{
    if (!ClaimLabelChild(this, child, IsSelected() ? onLabel : label))
        CElement::OnChildAdded(child);
}

// Serves both as the dragger that stays in place, with no source, and as the floating copy that
// follows the mouse, whose source is the dragger it came from. The copy shows dragArt and takes
// its size from it.
CDragger::CDragger(int atX, int atY, GumpArtId artId, GumpArtId dragArtId, UiCallback dropCallback,
                   CDragger* sourceDragger)
    : source(sourceDragger), callback(dropCallback), art(artId), dragArt(dragArtId)
{
    description = "element: dragger";
    const Size size = GetGumpArtSize(sourceDragger ? dragArt : art);
    x = atX;
    y = atY;
    width = size.width;
    height = size.height;
    CreateBuffer();
    ::DrawGumpArt(Pixels(), {0, 0}, sourceDragger ? dragArt : art, CopyPixelRowTransparent());
    RegisterReference(0);
}

void CDragger::OnLeftDrag(int grabX, int grabY, int /*dx*/, int /*dy*/)
{
    const Point mouse = GetMousePosition();
    if (source || floating) {
        // A copy moves itself; a source that still receives the drag moves the copy it has already
        // made.
        CElement* moving = source ? static_cast<CElement*>(this) : floating.Get();
        const Point screen = moving->ScreenPosition();
        // Keeps the grabbed point under the mouse: a grab at 20 in an element at 180, with the
        // mouse at 210, moves it by 10.
        moving->MoveBy(mouse.x - (grabX + screen.x), mouse.y - (grabY + screen.y));
        return;
    }
    // The first drag event makes a copy without a parent, centred on the mouse by the source's
    // size: at 200, 150 a 40 by 20 dragger puts it at 180, 140.
    auto* copy = Adopt(
        nullptr, std::make_unique<CDragger>(mouse.x - width / 2, mouse.y - height / 2, art, dragArt, callback, this));
    floating = copy;
    // Passes the drag to the copy, so that it also receives the end of the drag.
    BeginElementDrag(copy);
}

void CDragger::OnLeftDragEnd()
{
    if (CDragger* from = source.Get()) {
        // The callback runs while the copy is still open, so that it can read where the copy was
        // dropped.
        if (callback != nullptr)
            callback(this);
        // Cleared so that the next drag makes a new copy.
        from->floating = nullptr;
        CloseElement(this);
    }
}

void CDragger::OnClosing()
{
    // A copy still in flight goes with its source and is not left floating on the screen.
    CloseElement(floating.Get());
}
