// Sends the player to a web page.
#pragma once

#include <string_view>

/// Leaves full screen and opens the browser. False for an address that is not http or https, and, with a message to
/// the player, when there is no browser.
bool OpenWebPage(std::string_view address);
