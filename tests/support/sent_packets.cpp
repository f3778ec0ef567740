/*
 * Lets a test read what was queued for the server, hand packets to their handlers and write bytes
 * as text.
 */
#include "support/sent_packets.h"

#include "net/network.h"
#include "net/packet_dispatcher.h"
#include "net/packet_table.h"

std::vector<Bytes> TakeSentPackets()
{
    std::vector<Bytes> packets;
    for (ByteSpan rest = GetGameConnection().PendingOutput(); !rest.empty();) {
        // The span holds packets back to back, and each one's length tells where the next begins.
        const ByteSpan packet = rest.first(PacketGetLength(rest));
        packets.emplace_back(packet.begin(), packet.end());
        rest = rest.subspan(packet.size());
    }
    // Comes after the copying, as the spans do not own their bytes.
    CloseGameConnection();
    return packets;
}

void ReceivePacket(const PacketBuffer& packet)
{
    PacketDispatcher::Get().Dispatch(packet.Data());
}

Bytes Hex(std::string_view digits)
{
    Bytes bytes;
    bool quoted = false;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (digits[i] == '\'')
            quoted = !quoted;
        else if (quoted)
            bytes.push_back(static_cast<std::uint8_t>(digits[i]));
        else if (digits[i] != ' ')
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(digits.substr(i++, 2)), nullptr, 16)));
    }
    return bytes;
}
