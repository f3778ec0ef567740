// The game view's window, and the answers to the player's clicks and drags in the world: the family's registration with
// the shell.
#pragma once

#include "client3d/windows/window_family.h"

void RegisterViewFamily(WindowFamilyRegistration& family);
