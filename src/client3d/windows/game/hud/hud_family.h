// What floats over the world, the radar, and the interface's game buttons: the family's registration with the shell.
#pragma once

#include "client3d/windows/window_family.h"

void RegisterHudFamily(WindowFamilyRegistration& family);
