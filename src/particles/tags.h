// Four-character tags: the first character in the most significant byte, as the files spell them.
#pragma once

#include <cstdint>

using PsTag = std::uint32_t;

constexpr PsTag PsTagOf(const char (&text)[5])
{
    return static_cast<PsTag>(static_cast<std::uint8_t>(text[0])) << 24 |
           static_cast<PsTag>(static_cast<std::uint8_t>(text[1])) << 16 |
           static_cast<PsTag>(static_cast<std::uint8_t>(text[2])) << 8 | static_cast<std::uint8_t>(text[3]);
}

/// The load context that the top caller gives and that every load hands on; the library never reads it.
using PsLoadContext = std::uint32_t;
