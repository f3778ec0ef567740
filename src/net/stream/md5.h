// The MD5 digest of RFC 1321. The protocol derives its receive pad with it; it protects nothing.
#pragma once

#include <array>

#include "base/byte_reader.h"

using Md5Digest = std::array<std::uint8_t, 16>;

Md5Digest ComputeMd5(ByteSpan message);
