// The window families of client, as the shell knows them: the table of each family's registration function. Nothing
// beneath the shell knows the families.
#pragma once

#include "client2d/windows/window_family.h"

/// Every family's owners of the core's topics, in the order of the table. Make them after the `GumpModule`.
FamilyOwners MakeWindowFamilies(const ClientShellAnswers& shell);
