// The decoder's two sources of bits. Both give the most significant bit first and never read outside their memory.
#pragma once

#include <array>
#include <cstring>

#include "base/byte_reader.h"

/// The stream itself. Past its end it reads zeros and the position still advances.
struct BitStream {
    /// Up to 32 bits.
    std::uint32_t GetBits(int count)
    {
        constexpr int kBytesTouched = 5;
        std::uint64_t window = 0;
        for (std::size_t at = position / 8; at < position / 8 + kBytesTouched; ++at)
            window = window << 8 | (at < data.size() ? data[at] : 0);
        window >>= 8 * kBytesTouched - position % 8 - count;
        position += count;
        return static_cast<std::uint32_t>(window & ((std::uint64_t{1} << count) - 1));
    }

    int GetInt(int count) { return static_cast<int>(GetBits(count)); }

    ByteSpan data;
    std::size_t position = 0; ///< In bits.
};

/// The main data of layer III, which may begin in earlier frames than the one that it belongs to.
class MainDataReservoir {
public:
    /// Takes in a frame's bytes, and moves the read point to `back` bytes before them. Where that lies before the first
    /// byte ever taken, as at the start of a cut stream, it moves on to the next whole byte only.
    void BeginFrame(BitStream& stream, std::size_t count, std::size_t back);

    /// At least the next 57 bits, from the top bit down.
    std::uint64_t Peek(std::size_t at) const
    {
        static_assert(std::endian::native == std::endian::little);
        std::uint64_t bits = 0;
        std::memcpy(&bits, &ring_[at / 8 % kSize], sizeof bits);
        return __builtin_bswap64(bits) << at % 8;
    }

    int GetBits(int count)
    {
        const std::uint64_t bits = count > 0 ? Peek(position) >> (64 - count) : 0;
        position += count;
        return static_cast<int>(bits);
    }

    std::size_t position = 0; ///< In bits, from the first byte ever taken.

private:
    static constexpr std::size_t kSize = 4096;

    /// The first bytes are repeated after the last, so that `Peek` need not wrap.
    std::array<std::uint8_t, kSize + sizeof(std::uint64_t)> ring_{};
    std::size_t written_ = 0;
};
