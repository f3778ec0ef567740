// The help windows, the context help, the popup help and the credits: the family's registration with the shell.
#pragma once

#include "client3d/windows/window_family.h"

void RegisterHelpFamily(WindowFamilyRegistration& family);
