// The login screens and the character creation: the family's registration with the shell.
#pragma once

#include "client2d/windows/window_family.h"

void RegisterLoginFamily(WindowFamilyRegistration& family);
