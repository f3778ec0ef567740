// Books, boards, course maps and notices: the family's registration with the shell.
#pragma once

#include "client3d/windows/window_family.h"

void RegisterDocumentFamily(WindowFamilyRegistration& family);
