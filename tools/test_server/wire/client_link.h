// The server's end of one connection: the mirror of the client's `CPacketSock`.
#pragma once

#include <functional>
#include <optional>
#include <set>

#include "net/packet_buffer.h"
#include "net/stream/ciphers.h"
#include "platform/socket.h"

class ClientLink {
public:
    using Listener = std::function<void(ByteSpan packet)>;

    ClientLink(Socket socket, bool ciphered) : socket_(std::move(socket)), ciphered_(ciphered) {}

    bool IsOpen() const { return socket_.IsOpen(); }
    SocketWatch MakeWatch() const { return {socket_.Handle(), true, !output_.empty()}; }

    /// Reads what has arrived. A connection that opens with one of `gameKeys` as its seed starts in game mode.
    void Receive(const std::set<std::uint32_t>& gameKeys);
    /// The next whole packet. One that cannot be framed closes the link.
    std::optional<Bytes> TakePacket();

    /// Sends at once, as far as the socket takes it; `Flush` sends the rest.
    void Send(const PacketBuffer& packet) { SendBytes(packet.Data()); }
    /// The same for bytes that need not be a well-formed packet.
    void SendBytes(ByteSpan packet);
    void Flush();

    /// From now on the client's bytes take the game cipher, and ours are compressed and padded.
    void EnterGameMode() { gameMode_ = true; }
    void Close() { socket_.Close(); }
    /// The client sees a reset.
    void Abort() { socket_.Abort(); }

    Listener onSent;

private:
    struct Ciphers {
        LoginStreamCipher login;
        GameStreamCipher game;
        ReceivePad pad = game.MakeReceivePad();
    };

    void TakeSeed(const std::set<std::uint32_t>& gameKeys);

    Socket socket_;
    bool ciphered_;
    bool gameMode_ = false;
    std::optional<Ciphers> ciphers_;
    Bytes input_;
    std::size_t deciphered_ = 0;
    Bytes output_;
};
