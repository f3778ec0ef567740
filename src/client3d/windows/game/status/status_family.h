// Status bars, the target's health bars and the elements that stand for one object: the family's registration with the
// shell.
#pragma once

#include "client3d/windows/window_family.h"

void RegisterStatusFamily(WindowFamilyRegistration& family);
