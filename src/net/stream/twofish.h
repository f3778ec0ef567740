// The Twofish block cipher, as far as the protocol uses it: 128-bit keys, and encryption only.
#pragma once

#include <array>
#include <cstdint>
#include <span>

class Twofish {
public:
    static constexpr std::size_t kBlockSize = 16;
    /// Each word is four key bytes in little-endian order.
    using Key = std::array<std::uint32_t, 4>;

    explicit Twofish(const Key& key);

    void EncryptBlock(std::span<std::uint8_t, kBlockSize> block) const;

private:
    std::array<std::uint32_t, 40> subkeys_{};
    std::array<std::uint32_t, 2> sboxKeys_{};
};
