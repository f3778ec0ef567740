/*
 * Puts the server's questions to the player: a pick from a list of texts or pictures, a hue, or a
 * typed text or number. Each window keeps the serial and id that came with its question and
 * returns them in its reply. In the two list pickers and the hue picker, presses arrive through
 * Notify, and the answer is sent before the window closes. The text entry gets its presses through
 * two callbacks given to its base class. In a menu reply the options count from 1, and index 0
 * with no graphic stands for a cancel.
 */
#include "client3d/windows/game/questions/picker_gumps.h"

#include <algorithm>

#include "client3d/ui/buttons.h"
#include "client3d/ui/callbacks.h"
#include "client3d/ui/colour_elements.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"
#include "net/packet_buffer.h"
#include "net/requests/text_requests.h"
#include "net/requests/window_requests.h"
#include "pixels/art.h"
#include "world/objects/graphic_sets.h"

namespace {

// Other messages from the same button do not count, so the Notify methods pass them on to the base
// class. The sender may be null.
bool IsPressOf(const CElement* sender, const CElementValue& message, int buttonId)
{
    return sender != nullptr && sender->id == buttonId && message.kind == CElementValue::kSubmitted;
}

// Walks the top-level elements from the front, so the frontmost match wins. A window that is
// closed but still linked is passed over. Gump needs an accessible `serial`.
template <class Gump>
Gump* FindTopLevel(Serial serial)
{
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        if (auto* gump = e->As<Gump>(); gump != nullptr && !e->IsClosed() && gump->serial == serial)
            return gump;
    return nullptr;
}

/// A number question of the server has this style.
constexpr std::uint8_t kNumberStyle = 1;
/// The answer goes out as 8-bit text of at most this many characters.
constexpr std::size_t kLongestTextAnswer = 39;
/// Without a limit from the server, the entry takes this many characters.
constexpr int kDefaultEntryLength = 39;

// The callbacks receive a plain CElement, so the type is checked before use, and a box of another
// type is left alone.
void SubmitServerTextEntry(CElement* box)
{
    if (auto* entry = box->As<CServerTextEntryBox>())
        entry->Submit();
}

void CancelServerTextEntry(CElement* box)
{
    if (auto* entry = box->As<CServerTextEntryBox>())
        entry->Cancel();
}

// A limit of 0 gives 39, 20 gives 20 and 100 gives 39. The minimum is taken while the value is
// still unsigned, so a huge limit cannot turn negative in the cast.
int EntryLength(const TextQuestion& question)
{
    if (question.limit == 0)
        return kDefaultEntryLength;
    return static_cast<int>(std::min<std::uint32_t>(question.limit, kDefaultEntryLength));
}

} // namespace

/// The radio buttons of the string picker: off, pressed and hovered, then the same chosen.
constexpr std::array<GumpArtId, 8> kRadioLooks{9720, 9721, 9722, 9723, 9724, 9725, 0, 0};
/// Room beside a text for its radio button.
constexpr int kRadioColumn = 50;
constexpr int kTextPadding = 10;
constexpr int kRadioWidth = 30;

CInterfaceStringPickerGump::CInterfaceStringPickerGump(const PickerMenu& menu)
    : CInterfaceGump(menu.serial), serial(menu.serial), menuId(menu.menuId)
{
    description = "interface gump : string picker";
    // After the build this handle tells whether the window still exists. If it does not, no member
    // may be touched, hence the early return.
    WeakHandle<CElement> self = this;
    BuildFromInterfaceDef(this, u"stringpicker", menu.serial, 0);
    if (!self)
        return;
    if (auto* title = FindDescendantAs<CElement>(PickerId::kStringTitle))
        title->SetDisplayText(UniStrFromAscii(menu.title));
    auto* list = FindDescendantAs<CBaseList>(PickerId::kStringOptions);
    for (std::size_t i = 0; i < menu.options.size(); ++i) {
        // Filled even when the layout has no list, and in menu order, so that a radio button's
        // index is also the index of its graphic here.
        values.push_back(menu.options[i].graphic);
        if (list != nullptr)
            AddOption(*list, static_cast<int>(i), menu.options[i]);
    }
    if (list != nullptr)
        list->Layout();
}

void CInterfaceStringPickerGump::AddOption(CBaseList& list, int index, const PickerOption& option)
{
    // The text takes the window's width less room for the button, and the row no more than the list holds.
    const int rowWidth = std::min(width - kRadioColumn + kRadioWidth, list.width - kRadioWidth);
    // With a window 300 wide and a list 260 wide, the row is min(280, 230) = 230 wide, and the
    // text, which starts at 30, gets 200.
    auto line = std::make_unique<CTextArea>(0, kRadioWidth, 0, rowWidth - kRadioWidth, CTextArea::kLineStep, 1,
                                            TextFlag::kPlainText);
    line->SetText(UniStrFromAscii(option.name));
    // The text is rendered twice: this pass finds how tall it becomes at that width, and the
    // second fills the buffer created at the final height.
    line->Render();
    // An empty or one-line text still gets a full line step plus the padding, so its row never
    // collapses.
    line->height = std::max(line->laidOutHeight, CTextArea::kLineStep) + kTextPadding;
    line->contentHeight = line->height;
    line->CreateBuffer();
    line->Render();

    auto row = std::make_unique<CElement>();
    row->width = rowWidth;
    row->height = line->height;
    row->CreateBuffer();
    // All the radio buttons share one id, so Notify tells the options apart by `radioValue`, the
    // index given here. PostSubmitToParent lets the press reach the window.
    row->Adopt(std::make_unique<CRadioButton>(PickerId::kStringRadio, menuId, index, 0, 0, false, kRadioLooks,
                                              PostSubmitToParent, u"", std::nullopt));
    row->Adopt(std::move(line));
    list.AddItem(std::move(row), false);
}

bool CInterfaceStringPickerGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    // Choosing only remembers the button. Nothing is sent until the player confirms, so the choice
    // can still change.
    if (IsPressOf(sender, message, PickerId::kStringRadio)) {
        chosen = sender->As<CRadioButton>();
        return true;
    }
    if (IsPressOf(sender, message, PickerId::kStringOk)) {
        const CRadioButton* radio = chosen.Get();
        // With no button chosen the index becomes values.size(), which fails the range check below
        // and sends the same reply as a cancel. The third option has index 2 and goes out as 3
        // with values[2].
        const auto index = radio != nullptr ? static_cast<std::size_t>(radio->radioValue) : values.size();
        if (index < values.size())
            SendChoice(static_cast<std::uint16_t>(index + 1), values[index]);
        else
            SendChoice(0, 0);
        return true;
    }
    if (IsPressOf(sender, message, PickerId::kStringCancel)) {
        SendChoice(0, 0);
        return true;
    }
    return CInterfaceGump::Notify(sender, message, from);
}

bool CInterfaceStringPickerGump::OnRightClick(int px, int py)
{
    // The cancel goes first; the window then closes as any other does.
    SendPacket(BuildMenuChoicePacket(serial, menuId, 0, 0, 0));
    return CInterfaceGump::OnRightClick(px, py);
}

void CInterfaceStringPickerGump::SendChoice(std::uint16_t index, GraphicId answer)
{
    SendPacket(BuildMenuChoicePacket(serial, menuId, index, answer, 0));
    CloseElement(this);
}

CInterfaceObjectPickerOption::CInterfaceObjectPickerOption(const PickerOption& option, int index)
    : graphic(option.graphic), hue(option.hue)
{
    description = "interface gump : obj picker option";
    // An option without a name of its own is labelled with the tile data name of its graphic.
    label = UniStrFromAscii(option.name.empty() ? GetTileDataName(option.graphic, false) : option.name);
    SetNameA(std::to_string(index));
    BuildFromInterfaceDef(this, u"objectpickeroption", 0, BuildFlag::kNoAttach);
    const Size art = GetArtImage(graphic).GetSize();
    // The layout's size is a minimum that only grows. A picture 60 high needs 60 plus one line
    // step, which leaves the caption its line below the picture.
    width = std::max(width, art.width);
    height = std::max(height, art.height + CTextArea::kLineStep);
    CreateBuffer();
    if (CElement* caption = FindChildById(PickerId::kOptionText)) {
        // The caption moves to the bottom edge of the grown option. Its buffer is created again
        // for the new width before the text is set.
        caption->y = height - caption->height;
        caption->width = width;
        caption->CreateBuffer();
        caption->SetDisplayText(label);
    }
}

void CInterfaceObjectPickerOption::Draw(const std::optional<Rect>& clip)
{
    // Drawn once it has its place in the list, which makes its picture afresh.
    if (!artDrawn_) {
        // Centred across the option: in a width of 80, a picture 44 wide starts at 18.
        DrawItemArt((width - GetArtImage(graphic).GetSize().width) / 2, 0, graphic, hue);
        artDrawn_ = true;
    }
    CInterfaceGump::Draw(clip);
}

CInterfaceObjectPickerGump::CInterfaceObjectPickerGump(const PickerMenu& menu)
    : CInterfaceGump(menu.serial), serial(menu.serial), menuId(menu.menuId)
{
    description = "interface gump : object picker";
    WeakHandle<CElement> self = this;
    BuildFromInterfaceDef(this, u"objectpicker", menu.serial, 0);
    if (!self)
        return;
    if (auto* prompt = FindDescendantAs<CElement>(PickerId::kObjectPrompt))
        prompt->SetDisplayText(UniStrFromAscii(menu.title));
    // Held weakly, as is the list, because Draw and Notify use them long after the build.
    hoverLabel_ = FindDescendantAs<CElement>(PickerId::kObjectHover);
    auto* list = FindDescendantAs<CBaseList>(PickerId::kObjectOptions);
    if (list == nullptr)
        return;
    options = list;
    // Options are added in menu order, so an item's place in the list gives the index that Notify
    // sends back.
    for (std::size_t i = 0; i < menu.options.size(); ++i)
        list->AddItem(std::make_unique<CInterfaceObjectPickerOption>(menu.options[i], static_cast<int>(i)), false);
    list->Layout();
}

bool CInterfaceObjectPickerGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    CBaseList* list = options.Get();
    if (list != nullptr && sender == list && message.kind == CElementValue::kSubmitted) {
        const int index = list->GetValue();
        const CElement* item = list->ItemAt(index);
        // The first item goes out as index 1 with its own graphic and hue. If the list gives no
        // option for its value, nothing is sent and the window stays open, though the message
        // still counts as handled.
        if (const auto* option = item != nullptr ? item->As<CInterfaceObjectPickerOption>() : nullptr)
            SendChoice(static_cast<std::uint16_t>(index + 1), option->graphic, option->hue);
        return true;
    }
    if (IsPressOf(sender, message, ElementId::kCancel)) {
        SendChoice(0, 0, 0);
        return true;
    }
    return CInterfaceGump::Notify(sender, message, from);
}

bool CInterfaceObjectPickerGump::OnRightClick(int px, int py)
{
    SendPacket(BuildMenuChoicePacket(serial, menuId, 0, 0, 0));
    return CInterfaceGump::OnRightClick(px, py);
}

CInterfaceObjectPickerOption* CInterfaceObjectPickerGump::OptionUnderMouse() const
{
    const CBaseList* list = options.Get();
    const Point mouse = GetMousePosition();
    // The hit test must end at the list itself, so an option covered by another element is not
    // reported.
    if (list == nullptr || HitTestInterface(mouse.x, mouse.y, nullptr, true, false) != list)
        return nullptr;
    Point local = mouse;
    list->ScreenToLocal(local.x, local.y);
    CElement* item = list->ItemAtPoint(local);
    return item != nullptr ? item->As<CInterfaceObjectPickerOption>() : nullptr;
}

void CInterfaceObjectPickerGump::Draw(const std::optional<Rect>& clip)
{
    CInterfaceObjectPickerOption* hovered = OptionUnderMouse();
    // The pointer is looked up on every draw, but the label changes only when the option does.
    // Moving off the options clears it.
    if (hovered != lastHovered.Get()) {
        lastHovered = hovered;
        if (CElement* shown = hoverLabel_.Get())
            shown->SetDisplayText(hovered != nullptr ? std::u16string_view(hovered->label) : u"");
    }
    CInterfaceGump::Draw(clip);
}

void CInterfaceObjectPickerGump::SendChoice(std::uint16_t index, GraphicId graphic, HueId hue)
{
    SendPacket(BuildMenuChoicePacket(serial, menuId, index, graphic, hue));
    CloseElement(this);
}

CInterfaceHuePicker::CInterfaceHuePicker(const HueQuestion& question)
    : CInterfaceGump(question.serial), serial(question.serial), pickerId(question.pickerId),
      initialHue(question.initialHue)
{
    description = "Interface : hue picker";
    BuildFromInterfaceDef(this, u"huepicker", question.serial, 0);
}

void CInterfaceHuePicker::OnChildAdded(CElement* child)
{
    TakeChild(colourPicker, child, PickerId::kHuePicker, "colour picker");
    CInterfaceGump::OnChildAdded(child);
}

bool CInterfaceHuePicker::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (IsPressOf(sender, message, ElementId::kOk)) {
        const CElement* picker = colourPicker.Get();
        // The picker's value counts from 0 and the hue in the reply from 1, so value 0 is sent as
        // hue 1. Without a picker in the layout the reply is a cancel.
        Answer(picker != nullptr ? static_cast<HueId>(picker->GetValue() + 1) : kCancelledHue);
        return true;
    }
    if (IsPressOf(sender, message, ElementId::kCancel)) {
        Answer(kCancelledHue);
        return true;
    }
    return CInterfaceGump::Notify(sender, message, from);
}

void CInterfaceHuePicker::Answer(HueId hue)
{
    SendPacket(BuildHuePickerReply(serial, pickerId, hue));
    CloseElement(this);
}

CInterfaceHuePicker* FindHuePicker(Serial serial)
{
    return FindTopLevel<CInterfaceHuePicker>(serial);
}

// A question that may not be cancelled passes no cancel callback to the base class.
CServerTextEntryBox::CServerTextEntryBox(const TextQuestion& question)
    : CInterfaceTextEntryBox(UniStrFromAscii(question.description), u"", SubmitServerTextEntry,
                             question.mayCancel ? CancelServerTextEntry : nullptr, question.queryId,
                             EntryLength(question), u"MessageBoxTextEntry"),
      serial(question.serial), numeric(question.style == kNumberStyle), mayCancel(question.mayCancel)
{
    ElementRefList::Add(this, question.serial);
}

void CServerTextEntryBox::Submit()
{
    // A numeric answer is parsed and written out again, so "  12" is sent as "12". Text is instead
    // cut to the longest answer allowed.
    const CUnicodeString typed = GetText();
    const std::string answer =
        numeric ? std::to_string(UniStrToIntAfterSpaces(typed)) : ToUtf8AtMost(typed, kLongestTextAnswer);
    SendPacket(BuildTextEntryReplyPacket(serial, static_cast<std::uint16_t>(extra), true, answer));
    CloseElement(this);
}

void CServerTextEntryBox::Cancel()
{
    // The false flag marks the reply as a cancel. A number question still carries "0" rather than
    // an empty text.
    SendPacket(BuildTextEntryReplyPacket(serial, static_cast<std::uint16_t>(extra), false, numeric ? "0" : ""));
    CloseElement(this);
}

bool CServerTextEntryBox::OnRightClick(int /*px*/, int /*py*/)
{
    // A question that may not be cancelled stays until it is answered.
    if (mayCancel)
        Cancel();
    // Handled in both cases and never passed to the base class, so a right click cannot close the
    // box without a reply.
    return true;
}

CServerTextEntryBox* OpenServerTextEntry(const TextQuestion& question)
{
    auto* box = OpenOnDesktop<CServerTextEntryBox>(question);
    box->MakeModal();
    // Becoming modal takes the keys from the entry, which the player should not have to click first.
    SetKeyboardFocus(box->entry.Get());
    return box;
}
