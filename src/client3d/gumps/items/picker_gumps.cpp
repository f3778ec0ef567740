/*
 * Turns two kinds of server question, a colour and a line of text or a number, into windows that
 * send one reply packet and then close. The colour window is built from its interface definition,
 * notes its picker child as children are added, and receives its button presses through Notify.
 * The text window hands its base class two callbacks instead, which lead to Submit and Cancel.
 * Both keep the question's serial, because the reply has to carry it.
 */
#include "client3d/gumps/items/picker_gumps.h"

#include <algorithm>

#include "client3d/ui/interface_manager.h"
#include "net/packet_buffer.h"
#include "net/requests/text_requests.h"
#include "net/requests/window_requests.h"

namespace {

bool IsPressOf(const CElement* sender, const CElementValue& message, int buttonId)
{
    return sender != nullptr && sender->id == buttonId && message.kind == CElementValue::kSubmitted;
}

// Walks the top-level elements from the front, so the frontmost match wins. A closed window can
// still be linked in the list and is passed over, or it would count as open.
template <class Gump>
Gump* FindTopLevel(Serial serial)
{
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        if (auto* gump = dynamic_cast<Gump*>(e); gump != nullptr && !e->IsClosed() && gump->serial == serial)
            return gump;
    return nullptr;
}

/// A number question of the server has this style.
constexpr std::uint8_t kNumberStyle = 1;
/// The answer goes out as 8-bit text of at most this many characters.
constexpr std::size_t kLongestTextAnswer = 39;
/// Without a limit from the server, the entry takes this many characters.
constexpr int kDefaultEntryLength = 39;

// The cast is unchecked. It holds because this callback is handed over in the constructor of
// CServerTextEntryBox, which passes itself as the box.
void SubmitServerTextEntry(CElement* box)
{
    static_cast<CServerTextEntryBox*>(box)->Submit();
}

void CancelServerTextEntry(CElement* box)
{
    static_cast<CServerTextEntryBox*>(box)->Cancel();
}

int EntryLength(const TextQuestion& question)
{
    if (question.limit == 0)
        return kDefaultEntryLength;
    // Compared as unsigned before the cast, so a huge limit cannot turn negative: 10 stays 10, and
    // 4000000000 becomes 39.
    return static_cast<int>(std::min<std::uint32_t>(question.limit, kDefaultEntryLength));
}

} // namespace

CInterfaceHuePicker::CInterfaceHuePicker(const HueQuestion& question)
    : CInterfaceGump(question.serial), serial(question.serial), pickerId(question.pickerId),
      initialHue(question.initialHue)
{
    description = "Interface : hue picker";
    BuildFromInterfaceDef(this, u"huepicker", question.serial, 0);
}

void CInterfaceHuePicker::OnChildAdded(CElement* child)
{
    if (child->id == PickerId::kHuePicker && child->IsColorPicker())
        colourPicker = child;
    CInterfaceGump::OnChildAdded(child);
}

bool CInterfaceHuePicker::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (IsPressOf(sender, message, ElementId::kOk)) {
        const CElement* picker = colourPicker.Get();
        // The hue sent is one above the picker's value, so value 0 goes out as hue 1. Without a
        // picker there is no value to read, and the server gets the cancelled hue.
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
    // A number is sent as the decimal form of its parsed value, not as the characters typed.
    const CUnicodeString typed = GetText();
    const std::string answer = numeric ? std::to_string(UniStrToInt(typed)) : ToUtf8AtMost(typed, kLongestTextAnswer);
    SendPacket(BuildTextEntryReplyPacket(serial, static_cast<std::uint16_t>(extra), true, answer));
    CloseElement(this);
}

void CServerTextEntryBox::Cancel()
{
    SendPacket(BuildTextEntryReplyPacket(serial, static_cast<std::uint16_t>(extra), false, numeric ? "0" : ""));
    CloseElement(this);
}

bool CServerTextEntryBox::OnRightClick(int /*px*/, int /*py*/)
{
    // A question that may not be cancelled stays until it is answered.
    if (mayCancel)
        Cancel();
    // The click counts as handled even when the question stays open.
    return true;
}

CServerTextEntryBox* OpenServerTextEntry(const TextQuestion& question)
{
    auto* box = new CServerTextEntryBox(question);
    box->MakeModal();
    // Becoming modal takes the keys from the entry, which the player should not have to click first.
    SetKeyboardFocus(box->entry.Get());
    return box;
}
