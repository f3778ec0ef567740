/*
 * Frames outgoing packets by the packet table: a writer starts with the header reserved, callers
 * append the body, and the constructor settles the length.
 */
#include "net/packet_buffer.h"

#include "net/packet_table.h"

ByteWriter BeginPacket(PacketId id)
{
    ByteWriter packet(std::endian::big);
    packet.U8(static_cast<int>(id)).Zeros(GetPacketTableEntry(id).HeaderSize() - 1);
    return packet;
}

ByteWriter BeginExtendedPacket(ExtendedCommand command)
{
    return BeginPacket(PacketId::Extended).U16(static_cast<int>(command));
}

PacketBuffer::PacketBuffer(const ByteWriter& written)
{
    const std::size_t length = written.Length();
    if (length == 0 || length > kMaxPacketLength)
        return;
    const PacketTableEntry entry = GetPacketTableEntry(PacketId{written.Data()[0]});
    if (length < entry.HeaderSize())
        return;

    bytes_ = written.Data();
    if (entry.isVariable) {
        // High byte first: a total of 300 is 0x012C, stored as 0x01 and 0x2C.
        bytes_[1] = static_cast<std::uint8_t>(length >> 8);
        bytes_[2] = static_cast<std::uint8_t>(length);
    } else {
        // An id beyond the table has length 0, which leaves no packet.
        bytes_.resize(entry.fixedLength);
    }
}
