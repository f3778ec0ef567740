// Building a packet and sending it:  SendPacket(BeginPacket(PacketId::DoubleClick).U32(serial));
#pragma once

#include "base/byte_writer.h"
#include "net/packet_id.h"

/// A big-endian writer that holds the id and, for a variable packet, room for the length.
ByteWriter BeginPacket(PacketId id);
/// The same for packet 0xBF with its sub-command.
ByteWriter BeginExtendedPacket(ExtendedCommand command);

/// One finished packet, exactly as it travels. It can be sent any number of times.
class PacketBuffer {
public:
    /// No packet: sending it sends nothing.
    PacketBuffer() = default;
    /// Finishes what `BeginPacket` began. A variable packet gets its length (one beyond 65,535 bytes becomes no
    /// packet); a fixed one is filled with zeros, or cut, to the length in the packet table.
    PacketBuffer(const ByteWriter& written);

    bool IsEmpty() const { return bytes_.empty(); }
    const Bytes& Data() const { return bytes_; }

private:
    Bytes bytes_;
};

/// Queues the packet on the game connection for the next pump. Dropped when there is none or its buffer is full.
void SendPacket(const PacketBuffer& packet);
