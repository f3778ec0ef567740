#include "net/stream/huffman.h"

#include <algorithm>
#include <cstring>

#include "net/stream/huffman_codes.h"

namespace {

struct HuffmanCodeEntry {
    std::uint8_t length = 0;
    std::uint8_t byte = 0;
    bool endsPacket = false;
};

/// Indexed by the next 11 bits of the stream: every index that starts with a symbol's code holds that symbol.
constexpr auto kDecodeTable = [] {
    std::array<HuffmanCodeEntry, 1 << kMaxHuffmanCodeLength> table{};
    for (int symbol = 0; symbol <= kHuffmanEndSymbol; ++symbol) {
        const std::string_view code = kHuffmanCodes[symbol];
        std::size_t value = 0;
        for (const char bit : code)
            value = value * 2 + (bit - '0');
        const std::size_t count = table.size() >> code.size();
        std::fill_n(table.begin() + value * count, count,
                    HuffmanCodeEntry{static_cast<std::uint8_t>(code.size()), static_cast<std::uint8_t>(symbol),
                                     symbol == kHuffmanEndSymbol});
    }
    return table;
}();

/// A window holds at least 57 bits, which is always enough for this many codes.
constexpr int kCodesPerWindow = 5;

/// The bits from `bit` on, the first one highest, with zeros beyond the end of the input.
std::uint64_t LoadWindow(ByteSpan input, std::size_t bit)
{
    static_assert(std::endian::native == std::endian::little);
    const ByteSpan rest = input.subspan(bit / 8);
    std::uint64_t word = 0;
    if (rest.size() >= sizeof word)
        std::memcpy(&word, rest.data(), sizeof word);
    else
        std::ranges::copy(rest, reinterpret_cast<std::uint8_t*>(&word));
    return __builtin_bswap64(word) << bit % 8;
}

} // namespace

HuffmanResult HuffmanDecode(ByteSpan input, std::span<std::uint8_t> output, HuffmanPosition& position)
{
    auto [bit, length] = position;
    for (;;) {
        std::uint64_t window = LoadWindow(input, bit);
        for (int i = 0; i < kCodesPerWindow; ++i) {
            const HuffmanCodeEntry code = kDecodeTable[window >> (64 - kMaxHuffmanCodeLength)];
            if (bit + code.length > input.size() * 8) {
                position = {bit, length};
                return HuffmanResult::NeedsInput;
            }
            if (code.endsPacket) {
                position = {(bit + code.length + 7) / 8 * 8, length};
                return HuffmanResult::Packet;
            }
            if (length == output.size()) {
                position = {bit, length};
                return HuffmanResult::OutputFull;
            }
            output[length++] = code.byte;
            bit += code.length;
            window <<= code.length;
        }
    }
}
