/*
 * Ties the radar button, the paperdoll keyword, the object handles and the opener for saved radars
 * to the interface registry, and makes the object windows part of a window family. The two hooks
 * that reach into the world are filled in only where nothing has set them before.
 */
#include "client3d/windows/game/items/item_family.h"

#include "client3d/ui/interface_manager.h"
#include "client3d/windows/game/hud/object_handles.h"
#include "client3d/windows/game/hud/radar_gump.h"
#include "client3d/windows/game/items/container_gump.h"
#include "client3d/windows/game/items/object_windows.h"
#include "client3d/windows/game/paperdoll/paperdoll_gump.h"
#include "world/object_actions.h"
#include "world/objects/world_objects.h"

namespace {

constexpr int kRadarButton = 10064;

/// Brings the radar forward in its other size, or opens it.
void ToggleRadar(CElement* /*button*/)
{
    if (CInterfaceRadarGump* radar = FindRadarGump()) {
        radar->BringToFront();
        radar->ToggleSize();
    } else {
        OpenOnDesktop<CInterfaceRadarGump>();
    }
}

/// A radar record's byte is 1 for the small layout; every radar open before gives way to the one it brings.
void ReopenRadar(const DesktopRecord& record)
{
    // The loop ends only because a closed radar is no longer found.
    while (CInterfaceRadarGump* open = FindRadarGump())
        CloseElement(open);
    auto* radar = OpenOnDesktop<CInterfaceRadarGump>();
    if (!record.large)
        radar->ToggleSize();
    // The place is applied after the toggle, to the window in its final size.
    ApplyPlace3D(*radar, record);
}

} // namespace

void RegisterItemGumps(InterfaceRegistry& registry)
{
    registry.AddCallback(kRadarButton, CallbackKind::kButton, ToggleRadar);
    registry.AddKeyword(u"paperdoll", PaperdollKeyword);
    registry.showObjectHandles = ShowObjectHandles;
    AddDesktopOpener(DesktopKind::Radar, ReopenRadar);
    if (!registry.objectExists)
        registry.objectExists = [](Serial serial) { return FindObjectBySerial(serial) != nullptr; };
    // The item is looked up when the hook is called, so a serial whose object has gone by then
    // picks up nothing.
    if (!registry.beginPickUp) {
        registry.beginPickUp = [](Serial serial, int amount) {
            if (CItem* item = FindObjectBySerial(serial))
                BeginPickUp(*item, amount);
        };
    }
}

void RegisterItemFamily(WindowFamilyRegistration& family)
{
    RegisterContainerKeywords(family.registry);
    family.Owns<KretdObjectWindows>();
    family.OnceOwned(RegisterItemGumps);
}
