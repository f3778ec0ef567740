// Turns the bytes that a server sends into packets, however they were cut on the way.
#pragma once

#include <functional>
#include <optional>

#include "net/stream/ciphers.h"
#include "net/stream/huffman.h"

/// In login mode packets follow each other plainly. In game mode each is compressed and, on a ciphered connection,
/// covered by the receive pad. Between a pause packet and its release, packets are held back.
class PacketDecoder {
public:
    static constexpr std::size_t kReceiveBufferSize = 0x80000;
    static constexpr std::size_t kPacketBufferSize = 0x10000;

    /// Gets each whole packet, valid until it returns. It may reset the decoder, which ends the extraction.
    using PacketSink = std::function<void(ByteSpan)>;

    explicit PacketDecoder(PacketSink sink);

    /// Forgets every byte and the pause, but not the mode.
    void Reset();
    void SetGameMode(bool on) { gameMode_ = on; }
    bool IsGameMode() const { return gameMode_; }
    void SetReceivePad(std::optional<ReceivePad> pad) { pad_ = pad; }

    /// Receive into the free space, then say how much came.
    std::span<std::uint8_t> FreeSpace() { return std::span(received_).subspan(receivedCount_); }
    void AddReceived(std::size_t count);

    /// Hands on every packet that is complete. False when one is larger than any packet can be: the stream is lost.
    [[nodiscard]] bool ExtractPackets();

private:
    bool ExtractCompressedPackets();
    void ExtractPlainPackets();
    void CompactInput();
    void DispatchPacket(ByteSpan packet);
    void ReleaseHeldPackets();

    PacketSink sink_;
    bool gameMode_ = false;
    std::optional<ReceivePad> pad_;

    Bytes received_;
    std::size_t receivedCount_ = 0;
    Bytes packet_;
    HuffmanPosition position_; ///< In login mode too its input bit is where the next packet starts.

    bool paused_ = false;
    std::vector<Bytes> held_;
    std::size_t heldSize_ = 0;
    unsigned resetCount_ = 0;
};
