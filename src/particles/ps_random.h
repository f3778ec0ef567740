// The particle library's random numbers, which the 3D program uses as well. Not fit for secrets.
#pragma once

#include <cstdint>

class PsRandom {
public:
    constexpr explicit PsRandom(std::uint32_t state = 0) : state_(state) {}

    /// From 0 to 2^31 - 2. It gives 0 only from a working value of 0 or a multiple of 2^31 - 1, and then stays there.
    std::int32_t Next();

    /// One `Next` in [0, 1), taking its 23 high bits as the fraction.
    float NextUnit();

    void Seed(std::uint32_t state) { state_ = state; }
    std::uint32_t State() const { return state_; }

private:
    std::uint32_t state_;
};

/// The library's own generator, used by the distributions and the writers. Main thread only.
PsRandom& PsLibraryRandom();
