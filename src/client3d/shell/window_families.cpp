#include "client3d/shell/window_families.h"

#include "client3d/ui/interface_defs.h"
#include "client3d/windows/chat/bark_gumps.h"
#include "client3d/windows/chat/gesture_list.h"
#include "client3d/windows/chat/input_line.h"
#include "client3d/windows/desktop/desktop_window.h"
#include "client3d/windows/game/commerce/commerce_family.h"
#include "client3d/windows/game/hud/game_callbacks.h"
#include "client3d/windows/game/hud/radar_gump.h"
#include "client3d/windows/game/items/container_gump.h"
#include "client3d/windows/help/help_windows.h"
#include "client3d/windows/interface_gump.h"
#include "client3d/windows/login/account_login.h"
#include "client3d/windows/login/message_boxes.h"
#include "client3d/windows/options/combo_box.h"
#include "client3d/windows/options/layout_buttons.h"
#include "client3d/windows/options/options_gump.h"

namespace {

using FamilyRegistration = void (*)(InterfaceRegistry&);

// The families whose windows the interface may open from its definitions from the start, in the order in which they
// register. Those that hang on a topic of the core register when `KretdWindows` makes their owners.
constexpr FamilyRegistration kWindowFamilies[] = {
    RegisterGameCallbacks, RegisterRadarKeyword, RegisterContainerKeywords,   RegisterDesktopWindows,
    RegisterLayoutButtons, RegisterComboBox,     RegisterMessageBoxCallbacks, RegisterLoginGumps,
    RegisterInputLine,     RegisterBarkGumps,    RegisterHelpWindows,         RegisterCommerceGumps,
    RegisterGestureList,   RegisterOptionsGumps,
};

} // namespace

void RegisterWindowFamilies(InterfaceRegistry& registry)
{
    RegisterInterfaceGumps(registry);
    for (FamilyRegistration registerFamily : kWindowFamilies)
        registerFamily(registry);
}
