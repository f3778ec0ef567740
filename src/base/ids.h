// The numbers by which the server and the data files name things.
#pragma once

#include <cstdint>

/// The server's identifier of an item or a mobile.
using Serial = std::uint32_t;
constexpr Serial kItemSerialBit = 0x40000000;

constexpr bool IsItemSerial(Serial serial)
{
    return (serial & kItemSerialBit) != 0;
}

using GraphicId = std::uint16_t; ///< A land tile or a static, each counted from 0.
using BodyId = std::uint16_t;    ///< The animation body of a mobile.
using HueId = std::uint16_t;     ///< Counted from 1; 0 keeps the art's own colours. The top bits are flags.
using GumpArtId = int;           ///< A picture of the interface.
using MessageId = std::uint32_t; ///< A localized text.
using Ticks = std::uint32_t;     ///< Milliseconds. They wrap, so compare differences, never readings.
using Pixel = std::uint16_t;     ///< 5-5-5 colour.

/// The font that speech names by number on the wire, and that the core's own messages name too. Each program shows
/// it in a font of its own.
enum class SpeechFont : std::uint16_t {};
