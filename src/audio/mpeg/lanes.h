// Vectors of 16 bytes, which the compiler turns into the processor's own where it has them.
#pragma once

#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

constexpr int kLanes = 4;
using FloatLanes [[gnu::vector_size(16)]] = float;
using SumLanes [[gnu::vector_size(16)]] = std::uint32_t; ///< Signed values, in a type that may wrap.
using PairLanes [[gnu::vector_size(16)]] = std::int16_t; ///< Two numbers to a lane.

template <class Lanes, class T>
Lanes LoadLanes(const T* from)
{
    Lanes lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

template <class Lanes, class T>
void StoreLanes(T* to, Lanes lanes)
{
    std::memcpy(to, &lanes, sizeof lanes);
}

/// In each lane, the sum of its two products.
inline SumLanes MultiplyPairs(PairLanes a, PairLanes b)
{
#ifdef __SSE2__
    return reinterpret_cast<SumLanes>(_mm_madd_epi16(reinterpret_cast<__m128i>(a), reinterpret_cast<__m128i>(b)));
#else
    SumLanes sums{};
    for (int i = 0; i < 2 * kLanes; ++i)
        sums[i / 2] += static_cast<std::uint32_t>(a[i] * b[i]);
    return sums;
#endif
}
