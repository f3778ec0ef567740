/*
 * Tells a packet's length from its first bytes. Fixed lengths come straight from a table indexed
 * by id; for the ids marked variable, the length is read from the two bytes after the id.
 */
#include "net/packet_table.h"

#include <iterator>

namespace {

constexpr std::uint16_t kV = 0x8000; ///< Variable: the packet carries its own length.

// clang-format off
constexpr std::uint16_t kLengthWords[] = {
    104,   5,   7,  kV,   2,   5,   5,   7,  14,   5,  11,   7,  kV,   3,  kV,  61, // 0x00
    215,  kV,  kV,  10,   6,   9,  kV,  kV,  kV,  kV,  kV,  37,  kV,   5,   4,   8, // 0x10
     19,   8,   3,  26,   7,  20,   5,   2,   5,   1,   5,   2,   2,  17,  15,  10, // 0x20
      5,  kV,   2,   2,  10, 653,  kV,   8,   7,   9,  kV,  kV,  kV,   2,  37,  kV, // 0x30
    201,  kV,  kV, 553, 713,   5,  kV,  11,  73,  93,   5,   9,  kV,  kV,   6,   2, // 0x40
     kV,  kV,  kV,   2,  12,   1,  11, 110, 106,  kV,  kV,   4,   2,  73,  kV,  49, // 0x50
      5,   9,  15,  13,   1,   4,  kV,  21,  kV,  kV,   3,   9,  19,   3,  14,  kV, // 0x60
     28,  kV,   5,   2,  kV,  35,  16,  17,  kV,   9,  kV,   2,  kV,  13,   2,  kV, // 0x70
     62,  kV,   2,  39,  69,   2,  kV,  kV,  66,  kV,  kV,  kV,  11,  kV,  kV,  kV, // 0x80
     19,  65,  kV,  99,  kV,   9,  kV,   2,  kV,  26,  kV, 258, 309,  51,  kV,  kV, // 0x90
      3,   9,   9,   9, 149,  kV,  kV,   4,  kV,  kV,   5,  kV,  kV,  kV,  kV,  13, // 0xA0
     kV,  kV,  kV,  kV,  kV,  64,   9,  kV,  kV,   3,   6,   9,   3,  kV,  kV,  kV, // 0xB0
     36,  kV,  kV,  kV,   6, 203,   1,  49,   2,   6,   6,   7,  kV,   1,  kV,  78, // 0xC0
     kV,   2,  25,  kV,  kV,  kV,  kV,  kV,  kV, 268,  kV,  kV,   9,  kV,  kV,  kV, // 0xD0
};
// clang-format on
static_assert(std::size(kLengthWords) == kPacketIdCount);

} // namespace

PacketTableEntry GetPacketTableEntry(PacketId id)
{
    const auto index = static_cast<std::size_t>(id);
    // The default entry is a fixed one of length 0, which `PacketGetLength` passes on as its sign
    // for an unknown id.
    if (index >= kPacketIdCount)
        return {};
    if (kLengthWords[index] == kV)
        return {.isVariable = true};
    // Id 0x02 is the third entry of the first row, so it gives 7: the id byte and 6 more.
    return {.fixedLength = kLengthWords[index]};
}

std::size_t PacketGetLength(ByteSpan bytes)
{
    if (bytes.empty())
        return 0;
    const PacketTableEntry entry = GetPacketTableEntry(PacketId{bytes[0]});
    // A fixed length is known from the id alone, even before the rest has arrived.
    if (!entry.isVariable)
        return entry.fixedLength;
    // The bytes 0x11 0x01 0x2C give 0x012C, or 300. This is only what the sender claims: it can
    // exceed `bytes.size()`, or be smaller than the header itself.
    return bytes.size() < kVariableHeaderSize ? 0 : bytes[1] << 8 | bytes[2];
}
