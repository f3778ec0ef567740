// The definition keywords of the toolkit's own classes. Each reads its arguments in the order of its format.
#include <array>
#include <string>

#include "client3d/ui/buttons.h"
#include "client3d/ui/callbacks.h"
#include "client3d/ui/colour_elements.h"
#include "client3d/ui/decorations.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_state.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/slider.h"
#include "client3d/ui/small_widgets.h"
#include "client3d/ui/text_elements.h"
#include "settings/options.h"

namespace {

using Args = DefScanner;

// Null when the element being built is no gump, so the window keywords below do nothing to other
// elements. Handlers that read their argument inside the test then leave it unread.
GumpProperties* GumpOf(BuildContext& c)
{
    return c.element->Is<ElementKind::Gump>() ? c.element->GetGumpProperties() : nullptr;
}

void Rect_(BuildContext& c, Args& a)
{
    // All four are read even when some are kept, so that each value falls to its own side.
    // Separate declarations are read left to right, while the arguments of a call have no set
    // order, which is why handlers read tokens into locals first.
    const CUnicodeString xs = a.Token(), ys = a.Token(), ws = a.Token(), hs = a.Token();
    CElement* e = c.element;
    if ((c.pendingFlags & BuildFlag::kKeepX) == 0)
        e->x = EvalInterfaceCoord(xs, nullptr);
    if ((c.pendingFlags & BuildFlag::kKeepY) == 0)
        e->y = EvalInterfaceCoord(ys, nullptr);
    if ((c.pendingFlags & BuildFlag::kKeepWidth) == 0) {
        e->width = EvalInterfaceCoord(ws, nullptr);
        e->initialWidth = e->width;
    }
    if ((c.pendingFlags & BuildFlag::kKeepHeight) == 0)
        e->height = EvalInterfaceCoord(hs, nullptr);
    // After the fields, so that the buffer is made for the final size.
    e->CreateBuffer();
}

void CollapseModeOn(BuildContext& c, Args&)
{
    if (GumpProperties* g = GumpOf(c))
        g->collapseMode = true;
}

void VertResizeMin(BuildContext& c, Args& a)
{
    if (GumpProperties* g = GumpOf(c))
        g->minHeight = EvalInterfaceCoord(a.Token(), nullptr);
}

void HorzResizeMin(BuildContext& c, Args& a)
{
    if (GumpProperties* g = GumpOf(c))
        g->minWidth = EvalInterfaceCoord(a.Token(), nullptr);
}

void AltLayout(BuildContext& c, Args& a)
{
    if (GumpProperties* g = GumpOf(c))
        g->AddAltLayout(a.Token());
}

void SetMini(BuildContext& c, Args& a)
{
    if (GumpProperties* g = GumpOf(c))
        g->minimizedLayout = a.Token();
}

void Background(BuildContext& c, Args& a)
{
    const int art = a.Int();
    const CUnicodeString xs = a.Token(), ys = a.Token();
    const int tiled = a.Int();
    const int rotation = a.Int();
    // Drawn at once on the element being built, with the hue in force now: a hue or partialhue
    // line affects the backgrounds that follow it, not those before.
    c.element->DrawGumpArt(art, c.Expr(xs), c.Expr(ys), tiled != 0, c.hue, c.partialHue, rotation);
}

void ReadNineArts(Args& a, int (&arts)[9])
{
    for (int& art : arts)
        art = a.Int();
}

void SizableBackground(BuildContext& c, Args& a)
{
    const CUnicodeString xs = a.Token(), ys = a.Token(), ws = a.Token(), hs = a.Token();
    int arts[9];
    ReadNineArts(a, arts);
    // The opaque flag stands after the nine pictures, so it can only be read once they have been.
    const int opaque = a.Int();
    c.element->DrawSizableBackground(c.Expr(xs), c.Expr(ys), c.Expr(ws), c.Expr(hs), arts, opaque != 0, c.hue,
                                     c.partialHue);
}

// Takes plain numbers rather than expressions and does not pass on the hue in force.
void Art(BuildContext& c, Args& a)
{
    const int ax = a.Int(), ay = a.Int(), item = a.Int();
    c.element->DrawItemArt(ax, ay, item, 0);
}

// The keyword table holds plain function pointers, which cannot carry data, so each flag gets its
// own instance. The flag is only added; no keyword here clears one.
template <std::uint32_t flag>
void GumpFlag(BuildContext& c, Args&)
{
    if (GumpProperties* g = GumpOf(c))
        g->flags |= flag;
}

void FadeInInterface(BuildContext& c, Args& a)
{
    const int t = std::max(a.Int(), 0);
    const int percent = a.Int();
    // The setting is a percentage held to 0 to 400: a time of 500 becomes 1000 at 200 and 125 at
    // 25, with fractions cut off.
    const int scale = std::clamp(Host().Setting("InterfaceFadeScale", 100), 0, 400);
    const int time = static_cast<int>(t * scale * 0.01);
    GumpProperties* g = GumpOf(c);
    // A zero time, from the definition or from a setting of 0, leaves both fade fields as they
    // were. A percentage of 40 is stored as 0.4.
    if (time != 0 && g != nullptr) {
        g->fadeInTime = time;
        g->fadeInOpacity = static_cast<float>(percent * 0.01);
    }
}

// Keeps a keyword known, so that looking it up finds a handler, while it has no effect.
void Ignore(BuildContext&, Args&) {}

void OpenSound(BuildContext& c, Args& a)
{
    if (GumpProperties* g = GumpOf(c))
        g->openSound = a.Int();
}

void CloseSound(BuildContext& c, Args& a)
{
    if (GumpProperties* g = GumpOf(c))
        g->closeSound = a.Int();
}

void Include(BuildContext& c, Args& a)
{
    // Builds the named definition into the same element. The keep flags go along, so an included
    // rect spares the same sides as this definition's own would.
    BuildFromInterfaceDef(c.element, a.Token(), c.serial, c.pendingFlags | BuildFlag::kNoAttach);
}

void FontColor(BuildContext& c, Args& a)
{
    const int colour = a.Int();
    // 0 is turned into 1. The colour holds for the text elements made after this line.
    c.fontColor = colour == 0 ? 1 : colour;
}

void Hue(BuildContext& c, Args& a)
{
    c.hue = static_cast<HueId>(a.Int());
    // Hue and partial hue replace one another: setting either clears the other.
    c.partialHue = 0;
}

void PartialHue(BuildContext& c, Args& a)
{
    c.partialHue = static_cast<HueId>(a.Int());
    c.hue = 0;
}

// --- The last element ---

void AddToReferenceList(BuildContext& c, Args&)
{
    // Bound to the serial of this build, so that FindBoundElement can find the element by it.
    if (c.last)
        ElementRefList::Add(c.last, c.serial);
}

void NotCollapsible(BuildContext& c, Args&)
{
    if (c.last)
        c.last->collapsible = false;
}

/// A control named after an option shows the option's value.
constexpr int kOptionControl = 140210;

void SetParam(BuildContext& c, Args& a)
{
    if (c.last == nullptr)
        return;
    const CUnicodeString optionName = a.Token();
    c.last->SetName(optionName);
    // The element has its name by now whatever its id; only an option control goes on to show a
    // value.
    if (c.last->id != kOptionControl)
        return;
    const std::string option = UniStrToAscii(optionName);
    // The conditional takes in the whole ||: a name that is no on/off option gives 1, and a known
    // one gives its own state as 1 or 0.
    if (c.last->Is<CToggleBase>())
        c.last->SetAll(0, !IsOnOffOption(option) || GetOnOffOption(option) ? 1 : 0, 1);
    else if (c.last->Is<CColorPicker>())
        c.last->SetValue(GetColorOption(option));
}

// Null when there is no last element or it is of another kind, so a keyword that does not suit it
// does nothing. LastButton works alike.
CTextElement* LastText(BuildContext& c)
{
    return c.last ? c.last->As<CTextElement>() : nullptr;
}

CButtonBase* LastButton(BuildContext& c)
{
    return c.last ? c.last->As<CButtonBase>() : nullptr;
}

void FontNumber(BuildContext& c, Args& a)
{
    int n = a.Int();
    // Out of range falls to font 1 rather than to the nearest end: both -1 and 7 give 1.
    if (n < 0 || n > 2)
        n = 1;
    if (CTextElement* t = LastText(c))
        t->SetFont(n);
}

void SetButtonHoldable(BuildContext& c, Args&)
{
    if (CButtonBase* b = LastButton(c)) {
        b->holdable = true;
        b->RegisterReference(0);
    }
}

void SetButtonFlash(BuildContext& c, Args& a)
{
    // The lit time comes first in the definition, then the normal one; both are read even when the
    // last element is no button.
    const int lit = a.Int(), normal = a.Int();
    if (CButtonBase* b = LastButton(c)) {
        b->flashLitTime = lit;
        b->flashNormalTime = normal;
    }
}

void SetButtonDragToParent(BuildContext& c, Args&)
{
    if (CButtonBase* b = LastButton(c))
        b->dragToParent = true;
}

void SetToMin(BuildContext& c, Args&)
{
    // The range is read now, so the keyword has to follow whatever sets it.
    if (c.last)
        c.last->SetValue(c.last->GetMin());
}

void SetToMax(BuildContext& c, Args&)
{
    if (c.last)
        c.last->SetValue(c.last->GetMax());
}

void TextOutline(BuildContext& c, Args& a)
{
    const int colour = a.Int();
    if (CTextElement* t = LastText(c))
        t->SetOutlineColor(colour);
}

void LinkColor(BuildContext& c, Args& a)
{
    const int colour = a.Int();
    // 0 passes unchanged; other colours get bit 15 set, so 0x1F becomes 0x801F.
    if (auto* area = c.last ? c.last->As<CTextArea>() : nullptr)
        area->SetLinkColor(colour == 0 ? 0 : colour | 0x8000);
}

void Emboss(BuildContext& c, Args&)
{
    // Added to the style bits already there: emboss and engrave on one text give 1 | 2 = 3.
    if (CTextElement* t = LastText(c))
        t->SetStyle(t->GetStyle() | 1);
}

void Engrave(BuildContext& c, Args&)
{
    if (CTextElement* t = LastText(c))
        t->SetStyle(t->GetStyle() | 2);
}

void Rotation(BuildContext& c, Args& a)
{
    const int turns = a.Int();
    if (auto* simple = c.last ? c.last->As<CSimpleText>() : nullptr)
        simple->SetRotation(turns);
}

void SetToolTip(BuildContext& c, Args& a)
{
    if (c.last)
        c.last->toolTipNumber = a.Int();
}

void ToolTip(BuildContext& c, Args& a)
{
    // Counted before the reads below use the arguments up: the count tells the two forms of the
    // keyword apart.
    const int given = a.Remaining();
    int values[5] = {};
    for (int& v : values)
        v = a.Int();
    // A lone number is the tool tip of the last element; with two or more, the five values make a
    // tool tip box of its own.
    if (given < 2) {
        if (c.last)
            c.last->toolTipNumber = values[0];
        return;
    }
    c.Attach(std::make_unique<CToolTipBox>(values[0], values[1], values[2], values[3], values[4]));
}

// --- Elements ---

void Interface_(BuildContext& c, Args& a)
{
    const int gumpId = a.Int();
    const CUnicodeString name = a.Token();
    const CUnicodeString xs = a.Token(), ys = a.Token(), ws = a.Token(), hs = a.Token();
    // The window is made through the registry, since the toolkit does not know its class; without
    // a factory the keyword makes nothing.
    const auto& factory = Interface().registry.makeInterfaceGump;
    if (!factory)
        return;
    // The gump gets serial 0, while its definition is built below with the serial of this build.
    std::unique_ptr<CElement> made = factory(0);
    made->id = gumpId;
    made->x = c.Expr(xs);
    made->y = c.Expr(ys);
    made->width = c.Expr(ws);
    made->initialWidth = made->width;
    made->height = c.Expr(hs);
    made->CreateBuffer();
    CElement* gump = CElement::Adopt(c.element, std::move(made));
    // kKeepAll, because the place and size come from this line of the outer definition, not from
    // the rect of the named one.
    if (!BuildFromInterfaceDef(gump, name, c.serial, BuildFlag::kKeepAll))
        return;
}

// Asks the registered function on each build, so a reopened window shows the state as it is then;
// an id without one starts at 0.
int InitialState(int elementId)
{
    const auto& states = Interface().registry.initialStates;
    const auto found = states.find(elementId);
    return found == states.end() ? 0 : found->second();
}

// Both button keywords share one format, so this reads it once and `drag` picks the class. The
// arguments are read in the definition's order before anything is made.
void Button(BuildContext& c, Args& a, bool drag)
{
    const int elementId = a.Int();
    const CUnicodeString xs = a.Token(), ys = a.Token();
    int arts[5];
    for (int& art : arts)
        art = a.Int();
    const CUnicodeString label = MakeDefinitionLabel(a.Token());
    const UiCallback cb = c.Callback(elementId, CallbackKind::kButton);
    if (drag)
        c.Attach(std::make_unique<CDragButton>(elementId, c.Expr(xs), c.Expr(ys), arts[0], arts[1], arts[2], arts[3],
                                               arts[4], cb, label));
    else
        c.Attach(std::make_unique<CSimpleButton>(elementId, c.Expr(xs), c.Expr(ys), arts[0], arts[1], arts[2], arts[3],
                                                 arts[4], cb, label));
}

void SimpleButton(BuildContext& c, Args& a)
{
    Button(c, a, false);
}

void DragButton(BuildContext& c, Args& a)
{
    Button(c, a, true);
}

// Tells a missing label from a given one: empty text becomes nullopt. The view borrows `text`, so
// it is good only as long as the caller's string.
std::optional<std::u16string_view> Optional(const CUnicodeString& text)
{
    return text.empty() ? std::nullopt : std::optional<std::u16string_view>(text);
}

void Toggle(BuildContext& c, Args& a)
{
    const int elementId = a.Int();
    const CUnicodeString xs = a.Token(), ys = a.Token();
    // Eight pictures: the first six go in as one array, the last two, arts[6] and arts[7], as
    // arguments of their own.
    int arts[8];
    for (int& art : arts)
        art = a.Int();
    const CUnicodeString off = MakeDefinitionLabel(a.Token());
    const CUnicodeString on = MakeDefinitionLabel(a.Token());
    c.Attach(std::make_unique<CToggle>(elementId, c.Expr(xs), c.Expr(ys), InitialState(elementId),
                                       std::array<GumpArtId, 6>{arts[0], arts[1], arts[2], arts[3], arts[4], arts[5]},
                                       arts[6], arts[7], c.Callback(elementId, CallbackKind::kButton), off,
                                       Optional(on)));
}

void ThreeWayToggle(BuildContext& c, Args& a)
{
    const int elementId = a.Int();
    const CUnicodeString xs = a.Token(), ys = a.Token();
    // Nine for the array and two apart. The state starts at 0 here and is not taken from
    // initialStates by id.
    int arts[11];
    for (int& art : arts)
        art = a.Int();
    const CUnicodeString off = MakeDefinitionLabel(a.Token());
    const CUnicodeString on = MakeDefinitionLabel(a.Token());
    // The format gives no third label: the toggle shows its on-text there.
    c.Attach(std::make_unique<CThreeWayToggle>(
        elementId, c.Expr(xs), c.Expr(ys), 0,
        std::array<GumpArtId, 9>{arts[0], arts[1], arts[2], arts[3], arts[4], arts[5], arts[6], arts[7], arts[8]},
        arts[9], arts[10], c.Callback(elementId, CallbackKind::kButton), off, Optional(on), std::nullopt));
}

void InterfaceToggle(BuildContext& c, Args& a)
{
    const int elementId = a.Int();
    const CUnicodeString xs = a.Token(), ys = a.Token(), ws = a.Token(), hs = a.Token();
    a.Token(); // The state comes from the id, as for every toggle.
    // The looks are names here, not picture numbers, and the element takes its size from the
    // definition.
    std::array<CUnicodeString, 6> looks;
    for (auto& look : looks)
        look = a.Token();
    const CUnicodeString off = MakeDefinitionLabel(a.Token());
    const CUnicodeString on = MakeDefinitionLabel(a.Token());
    c.Attach(std::make_unique<CInterfaceToggle>(elementId, c.Expr(xs), c.Expr(ys), c.Expr(ws), c.Expr(hs),
                                                InitialState(elementId), looks,
                                                c.Callback(elementId, CallbackKind::kButton), off, Optional(on)));
}

void RadioButton(BuildContext& c, Args& a)
{
    const int elementId = a.Int();
    // The position is given in plain numbers here, not in expressions.
    const int group = a.Int(), radio = a.Int(), rx = a.Int(), ry = a.Int();
    int arts[8];
    for (int& art : arts)
        art = a.Int();
    const CUnicodeString off = MakeDefinitionLabel(a.Token());
    const CUnicodeString on = MakeDefinitionLabel(a.Token());
    std::array<GumpArtId, 8> looks{};
    std::copy(std::begin(arts), std::end(arts), looks.begin());
    c.Attach(std::make_unique<CRadioButton>(elementId, group, radio, rx, ry, InitialState(elementId) != 0, looks,
                                            c.Callback(elementId, CallbackKind::kButton), off, Optional(on)));
}

void InterfaceRadioButton(BuildContext& c, Args& a)
{
    const int elementId = a.Int();
    const int group = a.Int(), radio = a.Int();
    const CUnicodeString xs = a.Token(), ys = a.Token(), ws = a.Token(), hs = a.Token();
    // The state is read only to keep the tokens after it in step; the one used comes from the id.
    a.Token();
    std::array<CUnicodeString, 6> looks;
    for (auto& look : looks)
        look = a.Token();
    const CUnicodeString off = MakeDefinitionLabel(a.Token());
    const CUnicodeString on = MakeDefinitionLabel(a.Token());
    c.Attach(std::make_unique<CInterfaceRadioButton>(elementId, group, radio, c.Expr(xs), c.Expr(ys), c.Expr(ws),
                                                     c.Expr(hs), InitialState(elementId) != 0, looks,
                                                     c.Callback(elementId, CallbackKind::kButton), off, Optional(on)));
}

void Dragger(BuildContext& c, Args& a)
{
    // The number only finds the callback; the dragger is not given it as an id.
    const int callbackId = a.Int();
    const int dx = a.Int(), dy = a.Int(), art = a.Int(), dragArt = a.Int();
    c.Attach(std::make_unique<CDragger>(dx, dy, art, dragArt, c.Callback(callbackId, CallbackKind::kDragger), nullptr));
}

struct TextArgs {
    int id;
    int x, y, w, h;
    int flags;
};

// The order is id, rectangle, flags. The `text` keyword has no id in its format, so it passes
// false and its elements get 0.
TextArgs ReadTextArgs(BuildContext& c, Args& a, bool withId = true)
{
    TextArgs t{};
    t.id = withId ? a.Int() : 0;
    const CUnicodeString xs = a.Token(), ys = a.Token(), ws = a.Token(), hs = a.Token();
    t.x = c.Expr(xs);
    t.y = c.Expr(ys);
    t.w = c.Expr(ws);
    t.h = c.Expr(hs);
    t.flags = a.Int();
    return t;
}

void AttachText(BuildContext& c, std::unique_ptr<CTextElement> made, bool special)
{
    // Works on what Attach returns, because `made` has been moved from; the fill is skipped when
    // nothing was attached.
    if (CElement* attached = c.Attach(std::move(made)); attached && special)
        FillSpecialText(attached, c.serial);
}

void KeyEntry(BuildContext& c, Args& a)
{
    const TextArgs t = ReadTextArgs(c, a);
    AttachText(
        c, std::make_unique<CKeyTextArea>(t.id, t.x, t.y, t.w, t.h, c.fontColor, static_cast<std::uint32_t>(t.flags)),
        true);
}

void TextArea(BuildContext& c, Args& a)
{
    const TextArgs t = ReadTextArgs(c, a);
    AttachText(c,
               std::make_unique<CTextArea>(t.id, t.x, t.y, t.w, t.h, c.fontColor, static_cast<std::uint32_t>(t.flags)),
               true);
}

void NumericTextArea(BuildContext& c, Args& a)
{
    const TextArgs t = ReadTextArgs(c, a);
    // The numeric and plain-text flags are added to those of the definition, so a definition
    // cannot leave them out.
    AttachText(
        c,
        std::make_unique<CTextArea>(t.id, t.x, t.y, t.w, t.h, c.fontColor,
                                    static_cast<std::uint32_t>(t.flags) | TextFlag::kNumeric | TextFlag::kPlainText),
        true);
}

void Text(BuildContext& c, Args& a)
{
    const TextArgs t = ReadTextArgs(c, a, false);
    const CUnicodeString label = MakeDefinitionLabel(a.Token());
    // The id is 0 and the text comes from the definition itself, so no special text is filled in;
    // the label is set once the element is attached.
    if (CElement* made = c.Attach(
            std::make_unique<CTextArea>(0, t.x, t.y, t.w, t.h, c.fontColor, static_cast<std::uint32_t>(t.flags))))
        made->SetValueFromText(label);
}

void TextSimple(BuildContext& c, Args& a)
{
    const TextArgs t = ReadTextArgs(c, a);
    AttachText(
        c, std::make_unique<CSimpleText>(t.id, t.x, t.y, t.w, t.h, c.fontColor, static_cast<std::uint32_t>(t.flags)),
        true);
}

// Differs from TextSimple only in the false below: a special text for the id is not filled in.
void TextSimpleBlank(BuildContext& c, Args& a)
{
    const TextArgs t = ReadTextArgs(c, a);
    AttachText(
        c, std::make_unique<CSimpleText>(t.id, t.x, t.y, t.w, t.h, c.fontColor, static_cast<std::uint32_t>(t.flags)),
        false);
}

void RolloverTextArea(BuildContext& c, Args& a)
{
    const TextArgs t = ReadTextArgs(c, a);
    const int capacity = a.Int();
    AttachText(c,
               std::make_unique<CRolloverTextArea>(t.id, t.x, t.y, t.w, t.h, c.fontColor, capacity,
                                                   static_cast<std::uint32_t>(t.flags)),
               true);
}

void Knob(BuildContext& c, Args& a)
{
    const int elementId = a.Int();
    const CUnicodeString xs = a.Token(), ys = a.Token();
    const int art = a.Int(), start = a.Int(), end = a.Int(), clockwise = a.Int();
    c.Attach(std::make_unique<CSimpleKnob>(elementId, c.Expr(xs), c.Expr(ys), art, start, end, clockwise != 0,
                                           c.Callback(elementId, CallbackKind::kValue)));
}

template <class Slider>
void MakeSlider(BuildContext& c, Args& a)
{
    const int elementId = a.Int();
    const CUnicodeString xs = a.Token(), ys = a.Token(), ws = a.Token(), hs = a.Token();
    const int start = a.Int(), track = a.Int(), end = a.Int(), thumb = a.Int();
    // An id without a callback falls back to PostSubmitToParent below, so the slider is given a
    // callback in either case.
    UiCallback cb = c.Callback(elementId, CallbackKind::kValue);
    c.Attach(std::make_unique<Slider>(elementId, c.Expr(xs), c.Expr(ys), c.Expr(ws), c.Expr(hs), start, track, end,
                                      thumb, cb ? cb : PostSubmitToParent));
}

// A template, as with GumpFlag, so that each direction fits the table as a plain function. The
// element being built makes the bar; attaching it is left to this handler.
template <bool vertical>
void ScrollBar(BuildContext& c, Args& a)
{
    const int elementId = a.Int();
    const CUnicodeString name = a.Token();
    const CUnicodeString xs = a.Token(), ys = a.Token(), ws = a.Token(), hs = a.Token();
    UiCallback cb = c.Callback(elementId, CallbackKind::kValue);
    cb = cb ? cb : PostSubmitToParent;
    std::unique_ptr<CElement> bar =
        vertical
            ? c.element->CreateVerticalScrollBar(elementId, name, c.Expr(xs), c.Expr(ys), c.Expr(ws), c.Expr(hs), cb)
            : c.element->CreateHorizontalScrollBar(elementId, name, c.Expr(xs), c.Expr(ys), c.Expr(ws), c.Expr(hs), cb);
    c.Attach(std::move(bar));
}

template <class List>
void MakeList(BuildContext& c, Args& a)
{
    const int elementId = a.Int();
    const CUnicodeString xs = a.Token(), ys = a.Token(), ws = a.Token(), hs = a.Token();
    const int flags = a.Int();
    const CUnicodeString vertical = a.Token(), horizontal = a.Token();
    UiCallback cb = c.Callback(elementId, CallbackKind::kValue);
    // Filled after attaching, and through the pointer that Attach returns, as the list itself has
    // been moved away.
    c.FillList(c.Attach(std::make_unique<List>(elementId, c.Expr(xs), c.Expr(ys), c.Expr(ws), c.Expr(hs),
                                               static_cast<std::uint32_t>(flags), vertical, horizontal,
                                               cb ? cb : PostSubmitToParent, nullptr)));
}

void ComboList(BuildContext& c, Args& a)
{
    const int elementId = a.Int();
    const CUnicodeString xs = a.Token(), ys = a.Token(), ws = a.Token(), hs = a.Token();
    const int flags = a.Int();
    // The format of combolist names no scroll bars, so two fixed names are used, and its callback
    // is PostValueToParent whatever the id.
    c.FillList(c.Attach(std::make_unique<CComboBoxList>(elementId, c.Expr(xs), c.Expr(ys), c.Expr(ws), c.Expr(hs),
                                                        static_cast<std::uint32_t>(flags), u"vscrollbar", u"hscrollbar",
                                                        PostValueToParent, nullptr)));
}

void Table(BuildContext& c, Args& a)
{
    const int elementId = a.Int();
    const CUnicodeString xs = a.Token(), ys = a.Token(), ws = a.Token(), hs = a.Token();
    // Columns come before rows. No callback is looked up for the id: tables use PostValueToParent,
    // as combo lists do.
    const int columns = a.Int(), rows = a.Int(), flags = a.Int();
    const CUnicodeString vertical = a.Token(), horizontal = a.Token();
    c.FillList(c.Attach(std::make_unique<CTableList>(elementId, c.Expr(xs), c.Expr(ys), c.Expr(ws), c.Expr(hs), columns,
                                                     rows, static_cast<std::uint32_t>(flags), vertical, horizontal,
                                                     PostValueToParent, nullptr)));
}

void Docker(BuildContext& c, Args& a)
{
    const CUnicodeString xs = a.Token(), ys = a.Token(), ws = a.Token(), hs = a.Token();
    const int snap = a.Int(), side = a.Int(), detachedArt = a.Int(), attachedArt = a.Int();
    // The definition's w and h are the anchor.
    c.Attach(std::make_unique<CDocker>(c.Expr(xs), c.Expr(ys), c.Expr(ws), c.Expr(hs), snap, side, detachedArt,
                                       attachedArt));
}

void ColorPicker(BuildContext& c, Args& a)
{
    const int elementId = a.Int();
    const CUnicodeString xs = a.Token(), ys = a.Token(), ws = a.Token(), hs = a.Token();
    const int gridColumns = a.Int(), gridRows = a.Int();
    // The callback is looked up under the button kind, not the value kind that sliders and lists
    // use.
    auto made = std::make_unique<CColorPicker>(elementId, c.Expr(xs), c.Expr(ys), c.Expr(ws), c.Expr(hs), gridColumns,
                                               gridRows, c.Callback(elementId, CallbackKind::kButton), nullptr);
    // As the picker attaches itself: it takes the default palette when it has none.
    if (CColorPicker* picker = c.Attach(std::move(made)); picker != nullptr && picker->minHue == 0)
        picker->SetPalette(6);
}

// The previewer and the viewer share one format, an id and a rectangle, so only the class differs.
template <class Block>
void ColorBlock(BuildContext& c, Args& a)
{
    const int elementId = a.Int();
    const CUnicodeString xs = a.Token(), ys = a.Token(), ws = a.Token(), hs = a.Token();
    c.Attach(std::make_unique<Block>(elementId, c.Expr(xs), c.Expr(ys), c.Expr(ws), c.Expr(hs), 0));
}

/// The keywords of the definitions and the elements they make.
const std::pair<std::u16string_view, KeywordHandler> kKeywords[] = {
    {u"rect", Rect_},
    {u"collapsemodeon", CollapseModeOn},
    {u"vertresizemin", VertResizeMin},
    {u"horzresizemin", HorzResizeMin},
    {u"altlayout", AltLayout},
    {u"setmini", SetMini},
    {u"background", Background},
    {u"sizablebackground", SizableBackground},
    {u"art", Art},
    {u"locked", GumpFlag<GumpProperties::kLocked>},
    {u"noclose", GumpFlag<GumpProperties::kNoClose>},
    {u"nomovetofront", GumpFlag<GumpProperties::kNoMoveToFront>},
    {u"fadeininterface", FadeInInterface},
    {u"fadeintime", Ignore},
    {u"opensound", OpenSound},
    {u"closesound", CloseSound},
    {u"include", Include},
    {u"fontcolor", FontColor},
    {u"hue", Hue},
    {u"partialhue", PartialHue},
    {u"addtoreferencelist", AddToReferenceList},
    {u"notcollapsible", NotCollapsible},
    {u"setparam", SetParam},
    {u"fontnumber", FontNumber},
    {u"setbuttonholdable", SetButtonHoldable},
    {u"setbuttonflash", SetButtonFlash},
    {u"setbuttondragtoparent", SetButtonDragToParent},
    {u"settomin", SetToMin},
    {u"settomax", SetToMax},
    {u"textoutline", TextOutline},
    {u"linkcolor", LinkColor},
    {u"emboss", Emboss},
    {u"engrave", Engrave},
    {u"rotation", Rotation},
    {u"settooltip", SetToolTip},
    {u"tooltip", ToolTip},
    {u"interface", Interface_},
    {u"button", SimpleButton},
    {u"buttondrag", DragButton},
    {u"toggle", Toggle},
    {u"interfacetoggle", InterfaceToggle},
    {u"3waytoggle", ThreeWayToggle},
    {u"radiobutton", RadioButton},
    {u"interfaceradiobutton", InterfaceRadioButton},
    {u"dragger", Dragger},
    {u"keyentry", KeyEntry},
    {u"textarea", TextArea},
    {u"numerictextarea", NumericTextArea},
    {u"text", Text},
    {u"textsimplethread", TextSimple},
    {u"textsimple", TextSimple},
    {u"textsimpleblank", TextSimpleBlank},
    {u"rollovertextarea", RolloverTextArea},
    {u"knob", Knob},
    {u"hslider", MakeSlider<CHSlider>},
    {u"vslider", MakeSlider<CVSlider>},
    {u"vscrollbar", ScrollBar<true>},
    {u"hscrollbar", ScrollBar<false>},
    {u"vlist", MakeList<CVList>},
    {u"vgrowinglist", MakeList<CVGrowingList>},
    {u"vgcategorizedlist", MakeList<CVGCategorizedList>},
    {u"hlist", MakeList<CHList>},
    {u"combolist", ComboList},
    {u"table", Table},
    {u"facepicker", Ignore},
    {u"colorpicker", ColorPicker},
    {u"colorpreviewer", ColorBlock<CColorPreviewer>},
    {u"colorviewer", ColorBlock<CColorViewer>},
    {u"joiner", Docker},
    {u"docker", Docker},
};

} // namespace

// Has to run before a definition is built, since FindKeyword expects "rect" to be there. Apart
// from that one, names are matched exactly as the table spells them.
void RegisterToolkitKeywords(InterfaceRegistry& registry)
{
    // AddKeyword assigns, so a name registered again, here or later, takes the newer handler.
    for (const auto& [name, handler] : kKeywords)
        registry.AddKeyword(name, handler);
    RegisterDecorationKeywords(registry);
    RegisterToolkitCallbacks(registry);
}

// The caller gives the bar its length and the definition its thickness. A vertical bar at (10,
// 20), sized 16 by 200, whose definition has the rect 0 0 15 100, ends at x 0, y 20, 15 wide and
// 200 high. Null comes back when there is no factory or the definition cannot be built.
std::unique_ptr<CElement> MakeScrollBarFromDefinition(int barId, std::u16string_view definition, Point at, Size size,
                                                      bool vertical, UiCallback callback)
{
    const int pendingFlags = BuildFlag::kNoAttach | (vertical ? BuildFlag::kKeepY | BuildFlag::kKeepHeight
                                                              : BuildFlag::kKeepX | BuildFlag::kKeepWidth);
    const auto& factory = Interface().registry.makeScrollBarGump;
    if (!factory)
        return nullptr;
    std::unique_ptr<CElement> bar = factory();
    // Set before the build, so that the sides kept by pendingFlags already hold the caller's
    // values.
    bar->id = barId;
    bar->x = at.x;
    bar->y = at.y;
    bar->width = size.width;
    bar->height = size.height;
    if (!BuildFromInterfaceDef(bar.get(), definition, 0, pendingFlags)) {
        // Closed, it waits with the others to be freed after the event.
        CloseElement(std::move(bar));
        return nullptr;
    }
    // Only direct children are looked at. Each slider among them takes the bar's id along with the
    // callback; without a callback the definition's own ids and callbacks stay.
    if (callback != nullptr)
        for (CElement* child : bar->Children())
            if (auto* slider = child->As<CBaseSlider>()) {
                slider->callback = callback;
                slider->id = barId;
            }
    return bar;
}
