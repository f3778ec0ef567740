// The login screens, the character creation and the message boxes: the family's registration with the shell.
#pragma once

#include "client3d/windows/window_family.h"

void RegisterLoginFamily(WindowFamilyRegistration& family);
