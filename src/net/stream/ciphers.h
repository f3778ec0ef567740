// The three keystreams of a connection. Each is XORed over the bytes, so the same call ciphers and deciphers.
#pragma once

#include "net/stream/login_keys.h"
#include "net/stream/md5.h"
#include "net/stream/twofish.h"

/// Client to server, in login mode.
class LoginStreamCipher {
public:
    explicit LoginStreamCipher(std::uint32_t seed) : state_(MixLoginSeed(seed)) {}

    void Apply(std::span<std::uint8_t> bytes);

private:
    LoginStreamState state_;
};

/// Server to client, in game mode. It runs on over the whole life of the connection.
class ReceivePad {
public:
    explicit ReceivePad(const Md5Digest& pad) : pad_(pad) {}

    void Apply(std::span<std::uint8_t> bytes);

private:
    Md5Digest pad_; ///< Turned so that the next byte to use is the first.
};

/// Client to server, in game mode.
class GameStreamCipher {
public:
    /// A connection that was made for a game server is keyed with its seed alone; on one that began as a login
    /// connection the login key words are mixed in.
    GameStreamCipher(std::uint32_t seed, bool seedIsGameKey);

    void Apply(std::span<std::uint8_t> bytes);

    /// Only before the first `Apply`: the pad comes from the first table.
    ReceivePad MakeReceivePad() const { return ReceivePad(ComputeMd5(table_)); }

private:
    void RefillTable();

    Twofish twofish_;
    std::array<std::uint8_t, 256> table_{};
    std::size_t position_ = 0;
};
