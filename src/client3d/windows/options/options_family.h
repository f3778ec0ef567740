// The options window, its combo boxes and the buttons drawn by definitions: the family's registration with the shell.
#pragma once

#include "client3d/windows/window_family.h"

void RegisterOptionsFamily(WindowFamilyRegistration& family);
