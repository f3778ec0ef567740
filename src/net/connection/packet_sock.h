// One connection to a login or game server: its socket, its ciphers and its two streams.
#pragma once

#include "net/connection/stat_sock.h"
#include "net/packet_buffer.h"
#include "net/stream/packet_decoder.h"

/// Closed, then connected in login mode, then in game mode. Closing clears every flag.
class CPacketSock : public CStatSock {
public:
    CPacketSock();

    /// Blocks until the server answers, for a few seconds at most. Without a seed neither stream is ciphered.
    bool Connect(Endpoint server, std::optional<std::uint32_t> seed);
    void Close() override;

    /// From now on what is queued takes the game cipher, and what arrives is compressed.
    void SetGameMode(bool on) { decoder_.SetGameMode(on); }
    bool IsGameMode() const { return decoder_.IsGameMode(); }

    /// A packet that does not fit the send buffer is dropped.
    void QueuePacket(const PacketBuffer& packet);
    /// Sends what it can without waiting. True while output remains.
    bool Flush();
    /// Waits for the output to leave, as before closing. Gives up on a server that does not take it.
    void FlushAll();

    /// Does what the result of a wait calls for.
    void Service(const SocketWatch& watch);

    bool seedIsGameKey = false; ///< Set before connecting to a game server.
    bool additionalShard = false;
    bool loginConfirmed = false;

protected:
    /// The connection has broken and is closed by now.
    virtual void OnError() = 0;
    virtual void HandlePacket(ByteSpan packet) = 0;

private:
    struct Ciphers {
        LoginStreamCipher login;
        GameStreamCipher game;
    };

    void OnReadable();
    void Fail();

    std::optional<Ciphers> ciphers_;
    PacketDecoder decoder_;
};
