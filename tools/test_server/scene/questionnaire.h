// A window described by the server that uses every command of the layout language.
#pragma once

#include "net/packet_buffer.h"

constexpr std::uint32_t kQuestionnaireGumpId = 0x51;

PacketBuffer BuildQuestionnairePacket(std::uint32_t serial, bool compressed);
