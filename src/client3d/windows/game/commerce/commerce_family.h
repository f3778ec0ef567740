// Vendors' shops and the secure trade: the family's registration with the shell.
#pragma once

#include "client3d/windows/window_family.h"

void RegisterCommerceFamily(WindowFamilyRegistration& family);
