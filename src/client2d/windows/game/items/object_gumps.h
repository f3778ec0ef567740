// From a world object to its windows.
#pragma once

#include "client2d/ui/gump_manager.h"

/// Which windows of a mobile will do. With none set: any other.
struct WantedGumps {
    bool paperdoll = false;
    bool shop = false;
    bool status = false;
};

/// Searches the windows and their children, front first. A status window of a mobile that is out of sight is found
/// whatever is wanted.
CGump* FindGumpForObject(Serial object, WantedGumps wanted = {});
/// The paperdoll or the container window in which the item is to be seen.
CGump* FindGumpShowingItem(Serial item);
