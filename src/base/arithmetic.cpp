/*
 * Counts bits, rounds up to powers of two, by table below 256 and by logarithm from there, and
 * wraps angles.
 */
#include "base/arithmetic.h"

#include <array>
#include <bit>
#include <cmath>

namespace {

constexpr float kTwoPi = 6.2831855F;

constexpr std::array<std::uint32_t, 256> kPowersOfTwo = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i)
        table[i] = i <= 1 ? 1 : std::bit_ceil(i);
    return table;
}();

} // namespace

std::uint32_t CountBits(std::uint32_t value)
{
    return static_cast<std::uint32_t>(std::popcount(value));
}

std::uint32_t NextPowerOfTwo(std::uint32_t n)
{
    if (n < kPowersOfTwo.size())
        return kPowersOfTwo[n];
    return static_cast<std::uint32_t>(std::exp2(std::ceil(std::log2(static_cast<double>(n)))));
}

float WrapAngle(float radians)
{
    // Truncation goes towards zero, so a negative angle stays negative here and needs one more
    // turn: -1 becomes about 5.283.
    float wrapped = radians - std::trunc(radians / kTwoPi) * kTwoPi;
    if (wrapped < 0)
        wrapped += kTwoPi;
    return wrapped;
}
