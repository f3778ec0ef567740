// How long each packet is.
#pragma once

#include "base/byte_reader.h"
#include "net/packet_id.h"

constexpr std::size_t kPacketIdCount = 0xE0;
constexpr std::size_t kVariableHeaderSize = 3; ///< The id and the 16-bit total length.
constexpr std::size_t kMaxPacketLength = 0xFFFF;

struct PacketTableEntry {
    bool isVariable = false;
    std::uint16_t fixedLength = 0; ///< With the id byte. 0 for a variable packet and for an id beyond the table.

    std::size_t HeaderSize() const { return isVariable ? kVariableHeaderSize : 1; }
};

PacketTableEntry GetPacketTableEntry(PacketId id);

/// The total length that the packet at the front of `bytes` claims; 0 when its id is unknown or its header is cut.
std::size_t PacketGetLength(ByteSpan bytes);
