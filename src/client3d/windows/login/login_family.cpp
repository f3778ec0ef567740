/*
 * Registers the message box callbacks and the login gumps, and hands the shell's quit answer to
 * the login windows the family owns.
 */
#include "client3d/windows/login/login_family.h"

#include "client3d/windows/login/account_login.h"
#include "client3d/windows/login/message_boxes.h"

void RegisterLoginFamily(WindowFamilyRegistration& family)
{
    RegisterMessageBoxCallbacks(family.registry);
    RegisterLoginGumps(family.registry);
    family.Owns<KretdLoginWindows>(
        [](KretdLoginWindows& login, const KretdShellAnswers& shell) { login.quit = shell.quit; });
}
