/*
 * Hooks the player's closing of windows, then registers the desktop's and the macros' windows.
 */
#include "client3d/windows/desktop/desktop_family.h"

#include "client3d/windows/desktop/desktop_window.h"
#include "client3d/windows/desktop/macro_windows.h"

void RegisterDesktopFamily(WindowFamilyRegistration& family)
{
    RegisterDesktopWindows(family.registry);
    family.Owns<KretdDesktopWindows>([](KretdDesktopWindows& desktop, const KretdShellAnswers& shell) {
        // While one of these is empty, StoreGumpDesktopState3D or RestoreGumpDesktopState3D
        // respectively does nothing.
        desktop.storeState = shell.storeDesktopState;
        desktop.restoreState = shell.restoreDesktopState;
    });
    family.Owns<KretdMacroWindows>();
}
