// Status windows, the buff bar and the skills: the family's registration with the shell.
#pragma once

#include "client2d/windows/window_family.h"

void RegisterStatusFamily(WindowFamilyRegistration& family);
