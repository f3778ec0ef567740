// Both ends of the wire for a test that has a `NetModule` and no server.
#pragma once

#include "net/packet_buffer.h"

using Packets = std::vector<Bytes>;

/// The packets that were sent since the last call, oldest first.
std::vector<Bytes> TakeSentPackets();

/// Runs the packet's handler as if the server had sent it.
void ReceivePacket(const PacketBuffer& packet);

/// "73 00" gives those two bytes; spaces mean nothing, and 'text' in single quotes stands for its characters.
Bytes Hex(std::string_view digits);
