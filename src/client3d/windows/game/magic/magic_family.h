// The spellbooks and the icons: the family's registration with the shell.
#pragma once

#include "client3d/windows/window_family.h"

void RegisterMagicFamily(WindowFamilyRegistration& family);
