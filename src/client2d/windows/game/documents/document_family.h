// Books, boards, courses and notices: the family's registration with the shell.
#pragma once

#include "client2d/windows/window_family.h"

void RegisterDocumentFamily(WindowFamilyRegistration& family);
