// Unpacks the zlib blocks that some packets carry.
#pragma once

#include "base/byte_reader.h"

#include <optional>

/// Nothing when the block is broken or holds more than `maxSize` bytes.
std::optional<Bytes> Inflate(ByteSpan packed, std::size_t maxSize);
