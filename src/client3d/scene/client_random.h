// The 3D program's random numbers: its own generator, and a table drawn once that gives art a variation by place
// which stays the same for the whole run. Not fit for secrets. Main thread only.
#pragma once

#include <cstdint>

/// Seeds the program's generator and the particle library's, once at start-up.
void SeedClientRandom(std::uint32_t seed);

/// From 0 to 2^31 - 2.
std::int32_t RandomNext();
/// `RandomNext` mod n; 0, without drawing, when n is 0.
std::int32_t RandomBelow(std::int32_t n);
/// The pre-drawn entry (index mod 256) mod n, so never above 31; 0 when n is 0.
std::int32_t RandomTableBelow(std::uint32_t index, std::int32_t n);
