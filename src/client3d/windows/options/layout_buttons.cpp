/*
 * Builds buttons whose looks come from interface definitions, together with a combo box drop-down
 * and a scroll bar, and registers them for use in definitions. Layout buttons and toggles draw
 * their looks into pictures during construction, and a refresh then just shows one picture and
 * hides the rest. CInterfaceButton keeps its definitions instead and lays one out again at each
 * refresh. These button classes choose a look through LookOf and answer hit tests through
 * InsideOnly, so the mouse finds the button and not its children. The scroll bar passes value
 * calls on to its slider and reports the slider's moves to its container.
 */
#include "client3d/windows/options/layout_buttons.h"

#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/slider.h"
#include "client3d/ui/text_elements.h"

namespace {

/// A finished look: a picture of the button's size that never takes the mouse.
class CLookPicture : public CElement {
public:
    explicit CLookPicture(Size size)
    {
        description = "element : decoration blank";
        width = size.width;
        height = size.height;
        CreateBuffer();
    }
    CElement* FindDeepestAt(int, int, const CElement*, bool, bool) override { return nullptr; }
    bool HitTest(int, int, bool) override { return false; }
};

bool UnderMouseOrLit(const CButtonBase& button)
{
    // Suppression wins over both the mouse and the flash, so a suppressed button keeps its normal
    // look.
    if (button.suppressed != 0)
        return false;
    const Point mouse = GetMousePosition();
    const CElement* under = HitTestInterface(mouse.x, mouse.y, nullptr, false, false);
    return (under != nullptr && under->IsSelfOrAncestor(&button)) || button.IsFlashLit();
}

bool AnyMouseButtonDown()
{
    const PointerState& p = Interface().pointer;
    return p.leftDown || p.middleDown || p.rightDown;
}

/// 0 normal, 1 pressed, 2 hover.
std::size_t LookOf(const CButtonBase& button)
{
    if (!UnderMouseOrLit(button))
        return 0;
    // A held middle or right button gives the pressed look just as the left one does. The flash
    // counts as well: a lit button looks pressed while a mouse button is held somewhere else.
    return AnyMouseButtonDown() ? 1 : 2;
}

/// The texts that a look holds are drawn at once, so that the picture has them.
void RenderTexts(CElement& element)
{
    for (CElement* child : element.Children()) {
        if (auto* text = child->As<CTextElement>()) {
            // A text may leave the build without a buffer, and it gets one here before it is
            // rendered.
            if (child->Buffer().IsEmpty())
                child->CreateBuffer();
            text->Render();
        }
        RenderTexts(*child);
    }
}

// Uses the button itself as the workspace: the definition is laid out into it, composed into the
// picture and removed again. The button needs its final width and height beforehand, because the
// picture takes its size from them.
std::unique_ptr<CElement> PictureOf(CElement& button, const CUnicodeString& definition)
{
    auto picture = std::make_unique<CLookPicture>(Size{button.width, button.height});
    BuildFromInterfaceDef(&button, definition, 0, BuildFlag::kKeepAll);
    RenderTexts(button);
    button.BlitTreeInto(picture->Pixels(), {});
    // The next look is built into the same button, so the children and the drawn pixels of this
    // one must go first, or they would show up in the next picture.
    for (CElement* child : button.Children())
        CloseElement(child);
    button.ClearBuffer();
    button.CreateBuffer();
    return picture;
}

// The button takes ownership of the pictures, while the vector keeps weak handles in the order of
// the looks. That order matters, because a picture's place in the vector is the number by which a
// refresh selects it.
void Attach(CElement& button, std::vector<WeakHandle<CElement>>& pictures, std::vector<std::unique_ptr<CElement>> made)
{
    // The button shows only its pictures.
    button.ClearBuffer();
    button.quad = {};
    button.hasTexture = false;
    for (std::unique_ptr<CElement>& picture : made)
        pictures.emplace_back(button.Adopt(std::move(picture)));
}

void ShowOnlyPicture(std::vector<WeakHandle<CElement>>& pictures, std::size_t index)
{
    // A picture that no longer exists is skipped but keeps its place, so the numbers of the others
    // do not shift.
    for (std::size_t at = 0; at < pictures.size(); ++at)
        if (CElement* picture = pictures[at].Get()) {
            if (at == index)
                picture->Show();
            else
                picture->Hide();
        }
}

// Hit test shared by the button classes. With force set, a locked or disabled button can still be
// found, but an invisible or minimized one cannot.
CElement* InsideOnly(CElement& button, int px, int py, bool force)
{
    if (!button.visible || button.minimized || (!force && (button.inputLocked || button.disabledState != 0)))
        return nullptr;
    // The right and bottom edges are outside: a button 50 wide accepts px from 0 to 49.
    return px >= 0 && py >= 0 && px < button.width && py < button.height ? &button : nullptr;
}

// Puts the label into a text child that has the label id, and reports whether it did. Other
// children are left unchanged, so a definition can hold further texts with wording of their own.
bool ClaimsLabel(CElement* child, std::u16string_view label)
{
    if (child->id != ElementId::kLabelText || !child->Is<CTextElement>())
        return false;
    child->SetDisplayText(label);
    return true;
}

} // namespace

CLayoutButton::CLayoutButton(int elementId, int atX, int atY, int w, int h, const std::array<CUnicodeString, 3>& looks,
                             UiCallback buttonCallback, std::u16string_view buttonLabel)
    : CButtonBase(elementId, atX, atY, buttonCallback, buttonLabel)
{
    description = "interface gump : button";
    width = w;
    height = h;
    CreateBuffer();
    // While this is set, OnChildAdded treats text children as parts of a look being drawn.
    building_ = true;
    std::vector<std::unique_ptr<CElement>> made;
    // The finished pictures wait in this vector because PictureOf closes the button's children
    // after each look; a picture attached earlier would be closed along with them.
    made.reserve(looks.size());
    for (const CUnicodeString& look : looks)
        made.push_back(PictureOf(*this, look));
    building_ = false;
    Attach(*this, pictures_, std::move(made));
    Refresh();
    RegisterReference(0);
}

void CLayoutButton::Refresh()
{
    ShowOnly(LookOf(*this));
}

void CLayoutButton::ShowOnly(std::size_t index)
{
    ShowOnlyPicture(pictures_, index);
}

void CLayoutButton::OnChildAdded(CElement* child)
{
    // The label has to be in place now, since PictureOf renders the texts right after the build.
    // The result of ClaimsLabel does not matter here: during a build, texts without the label id
    // also skip the base handling.
    if (building_ && child->Is<CTextElement>()) {
        ClaimsLabel(child, label);
        return;
    }
    CElement::OnChildAdded(child);
}

CElement* CLayoutButton::FindDeepestAt(int px, int py, const CElement*, bool, bool force)
{
    return InsideOnly(*this, px, py, force);
}

// The distances are ignored; the callback receives the button and does the rest.
void CLayoutDragButton::OnLeftDrag(int /*grabX*/, int /*grabY*/, int /*dx*/, int /*dy*/)
{
    if (suppressed == 0 && callback != nullptr)
        callback(this);
}

CLayoutToggle::CLayoutToggle(int elementId, int atX, int atY, int w, int h, int state,
                             const std::array<CUnicodeString, 6>& looks, UiCallback buttonCallback,
                             std::u16string_view offText, std::optional<std::u16string_view> onText)
    : CToggleBase(elementId, atX, atY, state, buttonCallback, offText, onText)
{
    description = "interface gump : button";
    width = w;
    height = h;
    CreateBuffer();
    building_ = true;
    std::vector<std::unique_ptr<CElement>> made;
    made.reserve(looks.size());
    for (std::size_t at = 0; at < looks.size(); ++at) {
        // The label is looked up through LabelForState while a look is being built, so value must
        // already hold the state that the look belongs to: looks 0 to 2 are off, 3 to 5 are on.
        value = at < 3 ? 0 : 1;
        made.push_back(PictureOf(*this, looks[at]));
    }
    // The loop leaves value at 1, so the real state must be back before Refresh chooses a picture.
    value = state;
    building_ = false;
    Attach(*this, pictures_, std::move(made));
    Refresh();
    RegisterReference(0);
}

void CLayoutToggle::Refresh()
{
    // The state selects the group of three and LookOf the place within it: an on toggle under the
    // mouse with no button held gives 3 + 2 = 5. Any value other than 0 counts as on.
    ShowOnlyPicture(pictures_, (value != 0 ? 3 : 0) + LookOf(*this));
}

void CLayoutToggle::OnChildAdded(CElement* child)
{
    if (building_ && child->Is<CTextElement>()) {
        ClaimsLabel(child, LabelForState());
        return;
    }
    CElement::OnChildAdded(child);
}

CElement* CLayoutToggle::FindDeepestAt(int px, int py, const CElement*, bool, bool force)
{
    return InsideOnly(*this, px, py, force);
}

CInterfaceButton::CInterfaceButton(int elementId, int atX, int atY, int w, int h,
                                   const std::array<CUnicodeString, 3>& looks, UiCallback buttonCallback,
                                   std::u16string_view buttonLabel)
    : CButtonBase(elementId, atX, atY, buttonCallback, buttonLabel), definitions(looks)
{
    description = "interface gump : button";
    width = w;
    height = h;
    CreateBuffer();
    // A width or height of 0 leaves out its keep flag. Later refreshes use kKeepAll, so the size
    // reached here is the one that stays.
    BuildFromInterfaceDef(this, definitions[0], 0,
                          0x13 | (w != 0 ? BuildFlag::kKeepWidth : 0) | (h != 0 ? BuildFlag::kKeepHeight : 0));
    RegisterReference(0);
}

// Closes the children of the previous look and empties the buffer before the new definition is
// laid out, so that two looks never mix. Handles to children do not survive a refresh.
void CInterfaceButton::Refresh()
{
    for (CElement* child : Children())
        CloseElement(child);
    ClearBuffer();
    CreateBuffer();
    BuildFromInterfaceDef(this, definitions[LookOf(*this)], 0, BuildFlag::kKeepAll);
    Invalidate();
}

void CInterfaceButton::OnChildAdded(CElement* child)
{
    // Runs during the constructor's build and during each refresh, which is how freshly made label
    // texts receive the current label.
    if (ClaimsLabel(child, label))
        return;
    CElement::OnChildAdded(child);
}

CElement* CInterfaceButton::FindDeepestAt(int px, int py, const CElement*, bool, bool force)
{
    return InsideOnly(*this, px, py, force);
}

void CInterfaceButton::SetLabel(std::u16string_view newLabel)
{
    // The label must be stored before the refresh, because the rebuilt label child reads it from
    // here.
    label = newLabel;
    Refresh();
}

CInterfaceComboList::CInterfaceComboList(CElement* comboBox) : owner(comboBox)
{
    description = "interface gump : combo list";
    closable = false;
}

void CInterfaceComboList::OnChildAdded(CElement* child)
{
    // Lists go straight to CElement and bypass the gump's own handling. Just the one with kListId
    // is remembered in list.
    if (child->Is<CBaseList>()) {
        if (child->id == kListId)
            list = child->As<CBaseList>();
        CElement::OnChildAdded(child);
        return;
    }
    CInterfaceGump::OnChildAdded(child);
}

void CInterfaceComboList::Animate()
{
    // The combo box shows the drop-down again from its own draw while it is open.
    Hide();
    CInterfaceGump::Animate();
}

bool CInterfaceComboList::OnRightClick(int /*px*/, int /*py*/)
{
    // The drop-down does not close itself but asks its combo box to. Once the combo box is gone,
    // the click is reported as not handled.
    CElement* comboBox = owner.Get();
    if (comboBox == nullptr)
        return false;
    comboBox->Notify(this, CElementValue::FromText(u"closeextension"), nullptr);
    return true;
}

CInterfaceScrollBarGump::CInterfaceScrollBarGump()
{
    description = "interface scroll bar gump";
}

// Recognises the three parts by both id and type; they are kept as weak handles and do not reach
// the gump's own handling.
void CInterfaceScrollBarGump::OnChildAdded(CElement* child)
{
    if (child->id == kDownButtonId && child->Is<CButtonBase>()) {
        downButton = child;
        return;
    }
    if (child->id == kUpButtonId && child->Is<CButtonBase>()) {
        upButton = child;
        return;
    }
    if (auto* bar = child->As<CBaseSlider>(); bar != nullptr && child->id == kSliderId) {
        slider = child;
        bar->callback = PostValueToParent;
        // The slider takes over the gump's id, so it can no longer be found by kSliderId
        // afterwards. Notify therefore compares handles instead of ids.
        child->id = id;
        return;
    }
    CInterfaceGump::OnChildAdded(child);
}

void CInterfaceScrollBarGump::SetName(std::u16string_view newName)
{
    CInterfaceGump::SetName(newName);
    if (CElement* s = slider.Get())
        s->SetName(newName);
}

int CInterfaceScrollBarGump::GetMin() const
{
    // Without a slider the getters answer 0 and the setters do nothing.
    const CElement* s = slider.Get();
    return s ? s->GetMin() : 0;
}

int CInterfaceScrollBarGump::GetValue() const
{
    const CElement* s = slider.Get();
    return s ? s->GetValue() : 0;
}

int CInterfaceScrollBarGump::GetMax() const
{
    const CElement* s = slider.Get();
    return s ? s->GetMax() : 0;
}

void CInterfaceScrollBarGump::SetMin(int m)
{
    if (CElement* s = slider.Get())
        s->SetMin(m);
}

void CInterfaceScrollBarGump::SetValue(int v)
{
    if (CElement* s = slider.Get())
        s->SetValue(v);
}

void CInterfaceScrollBarGump::SetMax(int m)
{
    if (CElement* s = slider.Get())
        s->SetMax(m);
}

void CInterfaceScrollBarGump::SetValueClamped(int v)
{
    if (CElement* s = slider.Get())
        s->SetValueClamped(v);
}

void CInterfaceScrollBarGump::SetRange(int newMin, int v, int newMax)
{
    if (CElement* s = slider.Get())
        s->SetRange(newMin, v, newMax);
}

bool CInterfaceScrollBarGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (message.kind == CElementValue::kSubmitted && sender != nullptr) {
        if (sender == upButton.Get()) {
            // Up lowers the value and down raises it: from 5, up asks for 4 and down for 6. No
            // limit is checked here.
            SetValue(GetValue() - 1);
            return true;
        }
        if (sender == downButton.Get()) {
            SetValue(GetValue() + 1);
            return true;
        }
    }
    // The bar's container hears the slider's moves from the bar, which it knows.
    if (sender != nullptr && sender == slider.Get()) {
        SetValue(message.value);
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): the gump's sizing is not for it
        return CElement::Notify(this, message, from);
    }
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    return CElement::Notify(sender, message, from);
}

namespace {

// Reads id, x, y, width, height, three looks and a label, in that order. Button can be any class
// with the constructor parameters of CLayoutButton.
template <class Button>
void MakeLookButton(BuildContext& c, DefScanner& a)
{
    const int elementId = a.Int();
    // The tokens are read into variables first because C++ does not fix the order in which
    // function arguments are evaluated; reading them inside the call could mix up the fields.
    const CUnicodeString xs = a.Token(), ys = a.Token(), ws = a.Token(), hs = a.Token();
    std::array<CUnicodeString, 3> looks;
    for (CUnicodeString& look : looks)
        look = a.Token();
    const CUnicodeString label = MakeDefinitionLabel(a.Token());
    c.Attach(std::make_unique<Button>(elementId, c.Expr(xs), c.Expr(ys), c.Expr(ws), c.Expr(hs), looks,
                                      c.Callback(elementId, CallbackKind::kButton), label));
}

void LayoutToggle(BuildContext& c, DefScanner& a)
{
    const int elementId = a.Int();
    const CUnicodeString xs = a.Token(), ys = a.Token(), ws = a.Token(), hs = a.Token();
    const int state = c.Expr(a.Token());
    std::array<CUnicodeString, 6> looks;
    for (CUnicodeString& look : looks)
        look = a.Token();
    const CUnicodeString off = MakeDefinitionLabel(a.Token());
    const CUnicodeString on = MakeDefinitionLabel(a.Token());
    // An empty on text is passed as no text at all. The view given otherwise points into on, which
    // lives until the construction is over.
    c.Attach(std::make_unique<CLayoutToggle>(elementId, c.Expr(xs), c.Expr(ys), c.Expr(ws), c.Expr(hs), state, looks,
                                             c.Callback(elementId, CallbackKind::kButton), off,
                                             on.empty() ? std::nullopt : std::optional<std::u16string_view>(on)));
}

} // namespace

void RegisterLayoutButtons(InterfaceRegistry& registry)
{
    registry.AddKeyword(u"interfacebutton", MakeLookButton<CInterfaceButton>);
    registry.AddKeyword(u"layoutbutton", MakeLookButton<CLayoutButton>);
    registry.AddKeyword(u"layoutbuttondrag", MakeLookButton<CLayoutDragButton>);
    registry.AddKeyword(u"layouttoggle", LayoutToggle);
    // The scroll bar has no keyword here; it is made through this function of the registry.
    registry.makeScrollBarGump = []() -> std::unique_ptr<CElement> {
        return std::make_unique<CInterfaceScrollBarGump>();
    };
}
