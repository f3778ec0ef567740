/*
 * Expands the code bits of one granule into quantized values: pairs for the low lines, then
 * quadruples of values no larger than one. Each step peeks at a window of bits, finds the symbol
 * through lookup tables, takes escapes and signs from the same window, and moves the position on
 * by the bits taken. The pairs must come first, since the quadruples start at the bit and the
 * value where they stopped. Whatever was read, the reservoir is left at the granule's end.
 */
#include "audio/mpeg/layer3_huffman.h"

#include <algorithm>

#include "audio/mpeg/huffman_codes.h"

namespace {

constexpr int kEscape = 15;
constexpr int kShortBlockRegion0 = 36;

/// Bits that have been peeked at. A pair with both escapes and signs takes at most 47.
struct BitWindow {
    // Two shifts keep a count of 0 defined, where a single shift by 64 would not be; the result is
    // then 0.
    int Look(int count) const { return static_cast<int>(bits >> 1 >> (63 - count)); }

    int Take(int count)
    {
        const int value = Look(count);
        bits <<= count;
        taken += count;
        return value;
    }

    /// Every value but zero is followed by its sign.
    std::int16_t Signed(int magnitude)
    {
        // A sign bit of 1 turns 5 into (5 ^ -1) + 1 = -6 + 1 = -5; a 0 leaves it alone.
        const int negative = Take(magnitude != 0);
        return static_cast<std::int16_t>((magnitude ^ -negative) + negative);
    }

    std::uint64_t bits;
    int taken = 0;
};

/// Finds a code by its first eight bits, and a longer one by four more at a time.
class HuffmanTable {
public:
    /// Without codes, everything is zero and takes no bits.
    HuffmanTable() = default;

    /// The symbol of entry x * `rowLength` + y is x * 16 + y.
    HuffmanTable(std::span<const std::uint32_t> codes, std::size_t rowLength)
    {
        for (std::size_t i = 0; i < codes.size(); ++i)
            Add(codes[i], static_cast<std::uint16_t>(i / rowLength * 16 + i % rowLength));
    }

    int Decode(BitWindow& window) const
    {
        Entry entry = entries_[window.Look(kFirstBits)];
        // Links lead only to levels added later, so this ends.
        while (entry.isLink) {
            window.Take(entry.length);
            entry = entries_[entry.value + window.Look(kFurtherBits)];
        }
        window.Take(entry.length);
        return entry.value;
    }

private:
    static constexpr int kFirstBits = 8;
    static constexpr int kFurtherBits = 4;

    struct Entry {
        std::uint16_t value = 0; ///< The symbol, or where the next level begins.
        std::uint8_t length = 0;
        bool isLink = false;
    };

    // A 1 stands above the first bit of each code to keep its leading zeros: 0b1001 is the
    // three-bit code 001. A code shorter than its level fills every entry that it begins, so 001
    // takes the 32 entries from 32 on in the first level.
    void Add(std::uint32_t code, std::uint16_t symbol)
    {
        auto length = static_cast<std::uint8_t>(std::bit_width(code) - 1);
        std::size_t level = 0;
        std::uint8_t width = kFirstBits;
        for (; length > width; width = kFurtherBits) {
            // A ten-bit code passes a link at its first eight bits, and its last two then fill
            // four of the sixteen entries one level down.
            length -= width;
            const std::size_t link = level + (code >> length) % (1U << width);
            if (!entries_[link].isLink) {
                // The new level begins at the old size, which must be read before the resize.
                // Links are indices because growing the vector may move its entries.
                entries_[link] = {static_cast<std::uint16_t>(entries_.size()), width, true};
                entries_.resize(entries_.size() + (1 << kFurtherBits));
            }
            level = entries_[link].value;
        }
        const int spare = width - length;
        std::fill_n(&entries_[level + (code % (1U << length) << spare)], 1 << spare, Entry{symbol, length});
    }

    // Bits that match no code meet an empty entry, which gives symbol 0 and takes nothing at that
    // level.
    std::vector<Entry> entries_ = std::vector<Entry>(1 << kFirstBits);
};

/// Tables 0 to 15, then the codes that 16 to 23 share, then those of 24 to 31.
const HuffmanTable kPairTables[] = {
    {},
    {kPairCodes1, 2},
    {kPairCodes2, 3},
    {kPairCodes3, 3},
    {},
    {kPairCodes5, 4},
    {kPairCodes6, 4},
    {kPairCodes7, 6},
    {kPairCodes8, 6},
    {kPairCodes9, 6},
    {kPairCodes10, 8},
    {kPairCodes11, 8},
    {kPairCodes12, 8},
    {kPairCodes13, 16},
    {},
    {kPairCodes15, 16},
    {kPairCodes16, 16},
    {kPairCodes24, 16},
};
constexpr int kFirstEscapeTable = 16;
constexpr int kLinbits[] = {1, 2, 3, 4, 6, 8, 10, 13, 4, 5, 6, 7, 8, 9, 11, 13};

const HuffmanTable kQuadrupleTables[] = {{kQuadrupleCodesA, 16}, {kQuadrupleCodesB, 16}};

void ReadPairs(MainDataReservoir& bits, int tableNumber, std::int16_t* value, const std::int16_t* end)
{
    const int escapeTable = tableNumber - kFirstEscapeTable;
    // Table 26 is escape table 10, so it uses the codes at 16 + 10 / 8 = 17 with 6 linbits.
    const HuffmanTable& table = kPairTables[escapeTable < 0 ? tableNumber : kFirstEscapeTable + escapeTable / 8];
    const int linbits = escapeTable < 0 ? 0 : kLinbits[escapeTable];
    // Finishes one value, sign included, before the next one starts, as the stream has them.
    // Without linbits a 15 stays 15.
    const auto complete = [linbits](BitWindow& window, int magnitude) {
        return window.Signed(magnitude == kEscape ? kEscape + window.Take(linbits) : magnitude);
    };
    std::size_t position = bits.position;
    while (value < end) {
        BitWindow window{bits.Peek(position)};
        const int pair = table.Decode(window);
        *value++ = complete(window, pair >> 4);
        *value++ = complete(window, pair & 15);
        position += window.taken;
    }
    bits.position = position;
}

void ReadQuadruples(const MainDataReservoir& bits, std::size_t end, const HuffmanTable& table,
                    QuantizedSpectrum& spectrum)
{
    // The position in `bits` is not moved here; the caller sets it afterwards.
    for (std::size_t position = bits.position; position < end && spectrum.count < kGranuleSize;) {
        BitWindow window{bits.Peek(position)};
        const int quadruple = table.Decode(window);
#pragma GCC unroll 4
        // The highest of the four bits is the first value: 1010 gives 1, 0, 1, 0 and reads two
        // signs.
        for (int i = 0; i < 4; ++i)
            spectrum.values[spectrum.count + i] = window.Signed(quadruple >> (3 - i) & 1);
        position += window.taken;
        // One that runs past the end was only padding.
        if (position <= end)
            spectrum.count = std::min(spectrum.count + 4, kGranuleSize);
    }
}

} // namespace

void DecodeHuffman(MainDataReservoir& bits, std::size_t end, const FrameHeader& header,
                   const Layer3GranuleInfo& granule, QuantizedSpectrum& spectrum)
{
    const bool isShort = granule.blockType == BlockType::Short;
    // Both counts are stored less one. With 3 and 2, region 0 holds bands 0 to 3 and ends where
    // band 4 starts, and region 1 ends where band 7 starts.
    const int regionEnds[] = {isShort ? kShortBlockRegion0 : GetLongBandStart(header, granule.region0Count + 1),
                              GetLongBandStart(header, granule.region0Count + granule.region1Count + 2), kGranuleSize};
    spectrum.count = 0;
    for (std::size_t region = 0; region < std::size(regionEnds); ++region) {
        // No region reaches past the pairs: with `bigValues` at 10, a short block's first region
        // ends at 20 and not at 36. The granule's size bounds the last region when `bigValues` is
        // too large.
        const int regionEnd = std::min(regionEnds[region], 2 * granule.bigValues);
        ReadPairs(bits, granule.tableSelect[region], spectrum.values + spectrum.count, spectrum.values + regionEnd);
        spectrum.count = regionEnd;
    }
    ReadQuadruples(bits, end, kQuadrupleTables[granule.count1TableSelect], spectrum);
    // Needed in both directions: padding may be left over, and the pairs are read without regard
    // to `end`, so they may have passed it.
    bits.position = end;
}
