// The server's half of the stream compression.
#pragma once

#include "base/byte_reader.h"

/// The packet's bytes and the end symbol, filled up with zero bits to a whole byte.
Bytes HuffmanEncode(ByteSpan packet);
