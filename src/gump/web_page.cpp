/*
 * Hands an address to the browser and leaves full screen only if it opened; a missing browser
 * brings up a notice, while another failure merely returns false.
 */
#include "gump/web_page.h"

#include "gump/dialogs/waiting_gump.h"
#include "gump/main_window.h"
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
