/*
 * Steps a multiplicative generator modulo 2^31 - 1 and makes floats from its output.
 */
#include "particles/ps_random.h"

#include <bit>

namespace {

// The state is kept masked, so that a state of 0 does not stick.
constexpr std::uint32_t kMask = 614731108;
constexpr std::int64_t kModulus = 2147483647;
constexpr std::int64_t kMultiplier = 16807;
constexpr std::int64_t kQuotient = kModulus / kMultiplier;  // 127773
constexpr std::int64_t kRemainder = kModulus % kMultiplier; // 2836

} // namespace

std::int32_t PsRandom::Next()
{
    const std::int64_t s = state_ ^ kMask;
    const std::int64_t k = s / kQuotient;
    // Gives 16807 * s modulo 2^31 - 1 without forming the full product. Both terms stay below the
    // modulus, so one addition repairs a negative result.
    std::int64_t next = kMultiplier * (s - k * kQuotient) - kRemainder * k;
    if (next < 0)
        next += kModulus;
    state_ = static_cast<std::uint32_t>(next) ^ kMask;
    return static_cast<std::int32_t>(next);
}

float PsRandom::NextUnit()
{
    const auto bits = static_cast<std::uint32_t>(Next()) >> 8;
    // The exponent bits of 1.0 make a float in [1, 2).
    return std::bit_cast<float>(0x3F800000U | (bits & 0x7FFFFFU)) - 1.0F;
}

PsRandom& PsLibraryRandom()
{
    static PsRandom generator;
    return generator;
}
