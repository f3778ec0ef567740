// Packet 0xD7: a numbered command with arguments that each carry their type.
#pragma once

#include "base/geometry.h"
#include "base/ids.h"
#include "net/packet_buffer.h"

#include <initializer_list>
#include <variant>

/// A number travels as 32 bits, a negative one in two's complement.
using TypedArgument = std::variant<int, std::u16string_view, TilePos>;

PacketBuffer BuildTypedCommandPacket(Serial serial, std::uint16_t command,
                                     std::initializer_list<TypedArgument> arguments = {});
