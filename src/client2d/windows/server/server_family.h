// The windows that the server describes: the family's registration with the shell.
#pragma once

#include "client2d/windows/window_family.h"

void RegisterServerFamily(WindowFamilyRegistration& family);
