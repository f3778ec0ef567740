// The ways in which the shared world behaves otherwise under the 3D view. `kretd`'s entry applies them to its traits.
#pragma once

#include "seam/program_traits.h"

void ApplyWorldTraits3D(ProgramTraits& traits);
