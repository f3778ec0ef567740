/*
 * Expands a 128-bit key into forty subkeys and two S-box keys, then encrypts blocks of 16 bytes in
 * place. Both the key schedule and the rounds run through the function H, with different key
 * words, and H works from permutation and matrix tables built at compile time. Encryption changes
 * nothing in the object, so one key setup serves any number of blocks.
 */
#include "net/stream/twofish.h"

#include <bit>

// The names (q, h, g, MDS and RS) are those of the cipher's published definition.
namespace {

constexpr int kRounds = 16;
constexpr int kFirstRoundKey = 8; ///< The subkeys before it whiten the input and the output.

using Permutation = std::array<std::uint8_t, 256>;

/// Each of the four 4-bit tables is written as sixteen hexadecimal digits, entry 0 first.
constexpr Permutation MakePermutation(const std::array<std::uint64_t, 4>& tables)
{
    const auto lookUp = [&](int table, int index) { return static_cast<int>(tables[table] >> (60 - 4 * index) & 15); };
    Permutation q{};
    for (int x = 0; x < 256; ++x) {
        int a = x >> 4;
        int b = x & 15;
        for (int table = 0; table < 4; table += 2) {
            // The term in b is a 4-bit rotation to the right, and of a << 3 the mask leaves just
            // the lowest bit of a. This is worked out before a is overwritten, as both lookups
            // need the old halves.
            const int mixed = (a ^ (b >> 1 | b << 3) ^ a << 3) & 15;
            a = lookUp(table, a ^ b);
            b = lookUp(table + 1, mixed);
        }
        // The halves change places here. For x = 0 the first permutation ends with a = 9 and b =
        // 10, which gives 0xA9.
        q[x] = static_cast<std::uint8_t>(b << 4 | a);
    }
    return q;
}

constexpr Permutation kQ[] = {
    MakePermutation({0x817D6F320B59ECA4, 0xECB81235F4A6709D, 0xBA5E6D90C8F32471, 0xD7F4126E9B3085CA}),
    MakePermutation({0x28BDF76E31940AC5, 0x1E2B4C376DA5F908, 0x4C75169A0ED82B3F, 0xB951C3DE647F208A}),
};

/// Which of the two permutations each byte of a word passes through, first to last.
constexpr int kQOrder[4][3] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 1}, {1, 1, 0}};

constexpr unsigned kMdsPolynomial = 0x169;
constexpr std::uint8_t kMds[4][4] = {
    {0x01, 0xEF, 0x5B, 0x5B},
    {0x5B, 0xEF, 0xEF, 0x01},
    {0xEF, 0x5B, 0x01, 0xEF},
    {0xEF, 0x01, 0xEF, 0x5B},
};

constexpr unsigned kRsPolynomial = 0x14D;
constexpr std::uint8_t kRs[4][8] = {
    {0x01, 0xA4, 0x55, 0x87, 0x5A, 0x58, 0xDB, 0x9E},
    {0xA4, 0x56, 0x82, 0xF3, 0x1E, 0xC6, 0x68, 0xE5},
    {0x02, 0xA1, 0xFC, 0xC1, 0x47, 0xAE, 0x3D, 0x19},
    {0xA4, 0x55, 0x87, 0x5A, 0x58, 0xDB, 0x9E, 0x03},
};

constexpr std::uint8_t ByteOf(std::uint64_t word, int index)
{
    return static_cast<std::uint8_t>(word >> 8 * index);
}

// Multiplies in the field of 256 elements: XOR takes the place of addition, and a is doubled for
// each bit of b.
constexpr std::uint32_t FieldProduct(unsigned a, unsigned b, unsigned polynomial)
{
    std::uint32_t product = 0;
    for (; b != 0; b >>= 1) {
        product ^= (b & 1) != 0 ? a : 0;
        // Doubling a value with bit 7 set produces bit 8, which the polynomial's own bit 8
        // cancels, so a stays within a byte. With 0x169, 0x80 doubled is 0x100 ^ 0x169 = 0x69.
        a = (a & 0x80) != 0 ? a << 1 ^ polynomial : a << 1;
    }
    return product;
}

/// What one byte of a vector adds to the product of a matrix with that vector.
template <std::size_t Columns>
constexpr std::uint32_t ColumnProduct(const std::uint8_t (&matrix)[4][Columns], int column, std::uint8_t value,
                                      unsigned polynomial)
{
    std::uint32_t word = 0;
    // Each product fits a byte, so the four can be joined by OR without overlap.
    for (int row = 0; row < 4; ++row)
        word |= FieldProduct(matrix[row][column], value, polynomial) << 8 * row;
    return word;
}

// Holds each matrix column multiplied by every byte value, so that H needs four lookups in place
// of sixteen field products.
constexpr auto kMdsProducts = [] {
    std::array<std::array<std::uint32_t, 256>, 4> products{};
    for (int column = 0; column < 4; ++column) {
        for (int value = 0; value < 256; ++value)
            products[column][value] = ColumnProduct(kMds, column, static_cast<std::uint8_t>(value), kMdsPolynomial);
    }
    return products;
}();

// Sends each byte of x through three permutations, with a key byte mixed in after the first and
// the second. The second key word is used first. The four results pick matrix columns, whose XOR
// is the product.
std::uint32_t H(std::uint32_t x, const std::array<std::uint32_t, 2>& keys)
{
    std::uint32_t result = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint8_t inner = kQ[kQOrder[i][0]][ByteOf(x, i)] ^ ByteOf(keys[1], i);
        const std::uint8_t outer = kQ[kQOrder[i][1]][inner] ^ ByteOf(keys[0], i);
        result ^= kMdsProducts[i][kQ[kQOrder[i][2]][outer]];
    }
    return result;
}

std::uint32_t SboxKey(std::uint32_t low, std::uint32_t high)
{
    std::uint32_t word = 0;
    // Columns 0 to 3 take the bytes of the low word, and 4 to 7 those of the high word.
    for (int column = 0; column < 8; ++column)
        word ^= ColumnProduct(kRs, column, ByteOf(std::uint64_t{high} << 32 | low, column), kRsPolynomial);
    return word;
}

} // namespace

// The S-box keys stand in reverse order, because H uses its second key word first. The subkeys
// take the even key words for a and the odd ones for b.
Twofish::Twofish(const Key& key) : sboxKeys_{SboxKey(key[2], key[3]), SboxKey(key[0], key[1])}
{
    constexpr std::uint32_t kEveryByte = 0x01010101;
    for (std::uint32_t i = 0; i < subkeys_.size(); i += 2) {
        // The product repeats i in all four bytes: 2 gives 0x02020202. The largest index is 39, so
        // no byte carries into the next.
        const std::uint32_t a = H(i * kEveryByte, {key[0], key[2]});
        const std::uint32_t b = std::rotl(H((i + 1) * kEveryByte, {key[1], key[3]}), 8);
        subkeys_[i] = a + b;
        subkeys_[i + 1] = std::rotl(a + 2 * b, 9);
    }
}

void Twofish::EncryptBlock(std::span<std::uint8_t, kBlockSize> block) const
{
    // Starting from the first four subkeys whitens the input while it is loaded. Block byte 5 goes
    // into bits 8 to 15 of the second word.
    std::array<std::uint32_t, 4> r = {subkeys_[0], subkeys_[1], subkeys_[2], subkeys_[3]};
    for (std::size_t i = 0; i < kBlockSize; ++i)
        r[i / 4] ^= std::uint32_t{block[i]} << 8 * (i % 4);

    for (int round = 0; round < kRounds; ++round) {
        const std::uint32_t g0 = H(r[0], sboxKeys_);
        const std::uint32_t g1 = H(std::rotl(r[1], 8), sboxKeys_);
        // Round 0 uses subkeys 8 and 9, round 15 uses 38 and 39. The sums wrap at 32 bits, as the
        // cipher requires.
        const std::uint32_t f0 = g0 + g1 + subkeys_[kFirstRoundKey + 2 * round];
        const std::uint32_t f1 = g0 + 2 * g1 + subkeys_[kFirstRoundKey + 2 * round + 1];
        // One half is rotated after its XOR and the other before it, so the two can't be written
        // alike. The new halves trade places with the old ones for the next round.
        r = {std::rotr(r[2] ^ f0, 1), std::rotl(r[3], 1) ^ f1, r[0], r[1]};
    }

    // The last round's swap is undone.
    r = {r[2] ^ subkeys_[4], r[3] ^ subkeys_[5], r[0] ^ subkeys_[6], r[1] ^ subkeys_[7]};
    for (std::size_t i = 0; i < kBlockSize; ++i)
        block[i] = ByteOf(r[i / 4], static_cast<int>(i % 4));
}
