/*
 * Fills the interface registry's object hooks with lookups in the world when the item family is
 * constructed. A hook that is already set stays, so registering twice changes nothing.
 */
#include "client3d/gumps/items/item_family.h"

#include "client3d/ui/interface_manager.h"
#include "world/object_actions.h"
#include "world/objects/world_objects.h"

void RegisterItemGumps(InterfaceRegistry& registry)
{
    if (!registry.objectExists)
        registry.objectExists = [](Serial serial) { return FindObjectBySerial(serial) != nullptr; };
    if (!registry.beginPickUp) {
        // The serial is looked up when called; an unknown one picks up nothing.
        registry.beginPickUp = [](Serial serial, int amount) {
            if (CItem* item = FindObjectBySerial(serial))
                BeginPickUp(*item, amount);
        };
    }
}

KretdItemFamily::KretdItemFamily()
{
    RegisterItemGumps(Interface().registry);
}
