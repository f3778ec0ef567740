/*
 * Asks the server for an object's menu, shows the answer and sends back the player's choice. A
 * request stores the object and the mouse position in the shared `ContextMenu`, and the reply is
 * checked against that object before `HudUi` opens it. The choice and the placing read the same
 * record, so a request has to come before both.
 */
#include "world/context_menu.h"

#include "net/packet_buffer.h"
#include "pixels/surface.h"
#include "platform/input.h"
#include "seam/hud_ui.h"
#include "settings/play_settings.h"
#include "world/objects/property_lists_in_use.h"
#include "world/objects/world_objects.h"

void OfferContextMenu(Serial object)
{
    if (ArePropertyListsInUse() && Input::Get().shiftAtRelease == PlaySettings::Get().shiftForContext)
        RequestContextMenu(object);
}

void RequestContextMenu(Serial object)
{
    HudUi::Get().CloseContextMenu();
    ContextMenu& menu = ContextMenu::Get();
    menu.object = object;
    menu.askedAt = Input::Get().mouse;
    // Entries of the previous object must not stay under the new serial while the answer is
    // awaited.
    menu.entries.clear();
    SendPacket(BeginExtendedPacket(ExtendedCommand::ContextMenuRequest).U32(object));
}

void ReceiveContextMenu(Serial object, std::vector<ContextMenuEntry> entries)
{
    ContextMenu& menu = ContextMenu::Get();
    if (object != menu.object || FindObjectBySerial(object) == nullptr || entries.empty())
        return;
    menu.entries = std::move(entries);
    HudUi::Get().OpenContextMenuFromServer();
}

void ChooseContextMenuEntry(std::uint16_t tag)
{
    if (const Serial object = ContextMenu::Get().object; FindObjectBySerial(object) != nullptr)
        SendPacket(BeginExtendedPacket(ExtendedCommand::ContextMenuChoice).U32(object).U16(tag));
    HudUi::Get().CloseContextMenu();
}

Pixel GetContextMenuColour(const ContextMenuEntry& entry)
{
    constexpr Pixel kDisabled = Rgb555(18, 18, 18);
    return entry.disabled ? kDisabled : entry.colour.value_or(kWhite);
}

Point PlaceContextMenu(Size menu, Size screen)
{
    const auto place = [](int wanted, int length, int room) {
        constexpr int kEdgeGap = 10;
        // A menu 100 wide that is wanted at 750 on a screen of 800 goes to 800 - 100 - 10 = 690.
        // One too big for the screen starts at 0, so its beginning stays in view.
        return std::max(wanted + length >= room ? room - length - kEdgeGap : wanted, 0);
    };
    const Point at = ContextMenu::Get().askedAt;
    return {place(at.x, menu.width, screen.width), place(at.y, menu.height, screen.height)};
}
