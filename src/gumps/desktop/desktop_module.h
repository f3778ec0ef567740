// Owns the windows' side of the desktop file, the macros and the help, and makes the options window known.
#pragma once

#include "gumps/desktop/desktop_gumps.h"
#include "gumps/desktop/macro_windows.h"
#include "gumps/help/help_windows.h"

/// Needs a `GumpModule`.
struct DesktopModule {
    DesktopModule();

    DesktopGumps desktop;
    MacroWindows macros;
    HelpWindows help;
};
