/*
 * Registers the desktop module with the window family and gives its macros the shell's function
 * for pasting the clipboard.
 */
#include "client2d/windows/desktop/desktop_family.h"

#include "client2d/windows/desktop/desktop_module.h"

void RegisterDesktopFamily(WindowFamilyRegistration& family)
{
    family.Owns<DesktopModule>([](DesktopModule& desktop, const ClientShellAnswers& shell) {
        desktop.macros.pasteClipboard = shell.pasteClipboard;
    });
}
