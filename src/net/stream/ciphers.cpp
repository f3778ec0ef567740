#include "net/stream/ciphers.h"

#include <algorithm>
#include <numeric>

namespace {

Twofish::Key MakeGameKey(std::uint32_t seed, bool seedIsGameKey)
{
    // The key bytes are those of the seed in the order in which they were sent.
    std::uint32_t word = __builtin_bswap32(seed);
    if (!seedIsGameKey)
        word ^= kLoginKeyWords.a ^ kLoginKeyWords.b;
    return {word, word, word, word};
}

} // namespace

void LoginStreamCipher::Apply(std::span<std::uint8_t> bytes)
{
    for (std::uint8_t& byte : bytes) {
        const auto [k0, k1] = state_;
        byte ^= static_cast<std::uint8_t>(k0);
        const std::uint32_t halfway = (k1 >> 1 | k0 << 31) ^ kLoginKeyWords.a;
        state_.k1 = (halfway >> 1 | k0 << 31) ^ kLoginKeyWords.a;
        state_.k0 = (k0 >> 1 | k1 << 31) ^ kLoginKeyWords.b;
    }
}

void ReceivePad::Apply(std::span<std::uint8_t> bytes)
{
    // Whole pads at a time, from a local copy, so that the compiler can use one wide operation for each.
    const Md5Digest pad = pad_;
    for (; bytes.size() >= pad.size(); bytes = bytes.subspan(pad.size())) {
        for (std::size_t i = 0; i < pad.size(); ++i)
            bytes[i] ^= pad[i];
    }
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] ^= pad[i];
    std::ranges::rotate(pad_, pad_.begin() + bytes.size());
}

GameStreamCipher::GameStreamCipher(std::uint32_t seed, bool seedIsGameKey) : twofish_(MakeGameKey(seed, seedIsGameKey))
{
    std::iota(table_.begin(), table_.end(), std::uint8_t{0});
    RefillTable();
}

void GameStreamCipher::Apply(std::span<std::uint8_t> bytes)
{
    for (std::uint8_t& byte : bytes) {
        if (position_ == table_.size())
            RefillTable();
        byte ^= table_[position_++];
    }
}

void GameStreamCipher::RefillTable()
{
    for (std::size_t offset = 0; offset < table_.size(); offset += Twofish::kBlockSize)
        twofish_.EncryptBlock(std::span(table_).subspan(offset).first<Twofish::kBlockSize>());
    position_ = 0;
}
