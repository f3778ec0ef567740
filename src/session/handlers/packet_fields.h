// Groups of fields that several packets share.
#pragma once

#include "base/byte_reader.h"
#include "base/geometry.h"

/// Two 16-bit coordinates and a signed 8-bit height.
inline TilePos ReadTilePos(ByteReader& packet)
{
    return {packet.U16(), packet.U16(), packet.I8()};
}

/// The same with a signed 16-bit height.
inline TilePos ReadWideTilePos(ByteReader& packet)
{
    return {packet.U16(), packet.U16(), packet.I16()};
}
