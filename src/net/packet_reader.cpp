/*
 * Sets a reader on the body of a packet and takes zero-terminated texts from it.
 */
#include "net/packet_reader.h"

#include <algorithm>

#include "net/packet_table.h"

namespace {

PacketId IdOf(ByteSpan packet)
{
    // An empty packet gets an id beyond the table; its header then counts as one byte, which
    // `BodyOf` limits to the zero bytes there are.
    return PacketId{packet.empty() ? std::uint8_t{0xFF} : packet[0]};
}

ByteSpan BodyOf(ByteSpan packet)
{
    return packet.subspan(std::min(packet.size(), GetPacketTableEntry(IdOf(packet)).HeaderSize()));
}

} // namespace

PacketReader::PacketReader(ByteSpan packet) : ByteReader(BodyOf(packet), std::endian::big), id_(IdOf(packet)) {}

std::optional<std::string> PacketGetString(ByteReader& packet)
{
    return PacketGetBoundedString(packet, kMaxPacketLength);
}

std::optional<std::string> PacketGetBoundedString(ByteReader& packet, std::size_t maxLength)
{
    const std::string_view rest = AsText(ByteReader(packet).TakeRest());
    const std::size_t length = std::min(rest.find('\0'), rest.size());
    // Without a terminator `length` is all that is left, so this asks for one byte too many and
    // fails. With "AB" and a zero it takes 3.
    if (packet.Take(length + 1).empty())
        return std::nullopt;
    return std::string(rest.substr(0, std::min(length, maxLength)));
}
