/*
 * Draws numbers from one shared generator and from a table of 256 entries that is filled at its
 * first use. The table has a generator and a fixed seed of its own, so SeedClientRandom does not
 * change it.
 */
#include "client3d/scene/client_random.h"

#include <array>

#include "particles/ps_random.h"

namespace {

constexpr std::uint32_t kTableSeed = 17690815;
constexpr std::size_t kTableSize = 256;
constexpr std::int32_t kTableRange = 32;

PsRandom& ClientGenerator()
{
    // Seed 1 holds until SeedClientRandom is called.
    static PsRandom generator(1);
    return generator;
}

const std::array<std::int32_t, kTableSize>& PreDrawnTable()
{
    static const std::array<std::int32_t, kTableSize> table = [] {
        PsRandom generator(kTableSeed);
        std::array<std::int32_t, kTableSize> entries{};
        for (std::int32_t& entry : entries)
            entry = generator.Next() % kTableRange;
        return entries;
    }();
    return table;
}

} // namespace

void SeedClientRandom(std::uint32_t seed)
{
    ClientGenerator().Seed(seed);
    PsLibraryRandom().Seed(seed);
}

std::int32_t RandomNext()
{
    return ClientGenerator().Next();
}

std::int32_t RandomBelow(std::int32_t n)
{
    return n == 0 ? 0 : RandomNext() % n;
}

std::int32_t RandomTableBelow(std::uint32_t index, std::int32_t n)
{
    // Index 300 reads entry 44; an entry of 31 with n = 10 gives 1.
    return n == 0 ? 0 : PreDrawnTable()[index % kTableSize] % n;
}
