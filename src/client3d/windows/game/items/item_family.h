// The family of the windows of world objects: containers, counters and the held item, with their keywords and
// callbacks.
#pragma once

#include "client3d/windows/window_family.h"

/// The gump classes, keywords and callbacks of this family, into the registry.
void RegisterItemGumps(InterfaceRegistry& registry);

void RegisterItemFamily(WindowFamilyRegistration& family);
