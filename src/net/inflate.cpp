/*
 * Unpacks a zlib block into a buffer of the largest allowed size, then trims it to the bytes
 * produced.
 */
#include "net/inflate.h"

#include <zlib.h>

std::optional<Bytes> Inflate(ByteSpan packed, std::size_t maxSize)
{
    Bytes bytes(maxSize);
    uLongf size = maxSize;
    if (uncompress(bytes.data(), &size, packed.data(), packed.size()) != Z_OK)
        return std::nullopt;
    bytes.resize(std::min<std::size_t>(size, maxSize));
    return bytes;
}
