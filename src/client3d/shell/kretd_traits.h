// The named ways in which `kretd` differs from `client` inside the shared core.
#pragma once

#include "seam/program_traits.h"

/// Gives the traits `kretd`'s values; the entry calls it before the core is made.
void UseKretdTraits(ProgramTraits& traits);
