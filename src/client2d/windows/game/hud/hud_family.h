// What floats over the world: the family's registration with the shell.
#pragma once

#include "client2d/windows/window_family.h"

void RegisterHudFamily(WindowFamilyRegistration& family);
