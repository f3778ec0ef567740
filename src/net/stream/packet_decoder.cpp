/*
 * Collects received bytes in one buffer, cuts them into packets by the rules of the current mode,
 * and passes these to the sink or holds them during a pause. Bytes enter through FreeSpace and
 * AddReceived; ExtractPackets then consumes what is complete and moves the rest to the front. The
 * sink may call Reset in the middle of this, so the position, the pause flag and the held list are
 * brought up to date before it runs.
 */
#include "net/stream/packet_decoder.h"

#include <algorithm>
#include <utility>

#include "net/packet_table.h"

namespace {

bool IsPausePacket(ByteSpan packet)
{
    return PacketId{packet[0]} == PacketId::Pause;
}

} // namespace

PacketDecoder::PacketDecoder(PacketSink sink)
    : sink_(std::move(sink)), received_(kReceiveBufferSize), packet_(kPacketBufferSize)
{
}

void PacketDecoder::Reset()
{
    receivedCount_ = 0;
    position_ = {};
    paused_ = false;
    held_.clear();
    heldSize_ = 0;
    ++resetCount_;
}

void PacketDecoder::AddReceived(std::size_t count)
{
    // The pad is a running keystream, so each byte is deciphered once, on arrival. This has to
    // precede the change of the count, because FreeSpace begins where the count says.
    if (gameMode_ && pad_)
        pad_->Apply(FreeSpace().first(count));
    receivedCount_ += count;
}

bool PacketDecoder::ExtractPackets()
{
    bool intact = true;
    if (gameMode_)
        intact = ExtractCompressedPackets();
    else
        ExtractPlainPackets();
    CompactInput();
    return intact;
}

bool PacketDecoder::ExtractCompressedPackets()
{
    for (;;) {
        const HuffmanResult result = HuffmanDecode(ByteSpan(received_).first(receivedCount_), packet_, position_);
        // When input runs out, the position keeps the length decoded so far, and the next call
        // goes on filling the same packet. A full output without an end symbol is the failure.
        if (result != HuffmanResult::Packet)
            return result == HuffmanResult::NeedsInput;

        // The end symbol says where the next packet starts, so one that the table disagrees with can just be dropped.
        const ByteSpan packet = ByteSpan(packet_).first(std::exchange(position_.outputLength, 0));
        if (!packet.empty() && PacketGetLength(packet) == packet.size())
            DispatchPacket(packet);
    }
}

void PacketDecoder::ExtractPlainPackets()
{
    for (;;) {
        const ByteSpan rest = ByteSpan(received_).first(receivedCount_).subspan(position_.inputBit / 8);
        // Even a packet of one byte waits for the byte after it.
        if (rest.size() < 2)
            return;
        const std::size_t length = std::max(PacketGetLength(rest), GetPacketTableEntry(PacketId{rest[0]}).HeaderSize());
        if (rest.size() < length)
            return;
        // Moved on before the dispatch: if the sink resets the decoder, adding the length
        // afterwards would skip bytes of the next stream.
        position_.inputBit += length * 8;
        DispatchPacket(rest.first(length));
    }
}

void PacketDecoder::CompactInput()
{
    const std::size_t consumed = position_.inputBit / 8;
    // Only whole bytes go. At input bit 83, 10 bytes are dropped and decoding resumes at bit 3 of
    // the new first byte.
    std::shift_left(received_.data(), received_.data() + receivedCount_, static_cast<std::ptrdiff_t>(consumed));
    receivedCount_ -= consumed;
    position_.inputBit %= 8;
}

void PacketDecoder::DispatchPacket(ByteSpan packet)
{
    if (!paused_) {
        // Set before the sink runs, so that a Reset from there is not overwritten. The packet that
        // starts a pause is itself handed on; pause packets that come during the pause are not.
        paused_ = IsPausePacket(packet) && packet[1] != 0;
        sink_(packet);
    } else if (IsPausePacket(packet)) {
        if (packet[1] == 0)
            ReleaseHeldPackets();
    } else {
        held_.emplace_back(packet.begin(), packet.end());
        heldSize_ += packet.size();
        // Too much held data ends the pause early, as a release would, which bounds the memory
        // used.
        if (heldSize_ > (gameMode_ ? kPacketBufferSize : kReceiveBufferSize))
            ReleaseHeldPackets();
    }
}

void PacketDecoder::ReleaseHeldPackets()
{
    paused_ = false;
    heldSize_ = 0;
    // The list is moved out first, since a Reset from the sink clears the member while this loop
    // still reads the packets. A changed reset count means that the remaining ones belong to a
    // forgotten stream.
    const unsigned resetsBefore = resetCount_;
    for (const Bytes& packet : std::exchange(held_, {})) {
        if (resetCount_ != resetsBefore)
            return;
        sink_(packet);
    }
}
