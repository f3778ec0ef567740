// Random numbers for the game's whims. They are not fit for secrets.
#pragma once

#include <cstdint>

/// The same seed gives the same numbers everywhere.
class RandomGenerator {
public:
    static constexpr int kMax = 0x7FFF;

    constexpr explicit RandomGenerator(std::uint32_t seed = 1) : state_(seed) {}

    /// From 0 to `kMax`.
    constexpr int Next()
    {
        state_ = state_ * 1103515245U + 12345U;
        return static_cast<int>(state_ >> 16) & kMax;
    }

private:
    std::uint32_t state_;
};

/// Restarts the shared generator, which belongs to the main thread.
void SeedRandom(std::uint32_t seed);

/// From 0 to `count` - 1, out of the shared generator; 0 when there is nothing to choose from.
int RandomInt(int count);
