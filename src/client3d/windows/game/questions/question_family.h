// The server's questions and pickers: the family's registration with the shell.
#pragma once

#include "client3d/windows/window_family.h"

void RegisterQuestionFamily(WindowFamilyRegistration& family);
