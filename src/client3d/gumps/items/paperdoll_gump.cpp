/*
 * Shows a mobile's paperdoll as a window built from an interface definition, with a turnable
 * figure inside it. The window picks its layout by whether the mobile is the player, and follows
 * the mobile through the registry's status hooks until it closes. The definition's paperdoll
 * keyword makes the figure, which builds its own children from a second definition and handles
 * their turn, reset and lock messages.
 */
#include "client3d/gumps/items/paperdoll_gump.h"

#include <algorithm>

#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "net/packet_buffer.h"
#include "net/requests/world_requests.h"
#include "settings/render3d_settings.h"
#include "world/objects/mobile.h"
#include "world/objects/world_objects.h"
#include "world/properties/item_props.h"
#include "world/target_mode.h"
#include "world/world_actions.h"

namespace {

constexpr std::uint8_t kFemaleFlag = 0x02;
/// Asks the server for the paperdoll rather than using the mobile.
constexpr Serial kPaperdollRequest = 0x80000000;

bool KeepsOwnBody(int body)
{
    constexpr int kKept[] = {183, 184, 185, 186, 402, 403, 605, 606, 607, 608, 750, 751, 990, 400, 401};
    return std::ranges::count(kKept, body) != 0;
}

bool IsPress(const CElement* sender, const CElementValue& message, int buttonId)
{
    return sender != nullptr && sender->id == buttonId && message.kind == CElementValue::kSubmitted;
}

} // namespace

// The four person bodies are settled first, so the flag cannot replace them. For the rest the flag
// wins over the kept list: body 183 gives 401 for a female with the flag and 183 without it, while
// an unlisted body such as 200 gives 400 or 401 either way.
int ChoosePaperdollModelBody(int body, bool female, bool bodyTypeHasFlag10)
{
    const int person = female ? 401 : 400;
    if (body == 605 || body == 606 || body == 400 || body == 401)
        return body;
    if (bodyTypeHasFlag10)
        return person;
    return KeepsOwnBody(body) ? body : person;
}

// `locked` is read from the settings before the body runs, because building the definition adds
// the children and OnChildAdded needs it to set the lock control.
CPaperdollElement::CPaperdollElement(int elementId, Serial shown, int atX, int atY, int w, int h,
                                     std::u16string_view definition)
    : mobile(shown), locked(Render3DSettings::Get().lockPaperdollAnim)
{
    description = "element: paperdoll";
    id = elementId;
    x = atX;
    y = atY;
    width = initialWidth = w;
    height = h;
    CreateBuffer();
    RegisterReference(shown);
    BuildFromInterfaceDef(this, definition, shown, BuildFlag::kNoAttach | BuildFlag::kKeepX | BuildFlag::kKeepY);
}

bool CPaperdollElement::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    // Left counts up and right counts down, in the angle, the degrees and the steps alike. Only a
    // submitted message turns the figure, and it stops here.
    if (IsPress(sender, message, PaperdollId::kTurnLeft) || IsPress(sender, message, PaperdollId::kTurnRight)) {
        const int way = sender->id == PaperdollId::kTurnLeft ? 1 : -1;
        rotation += static_cast<float>(way) * kTurnStep;
        turnedDegrees += way * kTurnDegrees;
        turnSteps += way;
        return true;
    }
    if (IsPress(sender, message, PaperdollId::kResetTurn)) {
        rotation = 0.0F;
        return true;
    }
    if (sender != nullptr && sender->id == PaperdollId::kLockAnimation) {
        // The control at its minimum means locked, which matches the 0 that OnChildAdded gives it.
        // The choice is stored in the settings for figures made later, and the message still goes
        // on to the base class.
        locked = sender->GetValue() == sender->GetMin();
        Render3DSettings::Get().lockPaperdollAnim = locked;
    }
    return CElement::Notify(sender, message, from);
}

void CPaperdollElement::OnChildAdded(CElement* child)
{
    // Nothing that is added is reported further up.
    if (child->id == PaperdollId::kLockAnimation)
        child->SetAll(0, locked ? 0 : 1, 1);
}

void CPaperdollElement::OnMouseLeave()
{
    if (ItemProps::Find() != nullptr)
        EndItemPropsHover();
}

// Events other than these three are refused.
bool CPaperdollElement::AcceptsEvent(ElementEvent event) const
{
    return event == ElementEvent::kReferenceToo || event == ElementEvent::kLeftDoubleClick ||
           event == ElementEvent::kLeftDrag;
}

CInterfacePaperdollGump::CInterfacePaperdollGump(Serial shown) : CInterfaceGump(shown), mobile(shown)
{
    description = "Interface Gump : Paperdoll";
    // The world and the player are tested before GetPlayer is called, so without either the window
    // counts as another mobile's.
    const bool own =
        WorldObjects::Find() != nullptr && WorldObjects::Get().player != nullptr && GetPlayer().GetSerial() == shown;
    id = own ? PaperdollId::kOwn : PaperdollId::kOther;
    BuildFromInterfaceDef(this, own ? u"bigpaperdoll" : u"smallpaperdoll", shown, 0);
    // The hook may be unset, in which case the window does not follow the mobile's status.
    if (const auto& subscribe = Interface().registry.subscribeStatus)
        subscribe(shown, this);
}

void CInterfacePaperdollGump::ReloadLayout(std::u16string_view layout)
{
    // The request bit is joined to the serial: 0x1234 is sent as 0x80001234.
    SendPacket(BuildDoubleClickPacket(mobile | kPaperdollRequest));
    if (const auto& subscribe = Interface().registry.subscribeStatus)
        subscribe(mobile, this);
    CElement::ClearBuffer();
    for (CElement* child : Children())
        CloseElement(child);
    BuildFromInterfaceDef(this, layout, mobile, BuildFlag::kKeepX | BuildFlag::kKeepY);
}

void CInterfacePaperdollGump::OnLeftClick(int /*px*/, int /*py*/)
{
    // The mobile answers a target cursor, or is named above the window.
    if (CMobile* shown = FindMobile(mobile))
        OnWorldObjectClick(shown);
}

void CInterfacePaperdollGump::OnClosing()
{
    CInterfaceGump::OnClosing();
    // The status subscriptions send the close when this was the last to follow the mobile.
    if (const auto& unsubscribe = Interface().registry.unsubscribeStatus)
        unsubscribe(this);
}

// Only the player's own paperdoll is recorded; any other, or one without a world or player, gives
// no record.
std::optional<DesktopRecord> CInterfacePaperdollGump::SaveToDesktop() const
{
    if (mobile == 0 || WorldObjects::Find() == nullptr || !WorldObjects::Get().player ||
        mobile != GetPlayer().GetSerial())
        return std::nullopt;
    DesktopRecord record = DescribePlace3D(DesktopKind::Paperdoll, *this);
    record.serial = mobile;
    return record;
}

CInterfacePaperdollGump* FindPaperdollGump(Serial shown)
{
    // A window already marked closed can still be in the list, so it is passed over, and a new one
    // can be opened for the same mobile.
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        if (auto* gump = dynamic_cast<CInterfacePaperdollGump*>(e);
            gump != nullptr && !e->IsClosed() && gump->mobile == shown)
            return gump;
    return nullptr;
}

void PaperdollKeyword(BuildContext& context, DefScanner& arguments)
{
    // The arguments are read into variables first, in the order id, x, y, width, height,
    // definition. The scanner moves on with each read, and C++ does not fix the order in which a
    // call's arguments are evaluated.
    const int elementId = arguments.Int();
    const CUnicodeString xs = arguments.Token(), ys = arguments.Token(), ws = arguments.Token(), hs = arguments.Token();
    const CUnicodeString definition = arguments.Token();
    auto* figure = new CPaperdollElement(elementId, context.serial, context.Expr(xs), context.Expr(ys),
                                         context.Expr(ws), context.Expr(hs), definition);
    context.Attach(figure);
}
