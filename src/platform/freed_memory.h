// Memory that the program has freed but the allocator still holds. The allocator keeps freed blocks for the next
// allocation and gives the system back only what lies at the very end of its heap, so a heap in which a few blocks
// stay live after many were freed (pictures that went out of sight) holds on to all of it.
#pragma once

#include <cstddef>

/// Gives the system back every whole page of freed memory that the allocator holds. It costs a walk over the
/// allocator's free blocks: call it after a lot was freed, not for every block.
void ReturnFreedMemory();

/// The bytes of the process that are in memory now (its resident set), 0 where the system does not say.
std::size_t ResidentBytes();
