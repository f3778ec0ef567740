/*
 * Packs the code of each byte, then the end symbol, highest bit first.
 */
#include "test_server/wire/huffman_encoder.h"

#include "net/stream/huffman_codes.h"

Bytes HuffmanEncode(ByteSpan packet)
{
    Bytes encoded;
    std::size_t bitCount = 0;
    const auto put = [&](int symbol) {
        for (const char bit : kHuffmanCodes[symbol]) {
            if (bitCount % 8 == 0)
                encoded.push_back(0);
            // With bitCount 10, the bit lands at shift 5 of the second byte.
            encoded.back() |= static_cast<std::uint8_t>((bit - '0') << (7 - bitCount++ % 8));
        }
    };
    for (const std::uint8_t byte : packet)
        put(byte);
    put(kHuffmanEndSymbol);
    return encoded;
}
