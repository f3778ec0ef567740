// The desktop file's side of the windows, the macros and the help: the family's registration with the shell.
#pragma once

#include "client2d/windows/window_family.h"

void RegisterDesktopFamily(WindowFamilyRegistration& family);
