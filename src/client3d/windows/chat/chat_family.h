// The input line, the speech over the world, the gestures, the party and conference chat: the family's registration
// with the shell.
#pragma once

#include "client3d/windows/window_family.h"

void RegisterChatFamily(WindowFamilyRegistration& family);
