/*
 * Passes the address to the system's browser and leaves full screen only once that has succeeded,
 * so a failed attempt does not end it.
 */
#include "client2d/ui/web_page.h"

#include "client2d/ui/dialogs/waiting_gump.h"
#include "client2d/ui/main_window.h"
#include "platform/process.h"

bool OpenWebPage(std::string_view address)
{
    const OpenUrlResult result = OpenUrlInBrowser(address);
    if (result == OpenUrlResult::Opened)
        ExitFullScreen();
    else if (result == OpenUrlResult::NoBrowser)
        OpenWaitingGump("Web browser not found!");
    return result == OpenUrlResult::Opened;
}
