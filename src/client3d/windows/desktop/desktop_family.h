// The desktop file's side of every window, and the macros' windows: the family's registration with the shell.
#pragma once

#include "client3d/windows/window_family.h"

void RegisterDesktopFamily(WindowFamilyRegistration& family);
