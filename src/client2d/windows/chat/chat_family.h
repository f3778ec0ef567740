// The journal, the speech, the party and conference chat: the family's registration with the shell.
#pragma once

#include "client2d/windows/window_family.h"

void RegisterChatFamily(WindowFamilyRegistration& family);
