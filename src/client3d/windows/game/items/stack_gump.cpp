/*
 * Asks how many of a stack to take, and passes the number with the bound serial to the registry's
 * pick-up hook. World objects are reached only through registry hooks, each of which may be unset.
 */
#include "client3d/windows/game/items/stack_gump.h"

#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/text_elements.h"

CInterfaceStackGump::CInterfaceStackGump(std::u16string_view message, int minimumValue, int maximumValue, int initial)
    : CInterfaceNumberEntryBox(message, nullptr, CloseRootGump, 0, minimumValue, maximumValue, initial, u"stackgump")
{
    description = "Interface Gump: stack gump";
}

void CInterfaceStackGump::PickUp()
{
    // Serial, amount and existence are all read before the window closes, since nothing of it
    // should be needed afterwards.
    const Serial item = GetElementSerial(this);
    const int amount = GetValue();
    const InterfaceRegistry& registry = Interface().registry;
    const bool exists = registry.objectExists && registry.objectExists(item);
    CloseElement(this);
    // An amount of 0 just closes the window, as Cancel does.
    if (exists && amount != 0 && registry.beginPickUp)
        registry.beginPickUp(item, amount);
}

bool CInterfaceStackGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    // Submitting the number field counts as pressing OK.
    const bool fromEntry = sender != nullptr && sender->id == BoxId::kNumberEntry && sender->Is<CTextArea>() &&
                           message.kind == CElementValue::kSubmitted;
    if (IsPressed(sender, message, ElementId::kOk) || fromEntry) {
        PickUp();
        return true;
    }
    if (IsPressed(sender, message, ElementId::kCancel)) {
        CloseElement(this);
        return true;
    }
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the stack gump has its own buttons
    return CInterfaceMessageBox::Notify(sender, message, from);
}

void CInterfaceStackGump::Animate()
{
    const InterfaceRegistry& registry = Interface().registry;
    // Closes the picker once its stack is gone; without the hook it stays open.
    if (registry.objectExists && !registry.objectExists(GetElementSerial(this))) {
        CloseElement(this);
        return;
    }
    CInterfaceGump::Animate();
}
