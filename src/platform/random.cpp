/*
 * Draws from one generator shared by the whole program, with no lock around it.
 */
#include "platform/random.h"

namespace {

RandomGenerator shared;

} // namespace

void SeedRandom(std::uint32_t seed)
{
    shared = RandomGenerator(seed);
}

int RandomInt(int count)
{
    return count > 0 ? shared.Next() % count : 0;
}
