// Owns the windows' side of the desktop file, the macros and the help, and makes the options window known.
#pragma once

#include "client2d/windows/desktop/desktop_gumps.h"
#include "client2d/windows/desktop/macro_windows.h"
#include "client2d/windows/help/help_windows.h"

struct GumpRegistry;

/// Attaches the rules by which the family's windows open from their art numbers.
void RegisterDesktopOpeners(GumpRegistry& registry);

/// Needs a `GumpModule`.
struct DesktopModule {
    DesktopModule();

    DesktopGumps desktop;
    MacroWindows macros;
    HelpWindows help;
};
