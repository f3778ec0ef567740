// What a server says to a mahjong table, and the start of what it hears back.
#pragma once

#include "base/text.h"
#include "mahjong/board_geometry.h"
#include "support/sent_packets.h"

constexpr Serial kMahjongTable = 0x40000077;

inline ByteWriter BeginMahjongUpdate(int subCommand, Serial game = kMahjongTable)
{
    return BeginPacket(PacketId::Mahjong).U32(game).U16(subCommand);
}

inline Bytes MahjongPlayerRecord(Serial serial, int seat, int state = 1, std::string_view name = "Ann")
{
    return ByteWriter(std::endian::big)
        .U32(serial)
        .U8(state)
        .U8(seat)
        .U32(500)
        .U32(0x40)
        .FixedText(name, 30)
        .U8(0)
        .Data();
}

inline void ReceiveMahjongPlayer(Serial serial, int seat, int state = 1)
{
    ReceivePacket(BeginMahjongUpdate(1).Append(MahjongPlayerRecord(serial, seat, state)));
}

/// Face down.
inline void ReceiveMahjongTile(int id, MahjongPlace place, int level = 0)
{
    ReceivePacket(
        BeginMahjongUpdate(3).U8(id).U8(5).U16(place.at.x).U16(place.at.y).U8(level).U8(place.direction).U8(0));
}

/// One request for `kMahjongTable`, from its sub-command on.
inline Packets MahjongRequestOf(const std::string& hex)
{
    return {Hex(Format("DA %04zX 40000077 ", 7 + Hex(hex).size()) + hex)};
}
