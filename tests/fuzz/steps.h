// An input of the packet fuzzer: what the server sends and what the player does, in order.
#pragma once

#include <vector>

#include "base/byte_reader.h"

class PlayedClient;

/// Any bytes are a valid step: a missing field is 0.
struct Step {
    enum class Kind : std::uint8_t {
        Packet,      ///< The id and the body. The length is made to fit.
        Wait,        ///< The clock jumps by so many tenths of a second.
        Click,       ///< Window from the front, x and y in 256ths of it, right button.
        DoubleClick, ///< The same.
        Drag,        ///< Two such places.
        Key,         ///< Key and modifiers.
        Type,        ///< Characters.
        Use,         ///< The serial of an object to double-click.
        Edit,        ///< The client takes its server for an edit server from now on.
        StopLogin,   ///< As the first step of a run: how many login screens to pass.
        Count,
    };

    Kind kind = Kind::Packet;
    Bytes data;
};

using Steps = std::vector<Step>;

Steps ParseSteps(ByteSpan input);
/// Inputs can be joined end to end.
Bytes WriteSteps(const Steps& steps);

/// The packet that a packet step sends, its length made to fit; nothing for an id without a length.
Bytes FramePacket(const Step& step);
/// The step that sends this whole packet.
Step MakePacketStep(ByteSpan packet);

/// Nothing happens once the program has ended or lost its server.
void PlayStep(PlayedClient& player, const Step& step);
bool CanPlayOn(PlayedClient& player);
