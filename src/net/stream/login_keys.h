// The two formulas that a login server must share with us. docs/protocol.md states them.
#pragma once

#include <bit>
#include <cstdint>

#include "base/version.h"

struct LoginKeyWords {
    std::uint32_t a = 0;
    std::uint32_t b = 0;
};

constexpr LoginKeyWords DeriveLoginKeyWords(std::uint32_t major, std::uint32_t minor, std::uint32_t build,
                                            std::uint32_t revision)
{
    // Shifts bind tighter than XOR, so numbers up to 255 each land in their own byte: 7, 0, 15 and
    // 1 give 0x07000F01. A larger minor, build or revision is not cut off but runs into its
    // neighbour's bits.
    const std::uint32_t version = major << 24 ^ minor << 16 ^ build << 8 ^ revision;
    constexpr std::uint32_t kTagA = 0x4B455354; // "KEST"
    constexpr std::uint32_t kTagB = 0x52414C21; // "RAL!"
    return {version * kTagB ^ version >> 7 ^ kTagA, version * (kTagA + 1) ^ version << 11 ^ kTagB};
}

constexpr LoginKeyWords kLoginKeyWords =
    DeriveLoginKeyWords(GetVersionMajor(), GetVersionMinor(), GetVersionBuild(), GetVersionRevision());

struct LoginStreamState {
    std::uint32_t k0 = 0;
    std::uint32_t k1 = 0;
};

constexpr LoginStreamState MixLoginSeed(std::uint32_t seed)
{
    constexpr std::uint32_t kMask0 = 0x4156454E; // "AVEN"
    constexpr std::uint32_t kMask1 = 0x444F5221; // "DOR!"
    // A rotation loses no bit, so two different seeds can't give the same state. A seed of 1
    // becomes 0x2000 and 0x08000000 before the masks go on.
    return {std::rotl(seed, 13) ^ kMask0, std::rotr(seed, 5) ^ kMask1};
}
