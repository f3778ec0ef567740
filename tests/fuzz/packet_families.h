// The groups of packets that the shared handlers register together, each fuzzed on its own.
#pragma once

#include <string_view>
#include <vector>

#include "base/byte_reader.h"
#include "net/packet_dispatcher.h"

struct PacketFamily {
    std::string_view name;
    void (*registerHandlers)(PacketDispatcher& dispatcher);
};

/// Throws for a name that is none of them.
const PacketFamily& FindPacketFamily(std::string_view name);

/// The packets and extended sub-commands of one family, and how an input becomes packets of it.
///
/// An input is a list of records: a byte that chooses the packet among the family's, or a pass of the program's loop,
/// then a 16-bit size and the body that follows the id (and the sub-command). The length field is made to fit and a
/// fixed packet is cut or padded to its length, as the stream's framing would deliver it.
class FamilyPackets {
public:
    explicit FamilyPackets(const PacketFamily& family);

    /// Whole packets in order, and an empty one for each pass.
    struct Framed {
        std::vector<Bytes> packets;
        /// The same records with their sizes made true, so that inputs can be joined end to end.
        Bytes input;
    };
    Framed Frame(ByteSpan input) const;
    /// The record that gives this whole packet; nothing when it is not of the family.
    std::optional<Bytes> Unframe(ByteSpan packet) const;
    Bytes PassRecord() const;

private:
    struct Choice {
        PacketId id;
        int command = -1;
    };
    std::vector<Choice> choices_;
};
