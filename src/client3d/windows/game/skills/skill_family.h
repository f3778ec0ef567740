// The skill windows: the family's registration with the shell.
#pragma once

#include "client3d/windows/window_family.h"

void RegisterSkillFamily(WindowFamilyRegistration& family);
