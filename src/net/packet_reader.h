// What a handler reads a received packet with.
#pragma once

#include <optional>

#include "base/byte_reader.h"
#include "net/packet_id.h"

/// A big-endian `ByteReader` over the body: offset 0 is the first byte after the id and, for a variable packet, the
/// length. It points into the connection's buffer, so nothing taken from it as a span outlives the handler.
class PacketReader : public ByteReader {
public:
    /// `packet` is whole, from its id byte on.
    explicit PacketReader(ByteSpan packet);

    PacketId Id() const { return id_; }

private:
    PacketId id_;
};

/// An 8-bit text that must have its terminating zero. Without one, the reader fails and stays where it was.
std::optional<std::string> PacketGetString(ByteReader& packet);
/// The same, keeping at most `maxLength` characters. The reader still moves past the whole text.
std::optional<std::string> PacketGetBoundedString(ByteReader& packet, std::size_t maxLength);
