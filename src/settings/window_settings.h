// The windows of the desktop.
// A part of `Settings` (settings.h): include this alone where no other part is needed.
#pragma once

#include <string>

/// The initial values are the defaults. Colours are 5-5-5 unless they are marked as hues.
struct WindowSettings {
    /// The one program-wide copy, which `Settings` holds.
    static WindowSettings& Get();

    bool offsetGumps = true;
    bool autoArrangeMinimized = true;
    bool newbieDesktop = false;
    bool disableMenubar = false;
    bool currentStatusGump = true;
    bool showTips = true;
    int lastTip = -1;
    int currentVer = -1;
    std::string itemPropsMode = "Follow Mouse"; ///< The mode in use is `itemPropsDisplay`.
    bool itemPropsIcon = true;
    int buffIconsGumpOrientation = 2;
    int buffIconsGumpMinMinorAxisSize = 2;
    int showBuffIconsGumpAtStartup = 1;
    int profileColor1 = 0x0860;
    int profileColor2 = 0x0860;
};
