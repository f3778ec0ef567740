/*
 * Hands `LoginWindows` to the registration for the login family to own.
 */
#include "client2d/windows/login/login_family.h"

#include "client2d/windows/login/login_windows.h"

void RegisterLoginFamily(WindowFamilyRegistration& family)
{
    family.Owns<LoginWindows>();
}
