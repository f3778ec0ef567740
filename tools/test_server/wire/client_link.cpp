/*
 * Turns the bytes of one socket into packets, and packets back into bytes. Receive gathers input
 * and deciphers it in place, TakePacket cuts whole packets from the front, and SendBytes queues
 * output that Flush hands to the socket. The first deciphered_ bytes of input_ are plain, and only
 * those may be framed.
 */
#include "test_server/wire/client_link.h"

#include "net/packet_table.h"
#include "test_server/wire/huffman_encoder.h"

namespace {

constexpr std::size_t kSeedSize = 4;

void DropFront(Bytes& bytes, std::size_t count)
{
    bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace

void ClientLink::Receive(const std::set<std::uint32_t>& gameKeys)
{
    std::array<std::uint8_t, 4096> chunk{};
    Transfer transfer;
    do {
        transfer = socket_.Receive(chunk);
        input_.insert(input_.end(), chunk.begin(), chunk.begin() + transfer.count);
    } while (transfer.status == Transfer::Status::Done);
    if (transfer.status != Transfer::Status::WouldBlock)
        Close();

    if (ciphered_ && !ciphers_ && input_.size() >= kSeedSize)
        TakeSeed(gameKeys);
    // Only new bytes are deciphered, because a stream cipher moves on with each byte and must not
    // see one twice. Until a ciphered link has its whole seed, deciphered_ stays at 0.
    const std::span<std::uint8_t> fresh = std::span(input_).subspan(deciphered_);
    if (ciphers_ && gameMode_)
        ciphers_->game.Apply(fresh);
    else if (ciphers_)
        ciphers_->login.Apply(fresh);
    if (ciphers_ || !ciphered_)
        deciphered_ = input_.size();
}

void ClientLink::TakeSeed(const std::set<std::uint32_t>& gameKeys)
{
    const std::uint32_t seed = ByteReader(input_, std::endian::big).U32();
    DropFront(input_, kSeedSize);
    gameMode_ = gameKeys.contains(seed);
    ciphers_ = Ciphers{LoginStreamCipher(seed), GameStreamCipher(seed, gameMode_)};
}

std::optional<Bytes> ClientLink::TakePacket()
{
    const ByteSpan ready = ByteSpan(input_).first(deciphered_);
    if (ready.empty())
        return std::nullopt;
    const std::size_t headerSize = GetPacketTableEntry(PacketId{ready[0]}).HeaderSize();
    const std::size_t length = PacketGetLength(ready);
    if (ready.size() < std::max(headerSize, length))
        return std::nullopt;
    // A length shorter than the header, such as 0, would take too little or nothing from the
    // input.
    if (length < headerSize) {
        Close();
        return std::nullopt;
    }

    Bytes packet(ready.begin(), ready.begin() + static_cast<std::ptrdiff_t>(length));
    DropFront(input_, length);
    deciphered_ -= length;
    return packet;
}

void ClientLink::SendBytes(ByteSpan packet)
{
    if (onSent)
        onSent(packet);
    Bytes bytes = gameMode_ ? HuffmanEncode(packet) : Bytes(packet.begin(), packet.end());
    // The pad goes over the compressed bytes, so compression has to come first. onSent has already
    // seen the plain packet.
    if (gameMode_ && ciphers_)
        ciphers_->pad.Apply(bytes);
    output_.insert(output_.end(), bytes.begin(), bytes.end());
    Flush();
}

void ClientLink::Flush()
{
    if (output_.empty())
        return;
    const Transfer transfer = socket_.Send(output_);
    // A failed send drops everything. Otherwise the bytes not yet taken wait for the next Flush.
    DropFront(output_, transfer.status == Transfer::Status::Failed ? output_.size() : transfer.count);
}
