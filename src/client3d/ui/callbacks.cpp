#include "client3d/ui/callbacks.h"

#include "client3d/ui/interface_manager.h"
#include "net/packet_buffer.h"
#include "net/requests/typed_command.h"
#include "net/requests/world_requests.h"
#include "world/objects/layer.h"
#include "world/objects/player_mobile.h"
#include "world/objects/world_objects.h"
#include "world/party/party.h"
#include "world/war_mode.h"

namespace {

constexpr std::size_t kMaxValueMessage = 52;

/// Routes the element's value message to the parent, or, when nobody takes it, notifies with a value of `kind`.
void PostToParentWithKind(CElement* element, int kind)
{
    CElement* parent = element ? element->Parent() : nullptr;
    if (parent == nullptr)
        return;
    WeakHandle<CElement> self = element;
    std::string message = element->FormatValueMessage();
    if (message.size() > kMaxValueMessage)
        message.resize(kMaxValueMessage);
    if (!message.empty() && parent->RouteMessage(element, message, nullptr))
        return;
    // The message may have closed the element or its window.
    if (!self || element->Parent() == nullptr)
        return;
    CElementValue value = element->CreateValue().value_or(CElementValue::Range(0, 0, 0));
    value.kind = kind;
    element->Parent()->Notify(element, value, nullptr);
}

void RadioGroup(CElement* element, int kind)
{
    if (element == nullptr)
        return;
    if (!element->name.empty())
        element->id = UniStrToInt(element->name);
    CElement* parent = element->Parent();
    if (parent == nullptr)
        return;
    CElementValue value = element->CreateValue().value_or(CElementValue::Range(0, 0, 0));
    value.kind = kind;
    for (CElement* sibling : parent->Children())
        if (sibling != element && !sibling->IsClosed() && sibling->Parent() == parent && sibling->id == element->id)
            sibling->Notify(element, value, parent);
}

} // namespace

void PostValueToParent(CElement* element)
{
    PostToParentWithKind(element, CElementValue::kChanged);
}

void PostSubmitToParent(CElement* element)
{
    PostToParentWithKind(element, CElementValue::kSubmitted);
}

void PostTabToParent(CElement* element)
{
    PostToParentWithKind(element, CElementValue::kTab);
}

void CloseRootGump(CElement* element)
{
    if (element == nullptr)
        return;
    CElement* root = element->GetRoot();
    const GumpProperties* props = root->GetGumpProperties();
    if (props != nullptr && (props->flags & (GumpProperties::kNoClose | GumpProperties::kKeepOpen)) != 0)
        return;
    CloseElement(root);
}

void ToggleElementsWithId(CElement* element)
{
    CElement* parent = element ? element->Parent() : nullptr;
    if (parent == nullptr)
        return;
    const int wanted = UniStrToInt(element->name);
    for (CElement* child : parent->Children()) {
        if (child->id != wanted)
            continue;
        if (child->visible) {
            CElement* focus = Interface().keyboardFocus;
            if (focus != nullptr && focus->IsSelfOrAncestor(child) && focus != Interface().defaultKeyboardFocus)
                ReleaseKeyboardFocus(focus);
            child->Hide();
        } else {
            child->Show();
        }
    }
}

void NextAltLayoutOfRoot(CElement* element)
{
    if (element == nullptr)
        return;
    CElement* root = element->GetRoot();
    GumpProperties* props = root->GetGumpProperties();
    if (props == nullptr || props->altLayouts.empty())
        return;
    const int next = (props->currentAltLayout + 1) % static_cast<int>(props->altLayouts.size());
    if (next == props->currentAltLayout)
        return;
    props->currentAltLayout = next;
    const CUnicodeString layout = props->altLayouts[static_cast<std::size_t>(next)];
    // The rebuild closes the children, the pressed button among them; it is freed after this event.
    root->ClearBuffer();
    for (CElement* child : root->Children())
        CloseElement(child);
    BuildFromInterfaceDef(root, layout, GetElementSerial(root), BuildFlag::kKeepX | BuildFlag::kKeepY);
}

void RadioGroupSelect(CElement* element)
{
    RadioGroup(element, CElementValue::kRadioSelect);
}

void RadioGroupSelectOther(CElement* element)
{
    RadioGroup(element, CElementValue::kRadioSelectOther);
}

namespace {

constexpr Serial kPaperdollRequestBit = 0x80000000;
/// The typed commands that buttons 10088 and 10092 send for the player.
constexpr std::uint16_t kCommandOf10088 = 40;
constexpr std::uint16_t kCommandOf10092 = 50;

void ToggleWarModeByToggle(CElement* element)
{
    if (element->IsButton())
        ToggleWarMode(element->GetValue() != 0);
}

void OpenBackpack(CElement* /*element*/)
{
    if (const CItem* pack = GetPlayer().GetEquipment(kLayerBackpack))
        SendPacket(BuildDoubleClickPacket(pack->GetSerial()));
}

void AddPartyMember(CElement* /*element*/)
{
    if (!Interface().pointer.targeting)
        SendPartyAddMember(0);
}

void SetPartyCanLoot(CElement* element)
{
    PartyMemberTable::Get().canLootMe = element->GetValue() > 0;
    if (IsInParty())
        SendPartyLootSetting();
}

void RequestOwnPaperdoll(CElement* /*element*/)
{
    SendPacket(BuildDoubleClickPacket(GetPlayer().GetSerial() | kPaperdollRequestBit));
}

template <std::uint16_t command>
void SendPlayerCommand(CElement* /*element*/)
{
    SendPacket(BuildTypedCommandPacket(GetPlayer().GetSerial(), command));
}

void OpenWebPageByName(CElement* element)
{
    Host().OpenWebPage(UniStrToAscii(element->name));
}

void QuitAtOnce(CElement* /*element*/)
{
    Host().Quit();
}

} // namespace

void RegisterToolkitCallbacks(InterfaceRegistry& registry)
{
    registry.AddCallback(10010, CallbackKind::kButton, OpenBackpack);
    registry.AddCallback(10026, CallbackKind::kButton, QuitAtOnce);
    registry.AddCallback(10036, CallbackKind::kButton, AddPartyMember);
    registry.AddCallback(40002, CallbackKind::kButton, ToggleWarModeByToggle);
    registry.AddCallback(40003, CallbackKind::kButton, SetPartyCanLoot);
    registry.AddCallback(10068, CallbackKind::kButton, OpenWebPageByName);
    registry.AddCallback(10072, CallbackKind::kButton, RequestOwnPaperdoll);
    registry.AddCallback(10086, CallbackKind::kButton, OpenWebPageByName);
    registry.AddCallback(10088, CallbackKind::kButton, SendPlayerCommand<kCommandOf10088>);
    registry.AddCallback(10092, CallbackKind::kButton, SendPlayerCommand<kCommandOf10092>);
    registry.AddCallback(10040, CallbackKind::kButton, CloseRootGump);
    registry.AddCallback(ElementId::kDetachedOne, CallbackKind::kButton, ToggleElementsWithId);
    registry.AddCallback(120009, CallbackKind::kValue, RadioGroupSelect);
    registry.AddCallback(120010, CallbackKind::kValue, RadioGroupSelectOther);
    registry.AddCallback(10078, CallbackKind::kButton, NextAltLayoutOfRoot);
}
