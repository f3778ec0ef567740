// The mahjong board: the family's registration with the shell.
#pragma once

#include "client3d/windows/window_family.h"

void RegisterMahjongFamily(WindowFamilyRegistration& family);
