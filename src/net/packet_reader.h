// What a handler reads a received packet with.
#pragma once

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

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

/// Reads `count` records with `read` as far as the bytes go: the record that runs past the end is dropped and ends the
/// list. A count below 1 reads nothing.
template <class Reader, class Read>
auto ReadCountedRecords(Reader& reader, int count, Read read)
{
    std::vector<std::invoke_result_t<Read&, Reader&>> records;
    for (; count > 0; --count) {
        auto record = read(reader);
        if (!reader.Ok())
            break;
        records.push_back(std::move(record));
    }
    return records;
}
