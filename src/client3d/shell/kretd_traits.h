// The named ways in which `kretd` differs from `client` inside the shared core.
#pragma once

#include "net/packet_dispatcher.h"
#include "seam/program_traits.h"

/// Gives the traits `kretd`'s values; the entry calls it before the core is made.
void UseKretdTraits(ProgramTraits& traits);

/// `kretd`'s departures from the common table: two packets more, and those that it has no use for, which it passes
/// over unread.
void UseKretdHandlers(PacketDispatcher& dispatcher);
