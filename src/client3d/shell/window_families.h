// The window families of kretd, as the shell knows them: the table of each family's registration function. Nothing
// beneath the shell knows the families.
#pragma once

#include "client3d/windows/window_family.h"

/// The base window's maker, then every family in the order of the table. The owners that they name are not made yet.
void RegisterWindowFamilies(WindowFamilyRegistration& families);
/// The same, without the owners of the core's topics: what a test of the interface's definitions needs.
void RegisterWindowFamilies(InterfaceRegistry& registry);
