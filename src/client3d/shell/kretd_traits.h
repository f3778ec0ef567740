// The named ways in which `kretd` differs from `client` inside the shared core.
#pragma once

#include "net/packet_dispatcher.h"
#include "seam/program_traits.h"

/// Gives the traits `kretd`'s values; the entry calls it before the core is made.
void UseKretdTraits(ProgramTraits& traits);

/// The packets of the common table that `kretd` has no use for: it passes over them unread.
void RemoveUnusedHandlers(PacketDispatcher& dispatcher);
