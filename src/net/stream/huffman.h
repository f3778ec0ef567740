// Undoes the compression of a game server's stream.
#pragma once

#include "base/byte_reader.h"

/// Where decoding stands, kept from one call to the next.
struct HuffmanPosition {
    std::size_t inputBit = 0;
    std::size_t outputLength = 0;
};

enum class HuffmanResult {
    Packet,     ///< The output holds a whole packet, and the input position is at the start of the next byte.
    NeedsInput, ///< A code that is cut off will be read again from its first bit.
    OutputFull,
};

HuffmanResult HuffmanDecode(ByteSpan input, std::span<std::uint8_t> output, HuffmanPosition& position);
