// The book of weapon abilities: the family's registration with the shell.
#pragma once

#include "client3d/windows/window_family.h"

void RegisterCombatFamily(WindowFamilyRegistration& family);
