/*
 * Computes the MD5 digest of a message that is wholly in memory. A padded copy is cut into blocks
 * of 64 bytes, and each block is mixed into a state of four words that carries over to the next
 * block. The final state, written out word by word, is the digest.
 */
#include "net/stream/md5.h"

#include <algorithm>
#include <cmath>

#include "base/byte_writer.h"

namespace {

constexpr std::size_t kBlockSize = 64;
constexpr std::size_t kLengthSize = 8;
constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

using Md5State = std::array<std::uint32_t, 4>;

std::uint32_t SineConstant(int step)
{
    // The sine's argument counts from 1 while the steps count from 0. Step 0 gives 0xD76AA478.
    return static_cast<std::uint32_t>(std::ldexp(std::fabs(std::sin(step + 1.0)), 32));
}

void Md5Transform(Md5State& state, ByteReader& message)
{
    std::array<std::uint32_t, 16> words{};
    for (std::uint32_t& word : words)
        word = message.U32();

    auto [a, b, c, d] = state;
    for (int step = 0; step < 64; ++step) {
        const int round = step / 16;
        const std::uint32_t mixed[] = {(b & c) | (~b & d), (b & d) | (c & ~d), b ^ c ^ d, c ^ (b | ~d)};
        const int word[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        const std::uint32_t sum = a + mixed[round] + words[word[round] % 16] + SineConstant(step);
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kRotations[round][step % 4]);
    }
    // The block's result is added to the state it started from, so the old state must stay
    // untouched during the steps.
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

} // namespace

Md5Digest ComputeMd5(ByteSpan message)
{
    const auto bitCount = static_cast<std::int64_t>(message.size() * 8);
    ByteWriter padded;
    padded.Append(message).U8(0x80);
    // Fills up to 8 bytes short of a block's end. After a message of 3 bytes the length is 4, so
    // 116 % 64 = 52 zeros bring it to 56. The doubled block size keeps the unsigned subtraction
    // from going below zero.
    padded.Zeros((2 * kBlockSize - kLengthSize - padded.Length() % kBlockSize) % kBlockSize);
    padded.U32(bitCount).U32(bitCount >> 32);

    Md5State state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    for (ByteReader blocks(padded.Data()); !blocks.AtEnd();)
        Md5Transform(state, blocks);

    Md5Digest digest{};
    std::ranges::copy(ByteWriter().U32(state[0]).U32(state[1]).U32(state[2]).U32(state[3]).Data(), digest.begin());
    return digest;
}
