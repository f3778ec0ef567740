#include "net/connection/packet_sock.h"

#include "net/requests/login_requests.h"

namespace {

constexpr int kConnectTimeoutMs = 5000;
constexpr int kFlushTimeoutMs = 2000;

} // namespace

CPacketSock::CPacketSock() : decoder_([this](ByteSpan packet) { HandlePacket(packet); }) {}

bool CPacketSock::Connect(Endpoint server, std::optional<std::uint32_t> seed)
{
    if (IsOpen())
        Close();
    CStatSock::Close(); // Packets may have been queued while there was no socket.

    socket_ = Socket::Connect(server, kConnectTimeoutMs);
    if (!IsOpen() || !seed)
        return IsOpen();

    ciphers_ = Ciphers{LoginStreamCipher(*seed), GameStreamCipher(*seed, seedIsGameKey)};
    decoder_.SetReceivePad(ciphers_->game.MakeReceivePad());
    AppendOutput(ByteWriter(std::endian::big).U32(*seed).Data());
    if (!SendOutput())
        Close();
    return IsOpen();
}

void CPacketSock::Close()
{
    CStatSock::Close();
    ciphers_.reset();
    decoder_.Reset();
    decoder_.SetGameMode(false);
    decoder_.SetReceivePad(std::nullopt);
    seedIsGameKey = false;
    additionalShard = false;
    loginConfirmed = false;
}

void CPacketSock::QueuePacket(const PacketBuffer& packet)
{
    if (packet.IsEmpty())
        return;
    sent_.CountPacket(packet.Data());

    // Ciphering here, and not when sending, passes each byte through the cipher once however the sends are cut.
    const std::span<std::uint8_t> queued = AppendOutput(packet.Data());
    if (ciphers_ && IsGameMode())
        ciphers_->game.Apply(queued);
    else if (ciphers_)
        ciphers_->login.Apply(queued);
}

bool CPacketSock::Flush()
{
    if (!SendOutput())
        Fail();
    return HasPendingOutput();
}

void CPacketSock::FlushAll()
{
    while (IsOpen() && Flush()) {
        SocketWatch watch = MakeWatch();
        watch.wantsRead = false;
        WaitForSockets({&watch, 1}, kFlushTimeoutMs);
        if (!watch.writable)
            return;
    }
}

void CPacketSock::Service(const SocketWatch& watch)
{
    if (watch.failed) {
        Fail();
        return;
    }
    // A connection that has just sent all it had is read on the next pass.
    if (watch.writable && !Flush())
        return;
    if (watch.readable)
        OnReadable();
}

void CPacketSock::OnReadable()
{
    const std::optional<std::size_t> count = ReceiveInto(decoder_.FreeSpace());
    if (count)
        decoder_.AddReceived(*count);
    if (!count || !decoder_.ExtractPackets()) {
        Fail();
        return;
    }
    // Only a send can tell a server that is gone from one that has no more to say, and a player who stands still would
    // send nothing for a minute. The stream is not read again after its end, so this happens once.
    const bool streamEnded = !MakeWatch().wantsRead;
    if (streamEnded && loginConfirmed)
        QueuePacket(BuildKeepAlivePacket());
}

void CPacketSock::Fail()
{
    Close();
    OnError();
}
